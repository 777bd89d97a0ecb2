/*
 * Runs the Qt side of the engine tests on the test's thread while model windows live on procedure
 * threads. pump_until and settle_gui keep the GUI handling events until a condition holds or every
 * procedure thread is idle with its changes shown. Procedure opens a window on a thread of its own
 * whose loop applies edits posted by change and run and records every other event in seen_ under a
 * mutex. The two private keycodes end that loop or mark an event as an edit. The rest finds
 * frames, menu items, screens and message boxes, and sets up the offscreen screen and the
 * fixtures.
 */
#include "tests/engine/qt/qt_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMessageBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QThread>

// The system's font library keeps a small cache for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

namespace zrv::testing {
namespace {

// After applying it, the procedure loop ends; only ~Procedure posts it.
constexpr int kEndKeycode = -7;   // the test's own event: the procedure ends
// Events with this keycode are applied but never recorded in seen_; change and run post them.
constexpr int kEditKeycode = -8;  // the test's own event: a change of the model

}  // namespace

// The predicate is checked after each round of events, so it runs at least once even with a limit
// of 0. Rounds are 200 microseconds apart.
bool pump_until(const std::function<bool()>& pred, int limit_ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (pred()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        QThread::usleep(200);
    }
}

bool settle_gui(QtEngine& engine, int limit_ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    for (;;) {
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count());
        // The time left is worked out again each round, so every round shares the one deadline.
        if (left <= 0 || !pump_until([] { return Activity::busy() == 0; }, left)) return false;
        engine.flush();
        // Posted events run both before and after the full pass, so events posted while others are
        // handled still arrive in the same round.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents();
        // What the GUI handled may have woken a thread (which counts as busy at once).
        if (Activity::busy() == 0) return true;
    }
}

void TickCounter::watch(Window& w) {
    window_ = &w;
    w.add_timer_handler(this);
}

// A second call does nothing, since window_ is already null.
void TickCounter::stop() {
    if (window_) window_->remove_timer_handler(this);
    window_ = nullptr;
}

bool TickCounter::wait(QtEngine& engine, int n, int limit_ms) {
    // ticks_ counts each tick as it begins. At 4 ticks, n 2 waits for 7: ticks 5 and 6 are whole
    // once 7 has begun.
    const int until = ticks_.load() + n + 1;
    if (!pump_until([&] { return ticks_.load() >= until; }, limit_ms)) return false;
    engine.flush();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return true;
}

QMainWindow* find_frame() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<QMainWindow*>(w); main && main->isVisible()) return main;
    return nullptr;
}

// Searches one level deep, the items directly in each menu of the bar. The text must match
// exactly, marker included, as in "E&xit".
QAction* find_menu_item(QMainWindow* frame, const QString& text) {
    for (QAction* menu : frame->menuBar()->actions())
        if (menu->menu())
            for (QAction* item : menu->menu()->actions())
                if (item->text() == text) return item;
    return nullptr;
}

// A visible MDI child comes first, in subWindowList order. Otherwise any visible top-level window
// other than the frame that is not a menu popup.
QWidget* find_screen(QMainWindow* frame) {
    auto* area = qobject_cast<QMdiArea*>(frame->centralWidget());
    if (area)
        for (QMdiSubWindow* sub : area->subWindowList())
            if (sub->isVisible()) return sub;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != frame && w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w)) return w;
    return nullptr;
}

OpenFrame::OpenFrame(QtEngine& engine) {
    WindowLayout f;
    f.kind = WindowKind::Frame;
    f.title = "External scoreboard";
    f.width = 640, f.height = 400;
    // One status zone, as given; the menu is control 1 and the Exit item names it as its parent.
    f.status = {{-1, ""}};
    ControlState menu = control(ControlKind::Menu, "?FILEMENU", 0, 0, 0, 0, "&File");
    menu.number = 1;
    ControlState item = control(ControlKind::Item, "?EXIT", 0, 0, 0, 0, "E&xit");
    item.parent = 1;
    f.controls = {menu, item};
    procedure = std::make_unique<Procedure>(f);
    main = qobject_cast<QMainWindow*>(engine.widget(procedure->window()));
    // area stays null when the widget is not a main window; HallFrameTest asserts on both.
    area = main ? main->findChild<QMdiArea*>() : nullptr;
}

QMessageBox* wait_for_message_box() {
    QMessageBox* box = nullptr;
    pump_until([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
        return box != nullptr;
    });
    return box;
}

ControlState control(ControlKind kind, std::string use, int x, int y, int w, int h, std::string text) {
    ControlState c;
    c.kind = kind;
    c.use = std::move(use);
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.text = std::move(text);
    return c;
}

void use_offscreen_screen(QSize size) {
    if (QApplication::instance()) return;
    // Acts only when the variable is exactly "offscreen". Once rewritten below, a second call
    // before the application starts does nothing.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM"); platform && std::string(platform) == "offscreen") {
        // The file name holds the process id and the size, as in zrv_screen_1234_2560x1600.json.
        const std::string config = (std::filesystem::temp_directory_path() /
                                    ("zrv_screen_" + std::to_string(getpid()) + "_" + std::to_string(size.width()) + "x" +
                                     std::to_string(size.height()) + ".json"))
                                       .string();
        std::ofstream(config) << "{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, \"width\": " << size.width()
                              << ", \"height\": " << size.height() << ", \"logicalDpi\": 96}]}\n";
        setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    }
}

void QtEngineTest::SetUpTestSuite() {
    // The application is made once a process, so a later suite keeps the first suite's screen
    // size.
    if (QApplication::instance()) return;
    use_offscreen_screen(screen_size);
    static int argc = 1;
    static char name[] = "qt_engine_test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    app->setQuitOnLastWindowClosed(false);
}

Procedure::Procedure(WindowLayout layout) {
    start_thread(
        [this, layout] {
            // The Window lives on this thread's stack, so window() is valid only while the loop
            // runs.
            Window w(layout);
            w.set_procedure("Test");
            w.open(this_thread());
            // Published after open, so the constructor goes on only once the window is open.
            window_ = &w;
            for (;;) {
                Event e = this_thread().queue().take(w);
                if (e.apply) e.apply(w);
                if (e.keycode == kEndKeycode) break;
                // Runs the registered handlers on this thread, which is where TickCounter counts.
                if (e.kind == EventKind::Timer)
                    for (TimerHandler* h : w.timer_handlers()) h->on_timer();
                if (e.keycode == kEditKeycode) continue;
                // Records carry no edit, since a record can outlive what an edit's closure refers
                // to.
                e.apply = nullptr;
                std::lock_guard lock(mutex_);
                seen_.push_back({std::move(e), std::chrono::steady_clock::now()});
            }
            w.close();
            window_ = nullptr;
            finished_ = true;
        },
        kMinimumThreadStack);
    EXPECT_TRUE(pump_until([&] { return window_.load() != nullptr; }));
    flush_gui();
}

void Procedure::flush_gui() {
    auto* engine = dynamic_cast<QtEngine*>(&zrv::engine());
    if (engine) engine->flush();
}

Procedure::~Procedure() {
    // The end event is posted only while the window is open; the wait for finished_ follows either
    // way.
    if (Window* w = window_.load()) {
        Event e;
        e.kind = EventKind::Completed;
        e.keycode = kEndKeycode;
        w->post(std::move(e));
    }
    EXPECT_TRUE(pump_until([&] { return finished_.load(); }));
}

void Procedure::change(const std::function<void(Window&)>& edit) {
    std::atomic<bool> applied{false};
    Event e;
    e.kind = EventKind::Completed;
    e.keycode = kEditKeycode;
    // Captures applied and edit by reference, which holds only because this call waits below until
    // the edit has run.
    e.apply = [&](Window& w) {
        edit(w);
        applied = true;
    };
    window().post(std::move(e));
    EXPECT_TRUE(pump_until([&] { return applied.load(); }));
    flush_gui();
}

// done is reset before posting, and work is moved into the closure, so the caller's function need
// not outlive the call.
void Procedure::run(std::function<void(Window&)> work) {
    done = false;
    Event e;
    e.kind = EventKind::Completed;
    e.keycode = kEditKeycode;
    e.apply = [this, work = std::move(work)](Window& w) {
        work(w);
        done = true;
    };
    window().post(std::move(e));
}

std::vector<Seen> Procedure::seen() const {
    // A copy taken under the mutex, so the caller can walk it while the thread keeps recording.
    std::lock_guard lock(mutex_);
    return seen_;
}

std::optional<Seen> Procedure::wait_for(EventKind kind, int limit_ms) {
    std::optional<Seen> found;
    pump_until(
        [&] {
            // Each round scans the whole record, so an event recorded before the call counts too,
            // and the first of that kind is returned.
            for (const Seen& s : seen())
                if (s.event.kind == kind) return found = s, true;
            return false;
        },
        limit_ms);
    return found;
}

QSize hall_screen_size() {
    int w = 1280, h = 800;
    // sscanf sets only what parses: "1920x1080" gives 1920 by 1080, and "1920" keeps the height at
    // 800.
    if (const char* s = std::getenv("ZRV_SCREEN")) std::sscanf(s, "%dx%d", &w, &h);
    return {w, h};
}

void HallFrameTest::SetUp() {
    QtEngineTest::SetUp();
    // The base SetUp installs the engine first, because the frame's procedure opens its window
    // through it.
    frame_.emplace(engine());
    main_ = frame_->main, area_ = frame_->area;
    ASSERT_TRUE(main_ && area_);
}

void HallFrameTest::TearDown() {
    // The frame's thread is ended first, so the base TearDown's wait for threads can finish.
    frame_.reset();
    QtEngineTest::TearDown();
}

}  // namespace zrv::testing
