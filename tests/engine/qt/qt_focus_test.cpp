// The keyboard focus in the frame's child windows: every Tab stop is a control that shows its
// focus (the default button too), a frame menu closed with Escape shows that the menu bar has the
// keys, a tab chosen by its access key takes them, and a message box answered leaves the window
// that asked it in front, its focus where it was.
#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "framework/core/thread_context.h"
#include "tests/engine/qt/qt_fixture.h"

namespace zrv::testing {
namespace {

class QtFocusTest : public QtEngineTest {};

// A form as the kata console lays its out: a sheet of one tab holding entries and buttons, OK and
// Cancel below it.
WindowLayout console_layout(const std::string& title) {
    WindowLayout l;
    l.title = title;
    l.kind = WindowKind::MdiChild;
    l.width = 300, l.height = 180;
    ControlState sheet = control(ControlKind::Sheet, "?SHEET", 4, 4, 292, 150);
    sheet.number = 1;
    sheet.selected = 1;
    ControlState tab = control(ControlKind::Tab, "?TAB1", 0, 0, 0, 0, "&1) Scoreboard points Consol");
    tab.number = 2;
    tab.parent = 1;
    l.controls = {sheet, tab};
    for (auto [use, x, y] : {std::tuple{"?NAME", 10, 24}, {"?CODE", 10, 40}}) {
        ControlState entry = control(ControlKind::Entry, use, x, y, 120, 12);
        entry.parent = 2;
        l.controls.push_back(entry);
    }
    for (auto [use, x] : {std::pair{"?BUTTON1", 10}, {"?BUTTON2", 80}, {"?BUTTON3", 150}}) {
        ControlState button = control(ControlKind::Button, use, x, 70, 60, 14, use + 1);
        button.parent = 2;
        l.controls.push_back(button);
    }
    ControlState ok = control(ControlKind::Button, "?OK", 190, 160, 50, 14, "&OK");
    ok.is_default = true;
    l.controls.push_back(ok);
    l.controls.push_back(control(ControlKind::Button, "?CANCEL", 245, 160, 50, 14, "&Cancel"));
    return l;
}

// The control whose widget is w or holds it (a sheet's tab bar); 0 for none.
int control_of(QtEngine& engine, Window& window, QWidget* w) {
    for (const ControlState& c : window.controls())
        if (QWidget* shown = engine.widget(window, c.number); shown && w && (shown == w || shown->isAncestorOf(w))) return c.number;
    return 0;
}

TEST_F(QtFocusTest, EveryTabStopOfAChildWindowIsAControlOfIt) {
    OpenFrame frame(engine());
    Procedure p(console_layout("Display for Cansol scoreboard points"));
    auto* sub = qobject_cast<QMdiSubWindow*>(engine().widget(p.window()));
    ASSERT_TRUE(sub);
    frame.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.main));
    p.change([](Window& w) { w.select(w.number_of("?NAME")); });
    ASSERT_TRUE(pump_until([&] { return widget(p, "?NAME")->hasFocus(); }));
    std::set<int> stops;
    for (int i = 0; i < 2 * static_cast<int>(p.window().controls().size()); ++i) {
        QWidget* focused = QApplication::focusWidget();
        const int c = control_of(engine(), p.window(), focused);
        EXPECT_NE(c, 0) << "Tab " << i << ": " << (focused ? focused->metaObject()->className() : "nothing");
        stops.insert(c);
        QTest::keyClick(focused ? focused : sub, Qt::Key_Tab);
    }
    // Every control that takes the keyboard was reached: the sheet, the entries, the buttons.
    for (const char* use : {"?SHEET", "?NAME", "?CODE", "?BUTTON1", "?BUTTON2", "?BUTTON3", "?OK", "?CANCEL"})
        EXPECT_TRUE(stops.count(p.window().number_of(use))) << use;
}

TEST_F(QtFocusTest, TheDefaultButtonLooksOtherwiseWithTheFocusThanWithout) {
    OpenFrame frame(engine());
    Procedure p(console_layout("Display for Cansol scoreboard points"));
    frame.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.main));
    auto* ok = as<QPushButton>(p, "?OK");
    ASSERT_TRUE(ok && ok->isDefault());
    p.change([](Window& w) { w.select(w.number_of("?CANCEL")); });
    ASSERT_TRUE(pump_until([&] { return widget(p, "?CANCEL")->hasFocus(); }));
    const QImage without = ok->grab().toImage();
    QTest::keyClick(widget(p, "?CANCEL"), Qt::Key_Backtab);
    ASSERT_TRUE(pump_until([&] { return ok->hasFocus(); }));
    EXPECT_NE(ok->grab().toImage(), without);
}

// The frame in front, the keyboard in the child window's entry ?NAME, which it returns.
QWidget* type_into_name(OpenFrame& frame, Procedure& p, QtEngine& engine) {
    frame.main->activateWindow();
    if (!QTest::qWaitForWindowActive(frame.main)) return nullptr;
    QWidget* name = engine.widget(p.window(), p.window().number_of("?NAME"));
    p.change([](Window& w) { w.select(w.number_of("?NAME")); });
    return pump_until([&] { return name->hasFocus(); }) ? name : nullptr;
}

TEST_F(QtFocusTest, AFrameMenuClosedWithEscapeShowsTheMenuBarHasTheKeysTillASecondEscape) {
    OpenFrame frame(engine());
    Procedure p(console_layout("Display for Cansol scoreboard points"));
    QWidget* name = type_into_name(frame, p, engine());
    ASSERT_TRUE(name);
    QMenuBar* bar = frame.main->menuBar();
    const QImage idle = bar->grab().toImage();
    QTest::keyClick(name, Qt::Key_F, Qt::AltModifier);
    QMenu* menu = nullptr;
    ASSERT_TRUE(pump_until([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }));
    QTest::keyClick(menu, Qt::Key_Escape);
    // The menu bar has the keys, and shows it: its menu stands out as it would open.
    ASSERT_TRUE(pump_until([&] { return !QApplication::activePopupWidget() && bar->hasFocus(); }));
    EXPECT_NE(bar->grab().toImage(), idle);
    QTest::keyClick(bar, Qt::Key_Escape);
    // The keys are the child window's again: its entry has them, and its buttons' access keys work.
    EXPECT_TRUE(pump_until([&] { return name->hasFocus(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    EXPECT_EQ(bar->grab().toImage(), idle);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    const std::optional<Seen> pressed = p.wait_for(EventKind::Accepted);
    ASSERT_TRUE(pressed);
    EXPECT_EQ(pressed->event.control, p.window().number_of("?CANCEL"));
}

TEST_F(QtFocusTest, ATabChosenByItsAccessKeyTakesTheKeyboardFromTheTabLeft) {
    OpenFrame frame(engine());
    // The console's sheet with a second tab holding an entry of its own.
    WindowLayout l = console_layout("Kumite 4 team competition");
    ControlState tab = control(ControlKind::Tab, "?TAB2", 0, 0, 0, 0, "&2) Kumite Team 3 Vs Team 4");
    tab.number = 100;
    tab.parent = 1;
    ControlState team = control(ControlKind::Entry, "?TEAM3", 10, 24, 120, 12);
    team.parent = 100;
    const auto ok = std::find_if(l.controls.begin(), l.controls.end(), [](const ControlState& c) { return c.use == "?OK"; });
    l.controls.insert(l.controls.insert(ok, tab) + 1, team);
    Procedure p(l);
    QWidget* name = type_into_name(frame, p, engine());
    ASSERT_TRUE(name);
    QTest::keyClick(name, Qt::Key_2, Qt::AltModifier);
    auto* tabs = as<QTabWidget>(p, "?SHEET");
    ASSERT_TRUE(tabs);
    ASSERT_TRUE(pump_until([&] { return tabs->currentIndex() == 1; }));
    // The sheet's tabs have the keyboard (not OK, which Enter would press), and Tab goes on to the
    // tab's entry.
    EXPECT_EQ(QApplication::focusWidget(), tabs->tabBar());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(pump_until([&] { return widget(p, "?TEAM3")->hasFocus(); }))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
}

TEST_F(QtFocusTest, AMessageBoxClickedAndAnsweredLeavesTheWindowThatAskedInFront) {
    OpenFrame frame(engine());
    // A list on its thread runs a form, which runs a display: three child windows of one thread,
    // the last one asking.
    Procedure list(console_layout("List"));
    std::vector<std::unique_ptr<Window>> opened;
    list.change([&](Window&) {
        for (const char* title : {"Console", "Display"}) {
            opened.push_back(std::make_unique<Window>(console_layout(title)));
            opened.back()->open(this_thread());
            opened.back()->select(opened.back()->number_of("?BUTTON2"));
        }
    });
    engine().flush();
    Window& asking = *opened.back();
    QMdiSubWindow* asking_sub = nullptr;
    ASSERT_TRUE(pump_until([&] { return (asking_sub = qobject_cast<QMdiSubWindow*>(engine().widget(asking))) != nullptr; }));
    frame.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.main));
    frame.area->setActiveSubWindow(asking_sub);
    QWidget* button = engine().widget(asking, asking.number_of("?BUTTON2"));
    ASSERT_TRUE(pump_until([&] { return button->hasFocus(); }));
    list.run([&](Window&) {
        engine().message_box({"Record Changed", "Another program changed this record.", MessageIcon::Exclamation, ButtonOk, ButtonOk});
    });
    QMessageBox* box = wait_for_message_box();
    ASSERT_TRUE(box);
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    // Clicked on its text, then on its button.
    if (auto* text = box->findChild<QLabel*>("qt_msgbox_label")) QTest::mouseClick(text, Qt::LeftButton);
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    ASSERT_TRUE(pump_until([&] { return list.done.load(); }));
    ASSERT_TRUE(settle_gui(engine()));
    EXPECT_EQ(frame.area->activeSubWindow(), asking_sub)
        << (frame.area->activeSubWindow() ? frame.area->activeSubWindow()->windowTitle().toStdString() : "none");
    EXPECT_TRUE(button->hasFocus());
    list.change([&](Window&) {
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->close();
        opened.clear();
    });
}

}  // namespace
}  // namespace zrv::testing
