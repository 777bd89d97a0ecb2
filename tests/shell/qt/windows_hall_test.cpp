// Every form and every list of the program in the frame on a hall's display (offscreen): a form
// opens with its OK and Cancel on the screen, a floating one below the frame's menu bar, a child
// window within the frame's area (its OK and Cancel within reach of its own scrolling); a list
// shows its column headers whole, and maximized gives the room to its columns. The screen's size
// comes from $ZRV_SCREEN ("1280x800", the default, or "1920x1080"): ctest runs this once for
// each.
#include <cstdio>
#include <functional>

#include <QHeaderView>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>

#include "flow/manual_results.h"
#include "flow/next_up.h"
#include "flow/queue_lists.h"
#include "kata/kata.h"
#include "kumite/brackets.h"
#include "kumite/lists.h"
#include "kumite/team_sheets.h"
#include "scoreboard/scoreboard.h"
#include "tests/engine/qt/qt_fixture.h"

namespace zrv::testing {
namespace {

struct Named {
    std::string name;
    WindowLayout layout;
};

// Each procedure's window as the program lays it out, for every name of the families given.
std::vector<Named> layouts(
    const std::vector<std::pair<std::function<WindowLayout(const std::string&)>, std::vector<std::string>>>& families) {
    std::vector<Named> all;
    for (const auto& [layout_of, names] : families)
        for (const std::string& name : names) all.push_back({name, layout_of(name)});
    return all;
}

std::vector<Named> forms() {
    std::vector<std::string> boards;
    for (const scoreboard::BoardKind& kind : scoreboard::board_kinds()) boards.push_back(kind.procedure);
    std::vector<Named> all = layouts({
        {kata::result_screen_layout,
         {"PantallaKataEvent", "PantallaKataEvent1", "PantallaJueces5Update", "PantallaJueces5Update1", "PantallaJueces5Update11"}},
        {kumite::bracket_layout, kumite::bracket_forms()},
        {kumite::team_sheet_layout, kumite::team_sheets()},
        {[](const std::string& name) { return scoreboard::board_layout(scoreboard::board_kind(name)); }, boards},
        {flow::next_up_screen_layout, flow::next_up_screens()},
        {flow::manual_results_display_layout,
         {"PantallaResultadosManualKata", "PantallaResultadosManualIndividual", "PantallaResultadosManualEquipo"}},
    });
    all.push_back({"Consola", kata::console_layout()});
    for (int competitor = 1; competitor <= 8; ++competitor)
        all.push_back({"Competidor" + std::to_string(competitor), kata::competitor_layout(competitor)});
    return all;
}

const std::vector<std::string> kKataLists = {"BrowseKataEvents", "BrowseKataEventResultados", "BrowseKataEvent", "BrowseKataEvent1",
                                             "BrowseKataEvent11"};

std::vector<Named> lists() {
    return layouts({
        {kata::kata_list_layout, kKataLists},
        {kumite::kumite_list_layout, kumite::kumite_lists()},
        {scoreboard::list_layout, {"BrowseScoreBoard", "BrowseScoreBoardView1", "BrowseEquipo4ScoreBoard7"}},
        {flow::next_up_list_layout, flow::next_up_lists()},
        {flow::queue_list_layout,
         {"BrouseQueueKata", "BrowseQueueEquipos", "BrowseQueueKKIndividual", "BrouseQueueKata1", "BrowseQueueEquipos1",
          "BrowseQueueKKIndividual1"}},
        {flow::manual_results_list_layout,
         {"BrowseResultadosManualesKata", "BrowseResultadosManualesIndividual", "BrowseResultadosManualesEquipos"}},
    });
}

class WindowsInTheHall : public HallFrameTest {
protected:
    // The list controls of a window, as the engine shows them.
    std::vector<QTreeWidget*> list_widgets(Window& w) {
        std::vector<QTreeWidget*> found;
        for (const ControlState& c : w.controls())
            if (c.kind == ControlKind::List)
                if (auto* list = qobject_cast<QTreeWidget*>(engine().widget(w, c.number)); list && list->isVisible())
                    found.push_back(list);
        return found;
    }
    // Each column of a list at least as wide as its header's text.
    static void expect_headers_whole(QTreeWidget* list) {
        const QFontMetrics metrics(list->header()->font());
        for (int i = 0; i < list->columnCount(); ++i) {
            const QString header = list->headerItem()->text(i);
            EXPECT_LE(metrics.horizontalAdvance(header), list->columnWidth(i)) << header.toStdString();
        }
    }
};

TEST_F(WindowsInTheHall, EveryFormOpensWithItsOkAndCancelOnTheScreenAndBelowTheMenuBar) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QWidget* menu = main_->menuBar();
    const int below_menu = menu->mapToGlobal(QPoint(0, menu->height())).y();
    for (const Named& form : forms()) {
        SCOPED_TRACE(form.name);
        Procedure p(form.layout);
        ASSERT_TRUE(settle_gui(engine()));
        Window& w = p.window();
        QWidget* top = engine().widget(w);
        ASSERT_TRUE(top);
        auto* sub = qobject_cast<QMdiSubWindow*>(top);
        if (sub) {
            EXPECT_TRUE(QRect(QPoint(0, 0), area_->viewport()->size()).contains(sub->geometry()));
        } else {
            EXPECT_GE(top->geometry().top(), below_menu);
            EXPECT_TRUE(screen.contains(top->frameGeometry()));
        }
        int buttons = 0;
        for (const char* use : {"?OK", "?CANCEL"}) {
            const int n = w.number_of(use);
            QWidget* button = n ? engine().widget(w, n) : nullptr;
            if (!button || w.control(n).hidden) continue;
            ++buttons;
            SCOPED_TRACE(use);
            // A child window larger than the frame's area scrolls to it.
            if (auto* client = sub ? qobject_cast<QScrollArea*>(sub->widget()) : nullptr) client->ensureWidgetVisible(button);
            EXPECT_TRUE(screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
                << button->mapToGlobal(QPoint(0, 0)).x() << "," << button->mapToGlobal(QPoint(0, 0)).y();
        }
        std::printf("%s: %dx%d at %d,%d, %d of OK and Cancel\n", form.name.c_str(), top->width(), top->height(), top->x(), top->y(),
                    buttons);
    }
}

TEST_F(WindowsInTheHall, EveryListShowsItsColumnHeadersWholeAndMaximizedGivesItsColumnsTheRoom) {
    const bool tv = screen_size.width() >= 1920;
    if (tv) {
        main_->showMaximized();
        ASSERT_TRUE(pump_until([&] { return main_->isMaximized(); }));
    }
    for (const Named& list : lists()) {
        SCOPED_TRACE(list.name);
        Procedure p(list.layout);
        ASSERT_TRUE(settle_gui(engine()));
        const std::vector<QTreeWidget*> shown = list_widgets(p.window());
        ASSERT_FALSE(shown.empty());
        for (QTreeWidget* view : shown) expect_headers_whole(view);
        if (!tv) continue;
        // Maximized on a TV: wider columns, a date whole in its column, the headers still whole.
        QTreeWidget* view = shown.front();
        const int before = view->columnWidth(0);
        p.change([](Window& w) { w.maximize(); });
        ASSERT_TRUE(pump_until([&] { return engine().widget(p.window())->isMaximized(); }));
        ASSERT_TRUE(settle_gui(engine()));
        EXPECT_GT(view->columnWidth(0), before);
        expect_headers_whole(view);
        const QFontMetrics cells(view->font());
        for (int i = 0; i < view->columnCount(); ++i) {
            if (view->headerItem()->text(i).contains("Date")) {
                EXPECT_LE(cells.horizontalAdvance("17/03/2026") + 8, view->columnWidth(i))
                    << view->headerItem()->text(i).toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace zrv::testing
