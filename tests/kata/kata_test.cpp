// The kata event lists, result screens, console and competitor screens, end to end on real
// table files through the headless driver and the virtual clock, with the scoring software
// writing from a process of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>

#include "data/dictionary.h"
#include "data/dictionary_table.h"
#include "framework/core/app_services.h"
#include "framework/core/event.h"
#include "framework/core/procedures.h"
#include "framework/core/thread_context.h"
#include "framework/engine/headless/test_driver.h"
#include "kata/kata.h"
#include "live/list_format.h"
#include "tests/support/scoring_tool.h"
#include "tests/support/screen_test.h"
#include "tests/support/temp_folder.h"

namespace zrv::kata {
namespace {

using data::TableId;

// Forwards the arguments to the scoring tool and returns its exit status. The tests require 0
// before they rely on the write, and a window only shows the new value after the driver's clock
// moves or after a button makes it reread.
int scoring(std::vector<std::string> args) { return zrv::testing::run_scoring_tool(std::move(args)); }

// Runs a form on a thread of its own with a request, as a list would, event 2 in the buffer.
std::atomic<int> g_request{0}, g_response{-1};
// Name of the procedure that RunFormWithRequest runs. A test sets it, together with g_request and
// a g_response reset to -1, before driver.start("KataFormWithRequest"), so a result left over from
// an earlier loop pass cannot satisfy a check.
std::string g_form;
// Loads event 2 into the KataEvent record buffer, sets this thread's request from g_request, then
// runs g_form and keeps its response. The order matters: the record and the request must both be
// in place before the form starts, because the form reads them as it opens.
void RunFormWithRequest() {
    auto& ke = *data::file_manager(TableId::KataEvent);
    ke.record().set_integer("KE:NumeroDeCompeticion", 2);
    // Key 0 is the key that stored() also uses to find an event by its competition number.
    ke.get_by_key(0);
    // The request is narrowed to a single byte, so the test constants such as kRequestDelete and
    // kRequestInsert must fit in uint8_t.
    ThreadRequest() = static_cast<std::uint8_t>(g_request.load());
    // The response is compared later with kResponseCompleted or kResponseCancelled. It stays -1 if
    // the form never returns.
    g_response = run_procedure(g_form);
}
// Registration lets driver.start launch the wrapper by name, the same way it launches a list or a
// screen.
ProcedureRegistration run_form("KataFormWithRequest", &RunFormWithRequest);

// Five events, numbered 1 to 5, with 3, 5, 7, 4 and 0 judges.
struct Event {
    // Stored in KE:KeyDe357. The judge-count lists colour a row by this value, so events 1 to 3
    // (3, 5 and 7 judges) get colours and events 4 and 5 (4 and 0 judges) keep the default.
    int judges;
    const char* name;
    // Stored in KE:ResultadoC1. The list test reads Aiko's "7.50" back one column to the right of
    // the name.
    const char* result;
    // Stored in KE:Queue. The queue drop list's selected entry follows this value, so event 5's
    // "2" selects entry 2 and event 4's "4" selects entry 4.
    const char* queue;
    // Stored in KE:CategoriaCode. The categories run CAT-E to CAT-A, opposite to the numbers, so
    // the category tab puts event 5 first and event 1 last.
    const char* category;
};
// SetUp sets no competition number. The tests rely on insert numbering these records 1 to 5 in
// array order, so Aiko is event 1 and Emil is event 5.
const Event kEvents[] = {
    {3, "Aiko", "7.50", "1", "CAT-E"}, {5, "Bruno", "8.25", "2", "CAT-D"}, {7, "Carla", "6.00", "3", "CAT-C"},
    {4, "Dana", "9.10", "4", "CAT-B"}, {0, "Emil", "5.75", "2", "CAT-A"},
};

// Each test starts from ScreenTest's setup plus the five events. Because folder is declared before
// driver, it is constructed before the driver and destroyed after it.
class Kata : public testing::ScreenTest {
protected:
    // The base SetUp runs first, before any table is touched. A failed prepare or insert ends
    // SetUp through ASSERT_TRUE and leaves the table short of records.
    void SetUp() override {
        ScreenTest::SetUp();
        for (const Event& e : kEvents) {
            auto& ke = *data::file_manager(TableId::KataEvent);
            ASSERT_TRUE(ke.prepare_new_record());
            store::RecordBuffer& r = ke.record();
            // The judge count goes into KE:KeyDe357, the field the judge-count colouring reads.
            r.set_integer("KE:KeyDe357", e.judges);
            r.set_text("KE:NombreCompetidor1", e.name);
            // The second competitor is the first competitor's name plus " II", for example "Bruno
            // II", which the scoring-screen test reads back for event 2.
            r.set_text("KE:NombreCompetidor2", std::string(e.name) + " II");
            r.set_text("KE:AppelidoCompetidor2", "Second");
            r.set_text("KE:ResultadoC1", e.result);
            // The second competitor's three results are the same for every event. The console test
            // expects ResultadoTC2 to stay "2.20" after the scoring tool changes only ResultadoC2.
            r.set_text("KE:ResultadoC2", "4.40");
            r.set_text("KE:ResultadoTC2", "2.20");
            r.set_text("KE:ResultadoAC2", "2.10");
            r.set_text("KE:Queue", e.queue);
            r.set_text("KE:CategoriaCode", e.category);
            // Gives each event a distinct code, for example "EV-Bruno", which the console tests
            // use to tell a stored edit apart from the record as read.
            r.set_text("KE:CodigoEvento", std::string("EV-") + e.name);
            r.set_text("KE:NombreDeEvento", "Open Cup");
            // "Reg " plus the name, for example "Reg Emil" for the newest event. The result
            // screens show it, and one test overwrites it by typing.
            r.set_text("KE:RegistracionCompetidor1", std::string("Reg ") + e.name);
            r.set_text("KE:PrimerLugarNombre", e.name);
            // The two second-place fields differ only in case and hold different values. The
            // scoring-screen test reads SEGUNDOLUGARPUNTOS1 as "2.22", which shows the screen
            // binds the exact field.
            r.set_text("KE:SegundoLugarPuntos", "1.11");
            r.set_text("KE:SEGUNDOLUGARPUNTOS1", "2.22");
            ASSERT_TRUE(ke.insert());
        }
    }
    std::string stored(int id, const char* field) {
        auto& ke = *data::file_manager(TableId::KataEvent);
        // This overwrites whatever record the shared KataEvent buffer held before.
        ke.record().set_integer("KE:NumeroDeCompeticion", id);
        if (!ke.get_by_key(0)) return "<none>";
        std::string t = ke.record().get_text(field);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    // Fetches the list's current rows again on every call and keeps them in rows_ so the returned
    // reference stays valid. The next call to cell replaces rows_, so only one cell reference is
    // usable at a time. Row and column are 1-based, and at() throws when either is out of range.
    const ListCell& cell(Window& w, int row, int column) {
        rows_ = driver.control(w, "?BROWSE:1").rows;
        return rows_.at(row - 1).cells.at(column - 1);
    }
    // The list's row of an event, 0 when it is not on the page.
    int row_of(Window& w, int event, int number_column) {
        // Only the rows on the current page are searched. number_column is the 1-based column that
        // holds the competition number: 2 in BrowseKataEvents and 3 in the other lists.
        const auto rows = driver.control(w, "?BROWSE:1").rows;
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].cells.at(number_column - 1).text == std::to_string(event)) return static_cast<int>(i) + 1;
        return 0;
    }
    // The current text of a control, found by its use name.
    std::string text(Window& w, const char* use) { return driver.control(w, use).text; }
    // More events after the five, numbered on from 6.
    void add_events(int count) {
        // Only the first competitor's name is set. With the five events already present, the new
        // events become 6 onward and all their other fields stay empty.
        auto& ke = *data::file_manager(TableId::KataEvent);
        for (int i = 0; i < count; ++i) {
            ASSERT_TRUE(ke.prepare_new_record());
            ke.record().set_text("KE:NombreCompetidor1", "Extra");
            ASSERT_TRUE(ke.insert());
        }
    }

    testing::TempFolder folder;
    TestDriver driver;
    // Backing storage for the reference that cell() returns.
    std::vector<ListRow> rows_;
};

// One case per list: its title, its width in cells, where the number column sits, which buttons
// show and what the first tab says.
TEST_F(Kata, ListsShowTheNewestFirstWithTheirColumnsButtonsAndTabs) {
    struct Case {
        const char* list;
        // Titles are compared exactly, including any leading space.
        const char* title;
        std::size_t cells;
        int number_column;
        const char* header;
        // Hidden buttons still exist as controls, so driver.control finds them and only their
        // hidden flag is checked.
        std::vector<const char*> shown, hidden;
        const char* tab1;
    } cases[] = {
        {"BrowseKataEvents",
         "Katas Competition results",
         19,
         2,
         "~Competitor ID~",
         {"?VIEW:3", "?CHANGE:4"},
         {},
         "&1)Competition number"},
        {"BrowseKataEventResultados",
         " Katas Competition results",
         19,
         3,
         "~Predator ID~",
         {"?VIEW:3"},
         {"?SELECT:2", "?CHANGE:4"},
         "&1)Competition number"},
        {"BrowseKataEvent",
         "Kata Event",
         23,
         3,
         "~TID~",
         {"?VIEW:2"},
         {"?INSERT:3", "?CHANGE:3", "?DELETE:3"},
         "&1) Kata event with 8 competitors and 5 judges"},
        {"BrowseKataEvent1",
         "Katas Event",
         23,
         3,
         "~Competitor ID~",
         {"?VIEW:2"},
         {"?INSERT:3", "?CHANGE:3", "?DELETE:3"},
         "&1) Kata 8 Competitors 5 Judges"},
        {"BrowseKataEvent11",
         "Katas Event",
         23,
         3,
         "~Competitor ID~",
         {"?VIEW:2"},
         {"?INSERT:3", "?CHANGE:3", "?DELETE:3"},
         "&1) Kata 8 Competitors 5 Judges"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        driver.start(c.list);
        Window& w = driver.expect_window(c.list);
        EXPECT_EQ(w.title(), c.title);
        const ControlState list = driver.control(w, "?BROWSE:1");
        // All five events fit on one page.
        ASSERT_EQ(list.rows.size(), 5u);
        EXPECT_EQ(list.rows[0].cells.size(), c.cells);
        // Rows run from number 5 down to 1, so the newest event is on top.
        EXPECT_EQ(cell(w, 1, c.number_column).text, "5");  // highest number first
        EXPECT_EQ(cell(w, 5, c.number_column).text, "1");
        // The header text only has to appear somewhere in the list's format string.
        EXPECT_NE(list.format.find(c.header), std::string::npos);
        // The name column is counted back from the last column. For example, 19 - 15 gives column
        // 4 in the two result lists and 23 - 15 gives column 8 in the three event lists, with the
        // result in the column after it.
        EXPECT_EQ(cell(w, 5, static_cast<int>(c.cells) - 15).text, "Aiko");
        EXPECT_EQ(cell(w, 5, static_cast<int>(c.cells) - 14).text, "7.50");
        for (const char* b : c.shown) EXPECT_FALSE(driver.control(w, b).hidden) << b;
        for (const char* b : c.hidden) EXPECT_TRUE(driver.control(w, b).hidden) << b;
        EXPECT_EQ(driver.control(w, "?Tab:1").text, c.tab1);
        // Each list is closed before the next case, so expect_window meets only the window just
        // started.
        driver.close(w);
    }
}

// Columns 2 to 7 take a background colour by judge count. Every other column, and every text and
// selection colour, keeps the default.
TEST_F(Kata, JudgeCountListsColourSixCellsByTheNumberOfJudgesAndScoreEveryRow) {
    driver.start("BrowseKataEvent1");
    Window& w = driver.expect_window("BrowseKataEvent1");
    const struct {
        int event;
        Colour back;
    } cases[] = {{1, 0xC0E0FF}, {2, 0xC0FFC0}, {3, 0xC0C0FF}, {4, kDefaultColour}, {5, kDefaultColour}};
    for (const auto& c : cases) {
        // The trace labels each case with its index, found as the distance from the start of the
        // array.
        SCOPED_TRACE("row " + std::to_string(&c - &*std::begin(cases)));
        // Rows are found by number in column 3 rather than by position, because the list's order
        // is not what is being tested here.
        const int row = row_of(w, c.event, 3);
        ASSERT_GT(row, 0);
        for (int column = 1; column <= 23; ++column) {
            const ListCell& cl = cell(w, row, column);
            // The coloured span is 1-based, from column 2 to column 7 inclusive.
            const bool coloured = column >= 2 && column <= 7;
            EXPECT_EQ(cl.back_colour, coloured ? c.back : kDefaultColour) << c.event << " column " << column;
            EXPECT_EQ(cl.text_colour, kDefaultColour);
            EXPECT_EQ(cl.selected_text_colour, kDefaultColour);
            EXPECT_EQ(cl.selected_back_colour, kDefaultColour);
        }
        // Column 1 holds the search score. With no query, every row scores the full 100.
        EXPECT_EQ(cell(w, row, 1).text, "100");  // a blank query matches everything
    }
}

TEST_F(Kata, TabsChooseTheirOrderAndTheTypingLocatorFindsAnEvent) {
    driver.start("BrowseKataEvent");
    Window& w = driver.expect_window("BrowseKataEvent");
    // Tab 3 sorts by the category shown in column 5, ascending. CAT-A (event 5) comes first and
    // CAT-E (event 1) comes last.
    driver.choose(w, "?CurrentTab", 3);  // by category
    EXPECT_EQ(cell(w, 1, 5).text, "CAT-A");
    EXPECT_EQ(cell(w, 5, 5).text, "CAT-E");
    // Going back to tab 1 restores the newest-first order by number.
    driver.choose(w, "?CurrentTab", 1);
    EXPECT_EQ(cell(w, 1, 3).text, "5");
    // Typing into the number locator selects the matching row. selected is a 1-based row index
    // into the page.
    driver.type(w, "?KE:NUMERODECOMPETICION", "2");
    EXPECT_EQ(cell(w, driver.control(w, "?BROWSE:1").selected, 3).text, "2");
}

TEST_F(Kata, TheEventTabOrdersEventsOfOneCategoryByTheirCompetitionNumber) {
    // Events 2 and 4 join event 1's category; event 1, renumbered 9, keeps its place in the
    // table before them.
    auto& ke = *data::file_manager(TableId::KataEvent);
    // Moves events 2 and 4 into event 1's category, CAT-E, so that three events share it.
    for (int event : {2, 4}) {
        ke.record().set_integer("KE:NumeroDeCompeticion", event);
        ASSERT_TRUE(ke.get_by_key(0));
        ke.record().set_text("KE:CategoriaCode", "CAT-E");
        ASSERT_TRUE(ke.update());
    }
    ke.record().set_integer("KE:NumeroDeCompeticion", 1);
    ASSERT_TRUE(ke.get_by_key(0));
    // Changes the key field of the loaded record and updates it, which renumbers event 1 to 9.
    ke.record().set_integer("KE:NumeroDeCompeticion", 9);
    ASSERT_TRUE(ke.update());
    driver.start("BrowseKataEvent");
    Window& w = driver.expect_window("BrowseKataEvent");
    driver.choose(w, "?CurrentTab", 2);
    std::vector<std::string> numbers;
    // cells.at(2) is the third column, which holds the number.
    for (const ListRow& r : driver.control(w, "?BROWSE:1").rows) numbers.push_back(r.cells.at(2).text);
    // Categories come first (CAT-A holds 5, CAT-C holds 3), then CAT-E's 2, 4 and 9 in ascending
    // number. Record 9 was stored first but sorts last, so the tab orders by number, not by
    // storage.
    EXPECT_EQ(numbers, (std::vector<std::string>{"5", "3", "2", "4", "9"}));
}

TEST_F(Kata, ColumnTipsAndGroupHeadersReachTheListControl) {
    struct Case {
        const char* list;
        std::vector<std::pair<int, const char*>> tips;  // column, tip; every other column has none
        const char* group;                              // over the last sixteen columns
    } cases[] = {
        {"BrowseKataEvents", {}, "Resultados"},
        {"BrowseKataEventResultados", {}, "Results"},
        {"BrowseKataEvent",
         {{2, "Event Date"}, {4, "Codigo de Evento"}, {5, "Categoría"}, {6, "Divisiones"}, {7, "Modalidad"}},
         "Results"},
        {"BrowseKataEvent1", {}, "Results"},
        {"BrowseKataEvent11", {}, "Results"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        driver.start(c.list);
        Window& w = driver.expect_window(c.list);
        // The format string is parsed back into columns. A failed parse ends the case before any
        // index is used.
        const auto columns = live::parse_list_format(driver.control(w, "?BROWSE:1").format);
        ASSERT_TRUE(columns);
        // For example, 19 columns give 3, so the group covers columns 4 to 19; 23 columns give 7,
        // so it covers columns 8 to 23. In both cases the group starts at the name column.
        const std::size_t grouped = columns->size() - 16;
        for (std::size_t i = 0; i < columns->size(); ++i) {
            // Looks up the tip expected for the 1-based column i + 1. A column with no entry must
            // have an empty tip.
            const auto tip = std::find_if(c.tips.begin(), c.tips.end(),
                                          [&](const auto& t) { return t.first == static_cast<int>(i) + 1; });
            EXPECT_EQ((*columns)[i].tip, tip == c.tips.end() ? "" : tip->second) << "column " << i + 1;
            EXPECT_EQ((*columns)[i].group, i >= grouped ? c.group : "") << "column " << i + 1;
        }
        driver.close(w);
    }
}

TEST_F(Kata, NavigationButtonsScrollThroughTheWholeOrder) {
    // The whole order is 25 to 1. The last page cannot start at 5; it holds 20 to 1, overlapping
    // the first page.
    add_events(20);  // 25 events: a page of 20 and 5 more
    driver.start("BrowseKataEvent");
    Window& w = driver.expect_window("BrowseKataEvent");
    const struct {
        const char* button;
        const char *first, *selected;  // competition numbers of the first and the selected row
    } steps[] = {
        {"?BROWSE:DOWN", "25", "24"}, {"?BROWSE:PAGEDOWN", "20", "4"}, {"?BROWSE:BOTTOM", "20", "1"},
        {"?BROWSE:DOWN", "20", "1"},  {"?BROWSE:UP", "20", "2"},       {"?BROWSE:PAGEUP", "25", "22"},
        {"?BROWSE:TOP", "25", "25"},  {"?BROWSE:UP", "25", "25"},      {"?BROWSE:PAGEUP", "25", "25"},
    };
    for (const auto& s : steps) {
        driver.press(w, s.button);
        SCOPED_TRACE(s.button);
        const ControlState list = driver.control(w, "?BROWSE:1");
        // Every page is full, including the last one, because it starts inside the page before it.
        ASSERT_EQ(list.rows.size(), 20u);
        // Column 3 (index 2) holds the competition number.
        EXPECT_EQ(list.rows.front().cells.at(2).text, s.first);
        ASSERT_GT(list.selected, 0);
        // selected is 1-based, hence the minus one.
        EXPECT_EQ(list.rows.at(static_cast<std::size_t>(list.selected - 1)).cells.at(2).text, s.selected);
    }
    // Under a search the buttons scroll through the rows by score, the best match first.
    driver.type(w, "?FUZZYQUERY:2", "aiko");
    driver.press(w, "?FUZZYGO:2");
    // Event 1, Aiko, is the best match and heads the search order.
    EXPECT_EQ(cell(w, 1, 3).text, "1");
    driver.press(w, "?BROWSE:BOTTOM");
    // At the bottom, the first row is a weaker match, and the last row's score in column 1 is
    // below the full 100.
    EXPECT_NE(cell(w, 1, 3).text, "1");
    EXPECT_LT(std::stoi(cell(w, 20, 1).text), 100);
    driver.press(w, "?BROWSE:TOP");
    EXPECT_EQ(cell(w, 1, 3).text, "1");
    driver.press(w, "?FUZZYCLEAR:2");
    // The selected row's record is the one a View shows.
    driver.press(w, "?BROWSE:BOTTOM");
    driver.press(w, "?VIEW:2");
    Window& view = driver.expect_window("PantallaJueces5Update");
    EXPECT_EQ(text(view, "?KE:REGISTRACIONCOMPETIDOR1"), "Reg Aiko");
    driver.close(view);
}

TEST_F(Kata, AJudgeCountListChangesOnlyWhenTheOperatorMovesIt) {
    driver.start("BrowseKataEvent11");
    Window& w = driver.expect_window("BrowseKataEvent11");
    // The scoring tool renames event 5, which sits on the list's first row.
    ASSERT_EQ(scoring({"set", "KataEvent", "5", "NombreCompetidor1=Emil K."}), 0);
    driver.advance_ms(5000);
    // Five seconds pass with no change, so this list has no refresh timer; column 8 is the name.
    EXPECT_EQ(cell(w, 1, 8).text, "Emil");  // no timer
    // Only an operator movement such as TOP makes the list read the table again.
    driver.press(w, "?BROWSE:TOP");
    EXPECT_EQ(cell(w, 1, 8).text, "Emil K.");
}

// Checks the static layout of each list, not a running window.
TEST_F(Kata, EachListShowsItsNavigationButtonsWhereItsLayoutPutsThem) {
    const struct {
        const char* list;
        bool on_first_tab;
        std::vector<const char*> shown;
    } cases[] = {
        {"BrowseKataEvents", false, {"TOP", "PAGEUP", "UP", "DOWN", "PAGEDOWN", "BOTTOM"}},
        {"BrowseKataEventResultados", true, {"TOP", "PAGEUP", "UP", "DOWN", "PAGEDOWN", "BOTTOM"}},
        {"BrowseKataEvent", true, {"TOP", "PAGEUP", "UP", "DOWN", "PAGEDOWN", "BOTTOM"}},
        {"BrowseKataEvent1", false, {"TOP", "BOTTOM"}},
        {"BrowseKataEvent11", false, {"TOP", "BOTTOM"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const WindowLayout l = kata_list_layout(c.list);
        int first_tab = 0, shown = 0;
        // Finds the control number of the first tab, which is the parent expected for buttons
        // placed on it.
        for (const ControlState& k : l.controls)
            if (k.use == "?Tab:1") first_tab = k.number;
        for (const ControlState& k : l.controls) {
            // Skips every control that is not a browse button, and the list control itself.
            if (k.use.rfind("?BROWSE:", 0) != 0 || k.use == "?BROWSE:1") continue;
            // substr(8) removes the eight characters of "?BROWSE:".
            const std::string name = k.use.substr(8);
            // A name counts as navigation when it occurs in the space-separated string of the six
            // navigation names.
            const bool navigation = std::string("TOP PAGEUP UP DOWN PAGEDOWN BOTTOM").find(name) != std::string::npos;
            // A button is in sight when it lies across the window's width and is not hidden.
            const bool in_sight = k.x >= 0 && k.x + k.width <= l.width && !k.hidden;
            if (!navigation) {
                EXPECT_FALSE(in_sight) << k.use;  // the framework's further browse buttons lie outside
                continue;
            }
            const bool wanted = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) { return name == s; }) !=
                                c.shown.end();
            EXPECT_EQ(in_sight, wanted) << k.use;
            // Parent 0 means the button sits on the window itself rather than on the first tab.
            EXPECT_EQ(k.parent, c.on_first_tab ? first_tab : 0) << k.use;
            shown += in_sight;
        }
        // Every wanted button must be in sight, and no others.
        EXPECT_EQ(shown, static_cast<int>(c.shown.size()));
    }
}

TEST_F(Kata, AKeyTypedIntoAJudgeCountListStartsTheCompetitionNumber) {
    driver.start("BrowseKataEvent1");
    Window& w = driver.expect_window("BrowseKataEvent1");
    // A key pressed on the list moves focus to the number entry and starts its text.
    driver.key(w, "?BROWSE:1", '3');
    EXPECT_EQ(w.focus(), w.number_of("?KE:NUMERODECOMPETICION"));
    EXPECT_EQ(text(w, "?KE:NUMERODECOMPETICION"), "3");
    // The key alone locates nothing, so the top row, event 5, stays selected.
    EXPECT_EQ(cell(w, driver.control(w, "?BROWSE:1").selected, 3).text, "5");  // nothing located yet
    driver.type(w, "?KE:NUMERODECOMPETICION", "3");
    // Typing "3" into the entry then selects event 3.
    EXPECT_EQ(cell(w, driver.control(w, "?BROWSE:1").selected, 3).text, "3");
    // On another tab the key is that tab's locator's, not the entry's.
    driver.choose(w, "?CurrentTab", 3);
    // On the category tab the key goes to that tab's locator, and the number entry keeps its "3".
    driver.key(w, "?BROWSE:1", 'c');
    EXPECT_EQ(text(w, "?KE:NUMERODECOMPETICION"), "3");
}

// Both lists are run through the request wrapper, so their response can be read after they close.
TEST_F(Kata, CloseAnswersCompletedAndRightClickOffersNoUpdate) {
    for (const char* list : {"BrowseKataEvents", "BrowseKataEvent"}) {
        SCOPED_TRACE(list);
        g_form = list;
        g_request = 0;
        // Reset on each pass so the first list's answer cannot satisfy the second list's check.
        g_response = -1;
        driver.start("KataFormWithRequest");
        Window& w = driver.expect_window(list);
        driver.right_click(w, "?BROWSE:1");
        // A right click on the list opens no popup and no other window.
        EXPECT_FALSE(driver.pending(HeadlessEngine::RequestKind::Popup));
        EXPECT_EQ(driver.windows().size(), 1u);
        driver.press(w, "?CLOSE");
        EXPECT_EQ(driver.window(list), nullptr);
        // Closing through the list's Close button answers kResponseCompleted.
        EXPECT_EQ(g_response.load(), kResponseCompleted);
    }
}

TEST_F(Kata, AJudgeCountSearchFollowsANewQueryAsSoonAsItIsAccepted) {
    driver.start("BrowseKataEvent11");
    Window& w = driver.expect_window("BrowseKataEvent11");
    // Clears any earlier query first, so the search starts from an empty query.
    driver.press(w, "?FUZZYCLEAR:2");
    driver.type(w, "?FUZZYQUERY:2", "carla");
    driver.press(w, "?FUZZYGO:2");
    EXPECT_EQ(cell(w, 1, 3).text, "3");
    // The best match scores the full 100 and the second row scores less.
    EXPECT_EQ(cell(w, 1, 1).text, "100");
    EXPECT_LT(std::stoi(cell(w, 2, 1).text), 100);
    // The new query takes effect as soon as it is typed, with no further button press.
    driver.type(w, "?FUZZYQUERY:2", "dana");  // no "&Search"
    EXPECT_EQ(cell(w, 1, 3).text, "4");
    driver.press(w, "?FUZZYCLEAR:2");
    // Clearing the query restores the order by number, with event 5 on top scoring 100.
    EXPECT_EQ(cell(w, 1, 3).text, "5");
    EXPECT_EQ(cell(w, 1, 1).text, "100");
}

// In BrowseKataEvents the number is in column 2.
TEST_F(Kata, AResultListFollowsANewQueryAtItsNextRefresh) {
    driver.start("BrowseKataEvents");
    Window& w = driver.expect_window("BrowseKataEvents");
    driver.press(w, "?FUZZYCLEAR");
    driver.type(w, "?FUZZYQUERY", "bruno");
    driver.press(w, "?FUZZYGO");
    EXPECT_EQ(cell(w, 1, 2).text, "2");
    driver.type(w, "?FUZZYQUERY", "emil");
    // Right after typing, the old query's order still holds, because the list waits for its next
    // refresh.
    EXPECT_EQ(cell(w, 1, 2).text, "2");
    // By 2000 ms the refresh has run, and Emil's event 5 leads.
    driver.advance_ms(2000);
    EXPECT_EQ(cell(w, 1, 2).text, "5");
    driver.press(w, "?FUZZYCLEAR");
}

TEST_F(Kata, TheQueueDropListFollowsTheSelectedRowAndTheTimer) {
    driver.start("BrowseKataEventResultados");
    Window& w = driver.expect_window("BrowseKataEventResultados");
    // The drop list is disabled but still follows the selected record's queue value.
    EXPECT_TRUE(driver.control(w, "?KE:QUEUE").disabled);
    // Event 5's queue "2" selects entry 2.
    EXPECT_EQ(driver.control(w, "?KE:QUEUE").selected, 2);  // event 5: QueueStop
    driver.choose(w, "?BROWSE:1", row_of(w, 4, 3));
    EXPECT_EQ(driver.control(w, "?KE:QUEUE").selected, 4);
    // The scoring tool changes both the queue and the name of event 4, which is the selected row.
    ASSERT_EQ(scoring({"set", "KataEvent", "4", "Queue=1", "NombreCompetidor1=Dana K."}), 0);
    driver.advance_ms(1000);
    // At 1000 ms the refresh has not run yet. By 2000 ms the drop list shows queue 1 and the list
    // shows the new name in column 4.
    EXPECT_EQ(driver.control(w, "?KE:QUEUE").selected, 4);
    driver.advance_ms(1000);
    EXPECT_EQ(driver.control(w, "?KE:QUEUE").selected, 1);
    EXPECT_EQ(cell(w, row_of(w, 4, 3), 4).text, "Dana K.");
}

TEST_F(Kata, ScoringScreenShowsItsRequestAndStoresTheRecordAsReadWhenClosedFromOutside) {
    driver.start("BrowseKataEvents");
    Window& list = driver.expect_window("BrowseKataEvents");
    // Selects event 2 by its number in column 2 before opening it.
    driver.choose(list, "?BROWSE:1", row_of(list, 2, 2));
    driver.press(list, "?VIEW:3");
    Window& view = driver.expect_window("PantallaKataEvent");
    // In view mode every entry is read-only and no button is visible.
    EXPECT_EQ(view.title(), "View Record");
    EXPECT_TRUE(driver.control(view, "?KE:PRIMERLUGARNOMBRE").read_only);
    EXPECT_EQ(text(view, "?KE:SEGUNDOLUGARPUNTOS1"), "2.22");
    EXPECT_EQ(text(view, "?KE:NOMBRECOMPETIDOR2"), "Bruno II");
    // A control passes if it is not a button or if it is hidden.
    for (const ControlState& c : view.controls()) EXPECT_TRUE(c.kind != ControlKind::Button || c.hidden) << c.use;
    driver.close(view);
    EXPECT_EQ(driver.window("PantallaKataEvent"), nullptr);

    driver.press(list, "?CHANGE:4");  // "View Scord Bord"
    Window& change = driver.expect_window("PantallaKataEvent");
    EXPECT_EQ(change.title(), "Record Will Be Changed  (2)");
    // The change screen leaves the entries editable.
    EXPECT_FALSE(driver.control(change, "?KE:PRIMERLUGARNOMBRE").read_only);
    // The scoring tool writes a name together with Cerrar=1. The screen closes at its next tick
    // without asking, and the table keeps the tool's values.
    ASSERT_EQ(scoring({"set", "KataEvent", "2", "PrimerLugarNombre=Bruno B.", "Cerrar=1"}), 0);
    driver.advance_ms(10);
    EXPECT_EQ(driver.window("PantallaKataEvent"), nullptr);
    EXPECT_FALSE(driver.pending_message());
    EXPECT_EQ(stored(2, "KE:PrimerLugarNombre"), "Bruno B.");
    EXPECT_EQ(stored(2, "KE:Cerrar"), "1");
}

// Each list's View opens the newest event, event 5 (Emil), on that list's own final-results
// screen.
TEST_F(Kata, FinalResultScreensShowTheEventAndNeverStore) {
    const struct {
        const char* list;
        const char* screen;
        const char* title;
        bool places, athletic;
    } cases[] = {
        {"BrowseKataEvent", "PantallaJueces5Update", "Final Results", true, false},
        {"BrowseKataEvent1", "PantallaJueces5Update1", "Final Results", false, false},
        {"BrowseKataEvent11", "PantallaJueces5Update11", "Results Final", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        driver.start(c.list);
        Window& list = driver.expect_window(c.list);
        driver.press(list, "?VIEW:2");
        Window& view = driver.expect_window(c.screen);
        EXPECT_EQ(view.title(), c.title);
        EXPECT_EQ(text(view, "?KE:REGISTRACIONCOMPETIDOR1"), "Reg Emil");
        EXPECT_TRUE(driver.control(view, "?KE:RESULTADOC1").read_only);
        // number_of returns 0 for a use the screen does not have, so these checks tell which
        // screens carry the place names and the athletic results.
        EXPECT_EQ(view.number_of("?KE:PRIMERLUGARNOMBRE") != 0, c.places);
        EXPECT_EQ(view.number_of("?KE:RESULTADOAC1") != 0, c.athletic);
        driver.close(view);

        // A double click on event 3 opens the screen for change even though the change button is
        // hidden.
        driver.double_click(list, "?BROWSE:1", row_of(list, 3, 3));  // change, through the hidden button
        Window& change = driver.expect_window(c.screen);
        EXPECT_EQ(change.title(), c.title);
        EXPECT_FALSE(driver.control(change, "?KE:RESULTADOC1").read_only);
        // The typed text is replaced by the record at the next tick, so the screen shows the
        // table, not the edit.
        driver.type(change, "?KE:REGISTRACIONCOMPETIDOR1", "Typed");
        driver.advance_ms(10);
        EXPECT_EQ(text(change, "?KE:REGISTRACIONCOMPETIDOR1"), "Reg Carla");  // replaced by the record
        // Cerrar=1 closes the screen at its next tick. No message appears and nothing typed is
        // stored.
        ASSERT_EQ(scoring({"set", "KataEvent", "3", "Cerrar=1"}), 0);
        driver.advance_ms(10);
        EXPECT_EQ(driver.window(c.screen), nullptr);
        EXPECT_FALSE(driver.pending_message());
        EXPECT_EQ(stored(3, "KE:RegistracionCompetidor1"), "Reg Carla");
        // Cerrar is reset to 0, because the next case opens event 3 again and would otherwise see
        // the screen close at once.
        ASSERT_EQ(scoring({"set", "KataEvent", "3", "Cerrar=0"}), 0);
        driver.close(list);
    }
    auto labels = [&](const char* screen, const char* use) {
        for (const ControlState& c : result_screen_layout(screen).controls)
            if (c.use == use) return c.text;
        return std::string("<none>");
    };
    // The two screens' prompts differ only in spacing, and the check compares them exactly.
    EXPECT_EQ(labels("PantallaJueces5Update", "?PromptCompetitor2"), "Competitor  2:");
    EXPECT_EQ(labels("PantallaJueces5Update1", "?PromptCompetitor2"), "Competitor 2:");
    EXPECT_EQ(labels("PantallaJueces5Update", "?PromptPlace4"), "Third Place Name:");
    EXPECT_EQ(labels("PantallaKataEvent", "?PromptPlace4"), "&BRONCE");
    EXPECT_EQ(labels("PantallaKataEvent", "?PromptPlace3"), "&BRONCE S+");
}

TEST_F(Kata, TheConsoleRunsItsDisplaysOnItsThreadAndStoresWhatTheyLastRead) {
    driver.start("BrowseKataEventResultados");
    Window& list = driver.expect_window("BrowseKataEventResultados");
    // Opening event 2 for change from the results list brings up the console.
    driver.double_click(list, "?BROWSE:1", row_of(list, 2, 3));  // change, though "&Change" is hidden
    Window& console = driver.expect_window("Consola");
    EXPECT_EQ(console.title(), "Display for Cansol scoreboard points");
    EXPECT_EQ(console.status().at(0).text, "Record Will Be Changed");
    EXPECT_EQ(text(console, "?KE:NUMERODECOMPETICION"), "2");
    // This edit is never stored: the text the console reread ends up in the table.
    driver.type(console, "?KE:CODIGOEVENTO", "TYPED");
    ASSERT_EQ(scoring({"set", "KataEvent", "2", "NombreCompetidor2=Bruno Jr", "ResultadoC2=9.99"}), 0);

    // The console's second display opens the second competitor's screen in view mode. After one
    // tick it shows what the scoring tool wrote.
    driver.press(console, "?BUTTON2");
    Window& screen = driver.expect_window("Competidor2");
    EXPECT_EQ(screen.title(), "View Record");
    driver.advance_ms(10);
    EXPECT_EQ(text(screen, "?KE:NOMBRECOMPETIDOR2"), "Bruno Jr");
    EXPECT_EQ(text(screen, "?KE:RESULTADOC2"), "9.99");
    // A field the tool did not write keeps SetUp's value.
    EXPECT_EQ(text(screen, "?KE:RESULTADOTC2"), "2.20");
    EXPECT_TRUE(driver.control(screen, "?KE:RESULTADOC2").read_only);
    driver.press(screen, "?OK");
    EXPECT_EQ(driver.window("Competidor2"), nullptr);
    EXPECT_EQ(text(console, "?KE:CODIGOEVENTO"), "EV-Bruno");  // as the display last read it

    ASSERT_EQ(scoring({"set", "KataEvent", "2", "Cerrar=1"}), 0);
    // With Cerrar already 1, this display opens and then closes at its first tick.
    driver.press(console, "?BUTTON9:3");
    ASSERT_NE(driver.window("PantallaKataEvent1"), nullptr);
    driver.advance_ms(10);  // closes at its first tick; the console has no timer and stays
    EXPECT_EQ(driver.window("PantallaKataEvent1"), nullptr);
    ASSERT_EQ(driver.window("Consola"), &console);
    driver.press(console, "?OK");
    // Any leftover message or reported error is turned into a test failure with its text, not just
    // counted.
    if (auto m = driver.pending_message()) ADD_FAILURE() << m->title << ": " << m->text;
    for (const auto& m : app_error_reporter().history()) ADD_FAILURE() << "message " << m.number << " " << m.title;
    EXPECT_EQ(driver.window("Consola"), nullptr);
    // The stored code is the one the display last read, not the "TYPED" edit.
    EXPECT_EQ(stored(2, "KE:CodigoEvento"), "EV-Bruno");
    EXPECT_EQ(stored(2, "KE:NombreCompetidor2"), "Bruno Jr");
}

TEST_F(Kata, EveryConsoleDisplayShowsTheEventReadOnlyAndClosesAtTheFirstTickOfCerrar) {
    const std::string modality = "Kata Individual Senior Masculino";  // 32 characters
    // The modality is written before the list opens, so the console starts with it.
    ASSERT_EQ(scoring({"set", "KataEvent", "2", "Modalidad=" + modality}), 0);
    driver.start("BrowseKataEventResultados");
    Window& list = driver.expect_window("BrowseKataEventResultados");
    driver.double_click(list, "?BROWSE:1", row_of(list, 2, 3));
    Window& console = driver.expect_window("Consola");
    // The console opens with focus on its first display button.
    EXPECT_EQ(console.focus(), console.number_of("?BUTTON1"));
    for (const DisplayButton& b : console_buttons()) {
        SCOPED_TRACE(b.procedure);
        driver.press(console, b.use);
        Window& screen = driver.expect_window(b.procedure);
        // Displays whose procedure starts with "PantallaJueces" are final-results screens and have
        // their own title.
        const bool final_results = b.procedure.rfind("PantallaJueces", 0) == 0;
        EXPECT_EQ(screen.title(), final_results ? "Final Results" : "View Record");
        // Every entry on every display is read-only.
        for (const ControlState& c : screen.controls()) EXPECT_TRUE(c.kind != ControlKind::Entry || c.read_only) << c.use;
        if (b.procedure.rfind("Competidor", 0) == 0) {
            // Competidor1 shows all 32 characters, while the other competitor screens show only
            // the first 20, in line with their @s45 and @s20 pictures.
            EXPECT_EQ(text(screen, "?KE:MODALIDAD"), b.procedure == "Competidor1" ? modality : modality.substr(0, 20));
        }
        // Cerrar=1 closes the display at its next tick and leaves the console open.
        ASSERT_EQ(scoring({"set", "KataEvent", "2", "Cerrar=1"}), 0);
        driver.advance_ms(10);
        EXPECT_EQ(driver.window(b.procedure), nullptr);
        EXPECT_EQ(driver.window("Consola"), &console);
        EXPECT_FALSE(driver.pending_message());
        // Cerrar is reset before the next display opens, or that display would close at once.
        ASSERT_EQ(scoring({"set", "KataEvent", "2", "Cerrar=0"}), 0);
    }
}

TEST_F(Kata, TheConsoleAsksBeforeLosingAnEditKeepsAnotherProgramsScoresAndRemembersItsLastRecord) {
    driver.start("BrowseKataEventResultados");
    Window& list = driver.expect_window("BrowseKataEventResultados");
    driver.double_click(list, "?BROWSE:1", row_of(list, 2, 3));
    Window& console = driver.expect_window("Consola");
    driver.type(console, "?KE:CODIGOEVENTO", "TYPED");
    // Cancel after an edit asks first. Answering No keeps the console open with the edit.
    driver.press(console, "?CANCEL");
    auto asked = driver.pending_message();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->title, "Changes will be lost!");
    driver.answer_message(ButtonNo);
    ASSERT_EQ(driver.window("Consola"), &console);

    // The scoring software writes a score while the console is open: OK stores the edit beside
    // it and nothing over it.
    ASSERT_EQ(scoring({"set", "KataEvent", "2", "ResultadoC2=7.77"}), 0);
    driver.press(console, "?OK");
    EXPECT_FALSE(driver.pending_message());
    EXPECT_EQ(driver.window("Consola"), nullptr);
    EXPECT_EQ(stored(2, "KE:ResultadoC2"), "7.77");
    EXPECT_EQ(stored(2, "KE:CodigoEvento"), "TYPED");

    // Ctrl+H in an entry of the next console on this thread brings back the field as last completed.
    driver.double_click(list, "?BROWSE:1", row_of(list, 3, 3));
    Window& next = driver.expect_window("Consola");
    EXPECT_EQ(text(next, "?KE:CODIGOEVENTO"), "EV-Carla");
    // Ctrl+H brings back the code as last completed, which is "TYPED" from event 2's console.
    driver.key(next, "?KE:CODIGOEVENTO", kCtrlHKey);
    EXPECT_EQ(text(next, "?KE:CODIGOEVENTO"), "TYPED");
    // That recall counts as an edit, so Cancel asks. Yes discards it, and event 3 keeps
    // "EV-Carla".
    driver.press(next, "?CANCEL");
    ASSERT_TRUE(driver.pending_message());
    driver.answer_message(ButtonYes);
    EXPECT_EQ(driver.window("Consola"), nullptr);
    EXPECT_EQ(stored(3, "KE:CodigoEvento"), "EV-Carla");
}

TEST_F(Kata, ClosingAScoringScreenOpenedForChangeAsksOnceItReadAnotherRecord) {
    driver.start("BrowseKataEvents");
    Window& list = driver.expect_window("BrowseKataEvents");
    driver.choose(list, "?BROWSE:1", row_of(list, 2, 2));
    // Event 2 is selected and opened through the list's change button.
    driver.press(list, "?CHANGE:4");
    Window& screen = driver.expect_window("PantallaKataEvent");
    ASSERT_EQ(scoring({"set", "KataEvent", "2", "PrimerLugarNombre=Bruno B."}), 0);
    // After one tick the screen shows the name the scoring tool wrote.
    driver.advance_ms(10);
    EXPECT_EQ(text(screen, "?KE:PRIMERLUGARNOMBRE"), "Bruno B.");
    // Because the screen read another version of the record, closing it asks before anything is
    // lost.
    driver.close(screen);
    auto asked = driver.pending_message();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->title, "Changes will be lost!");
    // No keeps the screen open. The second close asks again, and Yes closes it with no further
    // message.
    driver.answer_message(ButtonNo);
    ASSERT_EQ(driver.window("PantallaKataEvent"), &screen);
    driver.close(screen);
    ASSERT_TRUE(driver.pending_message());
    driver.answer_message(ButtonYes);
    EXPECT_EQ(driver.window("PantallaKataEvent"), nullptr);
    EXPECT_FALSE(driver.pending_message());
    // The table still holds the tool's value after the screen is gone.
    EXPECT_EQ(stored(2, "KE:PrimerLugarNombre"), "Bruno B.");
}

TEST_F(Kata, TheConsoleInViewModeOffersNoDisplay) {
    driver.start("BrowseKataEventResultados");
    Window& list = driver.expect_window("BrowseKataEventResultados");
    // The results list's VIEW:3 opens the console in view mode.
    driver.press(list, "?VIEW:3");
    Window& console = driver.expect_window("Consola");
    EXPECT_EQ(console.status().at(0).text, "View Record");
    // Every display button is disabled, and the event entries are read-only.
    for (const DisplayButton& b : console_buttons()) EXPECT_TRUE(driver.control(console, b.use).disabled) << b.use;
    for (const char* e : {"?KE:NOMBREDEEVENTO", "?KE:FECHADEEVENTO", "?KE:CODIGOEVENTO"})
        EXPECT_TRUE(driver.control(console, e).read_only) << e;
    // OK closes the console without asking.
    driver.press(console, "?OK");
    EXPECT_EQ(driver.window("Consola"), nullptr);
    EXPECT_FALSE(driver.pending_message());
}

TEST_F(Kata, ADeleteRequestIsRefusedWithMessage14) {
    // Each form is started with a delete request on event 2, through the wrapper.
    for (const char* form : {"Consola", "Competidor1", "PantallaKataEvent"}) {
        SCOPED_TRACE(form);
        g_form = form;
        g_request = kRequestDelete;
        driver.start("KataFormWithRequest");
        auto m = driver.pending_message();
        ASSERT_TRUE(m);
        // The form only shows the refusal. After it is answered, no window is left.
        EXPECT_EQ(m->title, "Invalid Request");
        driver.answer_message(ButtonOk);
        EXPECT_EQ(driver.window(form), nullptr);
        // Event 2 is unchanged after the refused delete.
        EXPECT_EQ(stored(2, "KE:NombreCompetidor1"), "Bruno");
    }
}

TEST_F(Kata, AFinalResultScreenShowsItsEventWhateverTheRequest) {
    // Both delete and insert requests are tried against the same screen.
    for (const int request : {kRequestDelete, kRequestInsert}) {
        SCOPED_TRACE(request);
        g_form = "PantallaJueces5Update1";
        g_request = request;
        driver.start("KataFormWithRequest");
        // No refusal appears. The screen opens on event 2, which the wrapper loaded.
        EXPECT_FALSE(driver.pending_message());
        Window& screen = driver.expect_window("PantallaJueces5Update1");
        EXPECT_EQ(screen.title(), "Final Results");
        driver.advance_ms(10);
        EXPECT_EQ(text(screen, "?KE:REGISTRACIONCOMPETIDOR1"), "Reg Bruno");
        // Unlike in view mode, the entries stay editable.
        EXPECT_FALSE(driver.control(screen, "?KE:RESULTADOC1").read_only);
        driver.close(screen);
        EXPECT_EQ(driver.window("PantallaJueces5Update1"), nullptr);
        // Closing the screen answers kResponseCancelled.
        EXPECT_EQ(g_response.load(), kResponseCancelled);
        EXPECT_EQ(stored(2, "KE:RegistracionCompetidor1"), "Reg Bruno");
        // No event 6 exists, so the insert request added no record.
        EXPECT_EQ(stored(6, "KE:NumeroDeCompeticion"), "<none>");  // nothing added
    }
}

// Searched result lists that stay open while another program commits, one commit before each
// tick, show the rows in the order a copy opened afterwards finds by scoring every row: the
// names they search changed near and far in the row (the first, fifth and last competitor's),
// results and event codes changed, fields they do not search changed, events added, deleted and
// renumbered (the number orders events of equal score; a new number is a free one below the
// others or a new highest). One query scores names, the other names and results. A page holds
// 20 rows, fewer than the events: each copy's whole order is read page by page from its top and
// the two are compared row by row, every cell.
TEST_F(Kata, AResultListsSearchOrderAfterCommitsIsTheOrderOfScoringEveryRow) {
    // Two queries, each of exactly two words: one matches names only, the other a name and a
    // result.
    const char* const queries[] = {"aiko tanaka", "tanaka 8.25"};
    // The names include the words reversed, near misses and an empty name, so rows fall in every
    // rank.
    const char* const names[] = {"Aiko Tanaka", "Tanaka Aiko", "Aiko", "Tanaka", "Akio Tanak", "Bruno", ""};
    const char* const searched_names[] = {"NombreCompetidor1", "NombreCompetidor5", "NombreCompetidor8"};
    const char* const codes[] = {"", "TANAKA", "AIKO TANAKA", "KATA"};
    const char* const results[] = {"0", "7.5", "8.2", "8.25", "9.1"};
    // A fixed seed makes every run build the same records and commits.
    std::mt19937 random(27);
    const auto pick = [&](const auto& from) { return std::string(from[random() % std::size(from)]); };
    // numbers tracks every event that exists. free_numbers holds 6 to 9, which sit below the 35
    // events that follow, numbered 10 to 44.
    std::vector<int> numbers = {1, 2, 3, 4, 5}, free_numbers = {6, 7, 8, 9};
    auto& ke = *data::file_manager(TableId::KataEvent);
    // With the five events from SetUp this makes 40 events, two full pages of 20.
    for (int number = 10; number < 45; ++number) {
        ASSERT_TRUE(ke.prepare_new_record());
        store::RecordBuffer& r = ke.record();
        r.set_integer("KE:NumeroDeCompeticion", number);
        r.set_text("KE:NombreCompetidor1", pick(names));
        // The fifth and eighth competitors get a name one time in three and stay empty otherwise.
        for (const char* far : {"KE:NombreCompetidor5", "KE:NombreCompetidor8"}) r.set_text(far, random() % 3 ? "" : pick(names));
        r.set_text("KE:CodigoEvento", pick(codes));
        for (const char* result : {"KE:ResultadoC3", "KE:ResultadoC8"}) r.set_text(result, pick(results));
        ASSERT_TRUE(ke.insert());
        numbers.push_back(number);
    }
    int next_number = 45;
    // Half the time, or whenever none are free, the next number above all others is used.
    // Otherwise a random free number is taken and removed from the pool.
    const auto new_number = [&] {
        if (free_numbers.empty() || random() % 2) return next_number++;
        const auto at = free_numbers.begin() + static_cast<std::ptrdiff_t>(random() % free_numbers.size());
        const int n = *at;
        free_numbers.erase(at);
        return n;
    };
    using Row = std::vector<std::string>;  // the cells' texts
    // Reads a window's entire order from TOP, one PAGEDOWN at a time. The 200-row cap ends the
    // loop even if paging never repeats.
    const auto whole_order = [&](Window& w) {
        std::vector<Row> rows;
        driver.press(w, "?BROWSE:TOP");
        for (Row first; rows.size() < 200; driver.press(w, "?BROWSE:PAGEDOWN")) {
            std::vector<Row> page;
            for (const ListRow& r : driver.control(w, "?BROWSE:1").rows) {
                page.emplace_back();
                for (const ListCell& c : r.cells) page.back().push_back(c.text);
            }
            // A page that is empty, or that starts with the same row as the previous page, means
            // PAGEDOWN did not move.
            if (page.empty() || page.front() == first) break;
            first = page.front();
            // The last page ends the order and may start within the page before it.
            rows.erase(std::find(rows.begin(), rows.end(), first), rows.end());
            rows.insert(rows.end(), page.begin(), page.end());
        }
        return rows;
    };
    // Whatever scores the rows, those holding every word of the query come first, those holding
    // them all in one field before the others, each in the order of their numbers. What the rows
    // hold is in sight but for the queue and the category, which hold no word of the queries.
    const auto check_best_first = [](const std::vector<Row>& order, const std::string& query) {
        // The query is split at its first space into exactly two words.
        const std::string words[] = {query.substr(0, query.find(' ')), query.substr(query.find(' ') + 1)};
        // Only the cell is folded to lower case. The query words are already lower case.
        const auto holds = [](const std::string& cell, const std::string& word) {
            std::string folded = cell;
            for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return folded.find(word) != std::string::npos;
        };
        // Rank 0 means both words occur in one cell, rank 1 means both occur somewhere in the row,
        // and rank 2 covers every other row.
        const auto rank = [&](const Row& row) {
            const auto anywhere = [&](const std::string& word) {
                return std::any_of(row.begin(), row.end(), [&](const std::string& c) { return holds(c, word); });
            };
            if (std::any_of(row.begin(), row.end(), [&](const std::string& c) { return holds(c, words[0]) && holds(c, words[1]); }))
                return 0;
            return anywhere(words[0]) && anywhere(words[1]) ? 1 : 2;
        };
        for (std::size_t i = 1; i < order.size(); ++i) {
            const int before = rank(order[i - 1]), after = rank(order[i]);
            // Ranks must never fall. Within rank 0 or rank 1 the numbers in column 2 must strictly
            // fall, highest first. Rows of rank 2 may come in any order.
            EXPECT_TRUE(before < after ||
                        (before == after && (after == 2 || std::stoi(order[i - 1].at(1)) > std::stoi(order[i].at(1)))))
                << "rows " << i << " and " << i + 1 << ": " << order[i - 1].at(1) << ", " << order[i].at(1);
        }
    };
    // Opens one more BrowseKataEvents window, takes the newest window and runs the query in it.
    const auto open_searching = [&](const std::string& query) -> Window& {
        driver.start("BrowseKataEvents");
        Window& w = *driver.windows().back();
        driver.type(w, "?FUZZYQUERY", query);
        driver.press(w, "?FUZZYGO");
        return w;
    };
    std::vector<Window*> kept;
    // One long-lived window per query, opened before any commit.
    for (const char* query : queries) kept.push_back(&open_searching(query));
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string sql;
        // Each round applies one to three operations, all to existing events picked at random.
        for (int op = 0, ops = 1 + static_cast<int>(random() % 3); op < ops; ++op) {
            const std::size_t at = random() % numbers.size();
            const std::string where = " WHERE NumeroDeCompeticion = " + std::to_string(numbers[at]) + ";";
            // Appends an UPDATE of one column of the picked event. The value is quoted as text.
            const auto set = [&](const std::string& column, const std::string& value) {
                sql += "UPDATE KataEvent SET " + column + " = '" + value + "'" + where;
            };
            switch (random() % 7) {
                case 0:
                    set(pick(searched_names), pick(names));
                    break;
                case 1:
                    set(random() % 2 ? "ResultadoC3" : "ResultadoC8", pick(results));
                    break;
                case 2:
                    set("CodigoEvento", pick(codes));
                    break;
                case 3:
                    set(random() % 2 ? "DOJONOMBRE1" : "KATAC1", "Round " + std::to_string(round));
                    break;
                case 4:
                    numbers.push_back(new_number());
                    // The result goes in unquoted as a numeric literal. The new number is recorded
                    // in numbers before the SQL is built.
                    sql += "INSERT INTO KataEvent (NumeroDeCompeticion, NombreCompetidor1, NombreCompetidor8, ResultadoC8) VALUES (" +
                           std::to_string(numbers.back()) + ", '" + pick(names) + "', '" + pick(names) + "', " + pick(results) + ");";
                    break;
                case 5:
                    // A delete happens only while at least 30 events remain. Otherwise this
                    // operation adds nothing.
                    if (numbers.size() < 30) break;
                    sql += "DELETE FROM KataEvent" + where;
                    free_numbers.push_back(numbers[at]);
                    numbers.erase(numbers.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default: {
                    const int renumbered = new_number();
                    set("NumeroDeCompeticion", std::to_string(renumbered));
                    // The old number returns to the free pool and the event keeps the new one.
                    free_numbers.push_back(std::exchange(numbers[at], renumbered));
                    break;
                }
            }
        }
        // All of the round's operations go through the sqlite3 tool in one transaction, so each
        // round makes exactly one commit.
        ASSERT_EQ(testing::run_sqlite3("KataEvent.sqlite", "BEGIN;" + sql + "COMMIT;"), 0) << sql;
        // Two seconds gives the kept windows their refresh, as the result-list query test shows.
        driver.advance_ms(2000);
        for (std::size_t q = 0; q < std::size(queries); ++q) {
            SCOPED_TRACE(queries[q]);
            Window& fresh = open_searching(queries[q]);
            // The fresh window must be a new window, not one of the kept ones.
            ASSERT_NE(&fresh, kept[q]);
            const std::vector<Row> expected = whole_order(fresh);
            // The fresh order must hold every event, each exactly once, as numbers lists them.
            EXPECT_EQ(expected.size(), numbers.size());
            check_best_first(expected, queries[q]);
            // The kept window's order must match the fresh one row by row and cell by cell. On
            // failure the round's SQL is shown.
            EXPECT_EQ(whole_order(*kept[q]), expected) << sql;
            driver.close(fresh);
        }
    }
    driver.press(*kept[0], "?FUZZYCLEAR");
    for (Window* w : kept) driver.close(*w);
}

TEST(KataScreens, CompetitorScreensDifferOnlyByTheirTable) {
    auto find = [](const WindowLayout& l, const std::string& use) {
        for (const ControlState& c : l.controls)
            if (upper(c.use) == upper(use)) return c;
        return ControlState{.use = "<none>"};
    };
    const struct {
        int n;
        const char* caption;
        const char* athletic;
        const char* modality;
        bool caption_italic, caption_underline;
    } cases[] = {
        {1, "Competitor results 1:", "Athletic results :", "@s45", false, true},
        {2, "Competitor results 2:", "Athletic results :", "@s20", true, false},
        {3, "Competitor results 3:", "Atlantic results :", "@s20", true, false},
        {5, "Competitor results 5", "Athletic results :", "@s20", true, false},
        {6, "Resultado Competidor 6:", "Athletic results :", "@s20", true, false},
        {7, "Competitor results 7:", "Atlantic results :", "@s20", true, false},
        {8, "Competitor results 8:", "Atlantic results :", "@s20", true, false},
    };
    // Competitor 4 has no case, and screen 9 is checked separately below.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        const WindowLayout l = competitor_layout(c.n);
        const std::string k = std::to_string(c.n);
        // The window title is built from the number alone, so it is the same pattern for every
        // screen.
        EXPECT_EQ(l.title, "Competitor results " + k);
        const ControlState caption = find(l, "?PromptResult");
        EXPECT_EQ(caption.text, c.caption);
        EXPECT_TRUE(caption.bold);
        EXPECT_EQ(caption.italic, c.caption_italic);
        EXPECT_EQ(caption.underline, c.caption_underline);
        // The header's captions and those of the technical and athletic results are underlined,
        // the values they stand by are not.
        for (const char* use : {"?PromptHeader1", "?PromptHeader4", "?PromptHeader5", "?PromptResultadoTC", "?PromptResultadoAC"})
            EXPECT_TRUE(find(l, use).underline) << use;
        for (const std::string& use :
             {std::string("?PromptName"), std::string("?KE:MODALIDAD"), "?KE:RESULTADOTC" + k, "?KE:RESULTADOC" + k})
            EXPECT_FALSE(find(l, use).underline || find(l, use).italic) << use;
        EXPECT_EQ(find(l, "?PromptResultadoAC").text, c.athletic);
        // Only screen 1 holds 45 modality characters; the others hold 20, matching what the
        // console test sees.
        EXPECT_EQ(find(l, "?KE:MODALIDAD").picture, c.modality);
        EXPECT_EQ(find(l, "?KE:RESULTADOC" + k).font_size, 200);
        // Only screen 6 carries a tip on its technical result.
        EXPECT_EQ(find(l, "?KE:RESULTADOTC" + k).tip, c.n == 6 ? "ResultadoTC6" : "");
    }
    // Screen numbers above 8 throw instead of producing a layout.
    EXPECT_THROW(competitor_layout(9), std::invalid_argument);
}

// The audience reads the result and competitor screens from the back of a hall: every text is
// large, holds its widest value at its typeface's character width, and stays in the window.
TEST(KataScreens, AudienceScreensAreLargeAndEveryTextFitsItsBox) {
    constexpr double kPixelsAcross = 1.5, kPixelsDown = 1.625;  // a window unit at 96 dpi
    // The characters a control must hold: its text, or its picture's widest value (a result
    // of the table is at most 999.99).
    auto characters = [](const ControlState& c) -> std::size_t {
        if (c.kind != ControlKind::Entry) {
            std::string t = c.text;
            std::erase(t, '&');
            return t.size();
        }
        const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(c.picture.at(1))));
        if (kind == 'd') return 10;
        const std::size_t digits = static_cast<std::size_t>(std::stoi(c.picture.substr(c.picture.find_first_of("0123456789"))));
        return kind == 'n' ? std::min<std::size_t>(digits, 6) : digits;
    };
    std::vector<std::pair<std::string, WindowLayout>> screens;
    for (const char* s :
         {"PantallaKataEvent", "PantallaKataEvent1", "PantallaJueces5Update", "PantallaJueces5Update1", "PantallaJueces5Update11"})
        screens.emplace_back(s, result_screen_layout(s));
    for (int n = 1; n <= 8; ++n) screens.emplace_back("Competidor" + std::to_string(n), competitor_layout(n));
    for (const auto& [name, l] : screens) {
        SCOPED_TRACE(name);
        int values = 0;
        for (const ControlState& c : l.controls) {
            // Only visible prompts, strings and entries are measured.
            if (c.hidden || (c.kind != ControlKind::Prompt && c.kind != ControlKind::String && c.kind != ControlKind::Entry)) continue;
            // Entries must be at least 15 points and other texts at least 12 points.
            EXPECT_GE(c.font_size, c.kind == ControlKind::Entry ? 15 : 12) << c.use;
            // Points converted to pixels at 96 dpi. For example, 15 pt gives an em of 20 px.
            const double em = c.font_size * 96.0 / 72.0;
            // Rough character width as a share of the em: 0.7 for Arial Black, 0.6 for bold and
            // 0.55 otherwise. For example, a bold 15 pt entry of 20 characters needs 240 px, which
            // is 160 window units across.
            const double per_char = (c.font_name == "Arial Black" ? 0.7 : c.bold ? 0.6 : 0.55) * em;
            EXPECT_GE(c.width * kPixelsAcross, characters(c) * per_char) << c.use;
            // The box must be at least 1.2 em tall. For example, 15 pt needs 24 px, about 14.8
            // units down.
            EXPECT_GE(c.height * kPixelsDown, 1.2 * em) << c.use;
            EXPECT_TRUE(c.x >= 0 && c.y >= 0 && c.x + c.width <= l.width && c.y + c.height <= l.height) << c.use;
            values += c.kind == ControlKind::Entry;
        }
        // Each screen must show at least ten value entries.
        EXPECT_GE(values, 10);
    }
}

TEST(KataScreens, EveryRelatedLookUpNamesARealKeyAndFields) {
    // This test has no fixture, so it brings its own folder and loads the data dictionary itself,
    // then unloads it at the end.
    testing::TempFolder folder;
    data::InitDataDictionary();
    for (const char* screen : {"PantallaKataEvent", "PantallaKataEvent1"}) {
        const live::FormDeclaration d = result_screen(screen);
        // Both result screens declare 18 related lookups.
        ASSERT_EQ(d.related.size(), 18u) << screen;
        for (const live::RelatedLookup& r : d.related) {
            // key_index returns a negative value for a key the table does not have.
            EXPECT_GE(data::file_manager(r.table)->layout().key_index(r.key), 0) << r.key;
            for (const auto& [theirs, mine] : r.links) {
                EXPECT_TRUE(data::field_by_name(theirs)) << theirs;
                EXPECT_TRUE(data::field_by_name(mine)) << mine;
            }
        }
        const auto katas = std::find_if(d.related.begin(), d.related.end(), [](auto& r) { return r.table == TableId::Katas; });
        // The Katas lookup sits at a different position on each screen: index 5 on
        // PantallaKataEvent and index 12 on PantallaKataEvent1.
        EXPECT_EQ(katas - d.related.begin(), std::string(screen) == "PantallaKataEvent" ? 5 : 12) << screen;
    }
    data::KillDataDictionary();
}

TEST(KataScreens, MenusStartRegisteredProceduresAndTheColoursAreThoseOfTheJudges) {
    for (const char* p : {"BrowseKataEvents", "BrowseKataEventResultados", "BrowseKataEvent", "BrowseKataEvent1", "BrowseKataEvent11",
                          "PantallaKataEvent", "PantallaKataEvent1", "PantallaJueces5Update", "PantallaJueces5Update1",
                          "PantallaJueces5Update11", "Consola"})
        EXPECT_TRUE(procedure_exists(p)) << p;
    // Each of the eleven console displays names a registered procedure.
    for (const DisplayButton& b : console_buttons()) EXPECT_TRUE(procedure_exists(b.procedure)) << b.procedure;
    EXPECT_EQ(console_buttons().size(), 11u);
    // Three judges give the colour the row test expects for event 1. A negative count gives the
    // default colour.
    EXPECT_EQ(judge_count_colour(3), 0xC0E0FF);
    EXPECT_EQ(judge_count_colour(-3), kDefaultColour);
}

}  // namespace
}  // namespace zrv::kata
