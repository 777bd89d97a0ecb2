/*
 * Lets tests drive the framework with a headless engine and its own clock, which are installed for
 * the driver's lifetime. It starts procedures or a main-thread body, and turns each operator
 * action into an Event posted to a window. Every start, action and answer then waits in settle()
 * until activity is idle, and throws std::runtime_error if it never settles, so a test can read
 * the resulting state right after each call. Message boxes, file dialogs, popups and print setup
 * stay in the engine's pending list until the test answers them.
 */
#include "framework/engine/headless/test_driver.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/procedures.h"
#include "framework/core/thread_context.h"
#include "framework/services/utf8.h"

namespace zrv {
namespace {

void fail(const std::string& what) { throw std::runtime_error("test driver: " + what); }

}  // namespace

TestDriver::TestDriver() {
    // Installed before anything can run, and removed only at the end of the destructor, after the
    // threads have ended.
    set_clock(&clock_);
    set_engine(&engine_);
}

TestDriver::~TestDriver() {
    // Answer whatever still waits, close every window, let the threads end.
    for (int round = 0; round < 50 && (running_threads() > 0 || !engine_.windows().empty()); ++round) {
        for (auto& p : engine_.pending())
            engine_.answer(p, [](HeadlessEngine::Pending& r) {
                // Closing down: "Yes, cancel" where asked, else the message's own default.
                r.button = (r.message.buttons & ButtonYes) ? ButtonYes : r.message.default_button;
                // On close-down no file is chosen and no popup item is picked.
                r.path.reset();
                r.item = 0;
            });
        request_close_everywhere();
        Activity::settle(2000);
        clock_.advance_ms(10);
    }
    // Afterwards it waits for the remaining threads and joins thread 1, and only then uninstalls
    // the engine and clock.
    wait_for_threads(5000);
    join_thread_1();
    set_engine(nullptr);
    set_clock(nullptr);
}

void TestDriver::start_thread_1(std::function<void()> body) {
    // Marking the activity busy before the thread exists means settle() cannot see idle before the
    // body has begun; Activity::end() balances it once the body returns.
    Activity::begin();  // busy from the moment it is asked for
    thread_1_ = std::thread([body = std::move(body)] {
        run_as_main_thread(body);
        Activity::end();
    });
    settle();
}

void TestDriver::join_thread_1() {
    if (thread_1_.joinable()) thread_1_.join();
}

int TestDriver::start(std::string_view procedure, std::size_t stack) {
    // Settles before returning, so whatever the procedure does first has already run.
    int n = start_procedure(procedure, stack);
    settle();
    return n;
}

void TestDriver::settle() {
    if (!Activity::settle()) fail("threads did not settle");
}

void TestDriver::advance_ms(std::int64_t ms) { clock_.advance_ms(ms); }

Window* TestDriver::window(std::string_view name) const {
    auto all = engine_.windows();
    // Procedure names match without regard to case and take priority over titles, which must match
    // exactly; both searches start from the end of windows().
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (upper((*it)->procedure()) == upper(name)) return *it;
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if ((*it)->title() == name) return *it;
    return nullptr;
}

Window& TestDriver::expect_window(std::string_view name) const {
    Window* w = window(name);
    if (!w) fail("no window " + std::string(name));
    return *w;
}

int TestDriver::number(Window& w, std::string_view use) const {
    int n = w.number_of(use);
    // A use name the window lacks fails the test, rather than posting an event to control 0.
    if (!n) fail("no control " + std::string(use));
    return n;
}

void TestDriver::post(Window& w, Event e) {
    // Every operator action goes through here, so it is posted and fully handled before the call
    // returns.
    w.post(std::move(e));
    settle();
}

void TestDriver::press(Window& w, std::string_view use) {
    Event e;
    e.kind = EventKind::Accepted;
    // A press is an Accepted event with no edit.
    e.control = number(w, use);
    post(w, std::move(e));
}

void TestDriver::type(Window& w, std::string_view use, std::string_view text) {
    Event e;
    e.kind = EventKind::Accepted;
    e.control = number(w, use);
    e.apply = [n = e.control, t = std::string(text)](Window& win) {
        // As Qt's entry takes it: no more characters than its field holds, the rest cut and said so.
        const std::size_t most = static_cast<std::size_t>(std::max(0, win.control(n).max_chars));
        // A max_chars of 0 or less means no limit. For example, with max_chars 5 and the text
        // "abcdefg", notice_limit(n, true) is called and "abcde" is typed.
        if (most == 0 || utf8_characters(t) <= most) return win.operator_type(n, t);
        win.notice_limit(n, true);
        win.operator_type(n, utf8_prefix(t, most));
    };
    post(w, std::move(e));
}

void TestDriver::check(Window& w, std::string_view use, bool on) {
    Event e;
    e.kind = EventKind::Accepted;
    e.control = number(w, use);
    e.apply = [n = e.control, on](Window& win) { win.operator_check(n, on); };
    post(w, std::move(e));
}

void TestDriver::choose(Window& w, std::string_view use, int index) {
    Event e;
    e.control = number(w, use);
    const ControlKind kind = w.control(e.control).kind;
    // A drop list's choice is accepted at once; any other control gets NewSelection instead.
    e.kind = kind == ControlKind::DropList ? EventKind::Accepted : EventKind::NewSelection;
    e.apply = [n = e.control, index](Window& win) { win.operator_choose(n, index); };
    post(w, std::move(e));
}

void TestDriver::double_click(Window& w, std::string_view use, int row) {
    // The row is chosen first, as its own settled event, and then comes an Accepted event carrying
    // the left double-click keycode.
    choose(w, use, row);
    Event e;
    e.kind = EventKind::Accepted;
    e.control = number(w, use);
    e.keycode = kMouseLeft2Key;
    post(w, std::move(e));
}

// A right click is an AlertKey event with the right-mouse keycode.
void TestDriver::right_click(Window& w, std::string_view use) { key(w, use, kMouseRightKey); }

void TestDriver::key(Window& w, std::string_view use, int keycode) {
    Event e;
    e.kind = EventKind::AlertKey;
    e.control = number(w, use);
    e.keycode = keycode;
    post(w, std::move(e));
}

void TestDriver::drag_thumb(Window& w, std::string_view use, int step) {
    Event e;
    e.kind = EventKind::ScrollDrag;
    e.control = number(w, use);
    e.apply = [n = e.control, step](Window& win) { win.operator_scroll(n, step); };
    post(w, std::move(e));
}

void TestDriver::enter(Window& w, std::string_view use) {
    Event e;
    e.kind = EventKind::Selected;
    e.control = number(w, use);
    // focus_moves() is read when the event is built, not when it is applied.
    // WindowController::take_event() ignores the Selected event if the focus has not landed on
    // this control.
    e.apply = [n = e.control, moves = w.focus_moves()](Window& win) { win.operator_focus(n, moves); };
    post(w, std::move(e));
}

void TestDriver::close(Window& w) {
    Event e;
    // Carries no control: CloseWindow goes to on_window_event(), which stops the loop only if
    // confirm_close() agrees.
    e.kind = EventKind::CloseWindow;
    post(w, std::move(e));
}

void TestDriver::place(Window& w, int x, int y, int width, int height, bool maximized, bool minimized) {
    Event e;
    // Maximized takes priority over minimized when both are set; when neither is set the event is
    // Sized.
    e.kind = maximized ? EventKind::Maximized : minimized ? EventKind::Minimized : EventKind::Sized;
    e.apply = [=](Window& win) { win.operator_placed(x, y, width, height, maximized, minimized); };
    post(w, std::move(e));
}

std::shared_ptr<HeadlessEngine::Pending> TestDriver::pending(HeadlessEngine::RequestKind kind) const {
    // Returns the first pending request of that kind in the engine's order, or null when there is
    // none.
    for (auto& p : engine_.pending())
        if (p->kind == kind) return p;
    return nullptr;
}

std::optional<MessageBoxRequest> TestDriver::pending_message() const {
    auto p = pending(HeadlessEngine::RequestKind::Message);
    if (!p) return std::nullopt;
    return p->message;
}

void TestDriver::answer_message(Button button) {
    auto p = pending(HeadlessEngine::RequestKind::Message);
    if (!p) fail("no message box is open");
    // The filler sets only the button; settling afterwards lets the code that waited on the
    // message carry on before the call returns.
    engine_.answer(p, [&](HeadlessEngine::Pending& r) { r.button = button; });
    settle();
}

void TestDriver::answer_file(std::optional<std::string> path) {
    auto p = pending(HeadlessEngine::RequestKind::File);
    if (!p) fail("no file dialog is open");
    engine_.answer(p, [&](HeadlessEngine::Pending& r) { r.path = path; });
    settle();
}

void TestDriver::answer_popup(int item) {
    auto p = pending(HeadlessEngine::RequestKind::Popup);
    if (!p) fail("no popup menu is open");
    engine_.answer(p, [&](HeadlessEngine::Pending& r) { r.item = item; });
    settle();
}

void TestDriver::answer_print_setup(bool accepted) {
    auto p = pending(HeadlessEngine::RequestKind::PrintSetup);
    if (!p) fail("no print setup is open");
    engine_.answer(p, [&](HeadlessEngine::Pending& r) { r.accepted = accepted; });
    settle();
}

ControlState TestDriver::control(Window& w, std::string_view use) const {
    int n = w.number_of(use);
    if (!n) fail("no control " + std::string(use));
    return w.control(n);
}

}  // namespace zrv
