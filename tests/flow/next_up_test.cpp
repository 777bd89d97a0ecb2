// The next-up lists and screens on real table files, through the headless driver and the virtual
// clock, with the scoring software writing the ready texts from a process of its own.
#include <gtest/gtest.h>

#include <atomic>
#include <map>

#include "data/dictionary.h"
#include "data/dictionary_table.h"
#include "flow/next_up.h"
#include "framework/core/app_services.h"
#include "framework/core/procedures.h"
#include "framework/core/thread_context.h"
#include "framework/engine/headless/test_driver.h"
#include "live/fuzzy_search.h"
#include "tests/support/scoring_tool.h"
#include "tests/support/screen_test.h"
#include "tests/support/temp_folder.h"

namespace zrv::flow {
namespace {

using data::TableId;

// Runs the scoring tool with these arguments and returns its status; every call in these tests
// asserts that it is 0 before going on.
int scoring(std::vector<std::string> args) { return zrv::testing::run_scoring_tool(std::move(args)); }

// What a list and its screen work on.
struct Kind {
    // Procedure name that driver.start runs and the window name that driver.expect_window then
    // waits for.
    const char* list;
    // Window name of the screen that opening a row of the list brings up.
    const char* screen;
    // Table whose file_manager holds the events; the list's rows are this table's records.
    TableId table;
    // The same table as the scoring tool names it in its "set" command.
    const char* table_name;
    // Joined with ":" for record fields ("KE24:Queue") and with a leading "?" for control names
    // ("?KE24:QUEUE").
    const char* prefix;
};
// The last two kinds share one table and prefix, so an event added through either shows in both
// team lists; only the first kind reads KumiteIndividual.
const Kind kKinds[] = {
    {"BrowseReadUpKumiteScreen41", "ReadUpKumiteScreen4C1", TableId::KumiteIndividual, "KumiteIndividual", "KE24"},
    {"BrowseReadUpTEAMScreen41", "ReadUpTEAMScreen41", TableId::KumiteEquipo5, "KumiteEquipo5", "KE212"},
    {"BrowseReadUpTEAMScreen4", "ReadUpTEAMScreen4", TableId::KumiteEquipo5, "KumiteEquipo5", "KE212"},
};

// A screen run directly with a request on the record with a number, as its list runs it.
// Afterwards, what the thread's Competidor buffer holds (it starts as "Stale").
std::atomic<int> g_response{0};
// Globals because ScreenWithRequest runs as a registered procedure with no arguments: each test
// case sets them before driver.start, and the test reads the results once the screen is gone.
std::string g_screen, g_competitor;
int g_request = 0;
std::int64_t g_event = 0;
// Rebuilds what a list does before it runs its screen: loads the event, sets the thread's request,
// runs the screen and keeps its answer.
void ScreenWithRequest() {
    // Only ReadUpKumiteScreen4C1 works on KumiteIndividual; any other name falls to KumiteEquipo5.
    auto& table = *data::file_manager(g_screen == "ReadUpKumiteScreen4C1" ? TableId::KumiteIndividual : TableId::KumiteEquipo5);
    // Field 0 is the event number and key 0 is looked up by it, so the record buffer holds event
    // g_event when the screen opens.
    table.record().set_integer(0, g_event);
    table.get_by_key(0);
    auto& competitor = data::file_manager(TableId::Competidor)->record();
    // A marker: if the screen never fetches a competitor the buffer still reads "Stale"; if it
    // fetches one that does not exist, as for event 13, it reads "".
    competitor.set_text("CM:NOMBRECOM", "Stale");
    // The screen reads the request from the thread, so it must be set before run_procedure.
    ThreadRequest() = static_cast<std::uint8_t>(g_request);
    // run_procedure returns only when the screen closes, so g_response holds the answer given on
    // OK or on the close box.
    g_response = run_procedure(g_screen);
    // Read after the screen has run; trailing blanks are cut so "Kenji" compares without the
    // field's padding.
    g_competitor = competitor.get_text("CM:NOMBRECOM");
    while (!g_competitor.empty() && g_competitor.back() == ' ') g_competitor.pop_back();
}
// Registers ScreenWithRequest under the name that the EachRequestGivesItsTitleAndAnswer test
// starts through the driver.
ProcedureRegistration screen_with_request("NextUpScreenWithRequest", &ScreenWithRequest);

class NextUp : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Turns off any active fuzzy search on each list, so every test starts with rows in their
        // tab's order and with no query.
        for (const Kind& k : kKinds) live::fuzzy_search_active(k.list) = false;
        // Cleared so an answer left by an earlier test cannot pass for this one's.
        g_response = 0;
    }

    // Adds an event with these fields ("Field" without its prefix); returns its number.
    std::int64_t add(const Kind& k, const std::map<std::string, std::string>& values) {
        // prepare_new_record, set_text for each field, then insert; each step is checked so a
        // misspelt field name fails the test with that name.
        auto& t = *data::file_manager(k.table);
        EXPECT_TRUE(t.prepare_new_record());
        // Field names here are given without their prefix; "Queue" becomes "KE24:Queue" for the
        // first kind.
        for (const auto& [f, v] : values) EXPECT_TRUE(t.record().set_text(std::string(k.prefix) + ":" + f, v)) << f;
        EXPECT_TRUE(t.insert());
        // After insert, field 0 holds the number the table gave the event; in an empty table the
        // first two events are 1 and 2.
        return t.record().get_integer(0);
    }
    std::string stored(const Kind& k, std::int64_t number, const std::string& field) {
        auto& t = *data::file_manager(k.table);
        t.record().set_integer(0, number);
        if (!t.get_by_key(0)) return "<none>";
        std::string s = t.record().get_text(std::string(k.prefix) + ":" + field);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // The highest event number stands for the count of events, which holds while numbers run from
    // 1 with no gaps.
    std::int64_t events(const Kind& k) { return data::file_manager(k.table)->highest_value(0); }
    std::vector<ListRow> rows(Window& w) { return driver.control(w, "?BROWSE:1").rows; }
    std::vector<std::string> column(Window& w, int c) {
        std::vector<std::string> out;
        // c is 1-based as the columns are shown: column 1 is the score and column 2 the event
        // number.
        for (const ListRow& r : rows(w)) out.push_back(r.cells.at(static_cast<std::size_t>(c - 1)).text);
        return out;
    }
    std::string text(Window& w, const Kind& k, const char* field) {
        return driver.control(w, "?" + std::string(k.prefix) + ":" + field).text;
    }
    // Opens a list and one of its rows in its screen through a button or a double click.
    Window& open_screen(const Kind& k, int row, const char* button = nullptr) {
        // The list is left open; the tests that call this close only the screen, or the list
        // afterwards.
        driver.start(k.list);
        Window& list = driver.expect_window(k.list);
        if (button) {
            // Highlights the row first so the button acts on it; a double click both highlights
            // and opens.
            driver.choose(list, "?BROWSE:1", row);
            driver.press(list, button);
        } else {
            driver.double_click(list, "?BROWSE:1", row);
        }
        return driver.expect_window(k.screen);
    }

    // Declared before driver, so it is built first and destroyed last.
    testing::TempFolder folder;
    TestDriver driver;
};

TEST_F(NextUp, EachListShowsItsEventsWithTheScoreFirstAndItsOwnControls) {
    struct Case {
        const Kind& kind;
        const char* title;
        std::size_t cells;
        std::size_t tabs;
        const char* tab1;
        const char* header;  // one of its own headers, with its tip
        bool own_button;     // "?BUTTONNORECORDS" and the fixed prompt
    } cases[] = {
        {kKinds[0], "Kumite competition of 4 competitors", 8, 8, "&1) Individual Kumite ID",
         "~Individual Kumite ID~{Individual Kumite ID}", true},
        {kKinds[1], "4 Team Kumite Competition", 11, 7, "&1) Team Event ID", "~ Category~{Categoría}", false},
        {kKinds[2], "4 Team Kumite Competition", 11, 7, "&1) Team Event ID", "~Event Director~{Nombre Director Evento}", false},
    };
    // Only the first two kinds get events; the third reads the same table as the second and so
    // shows the same two events.
    for (const Kind* k : {&kKinds[0], &kKinds[1]}) {
        add(*k, {{"Queue", "1"}, {"Categoria", "Tigers"}});
        add(*k, {{"Queue", "4"}, {"Categoria", "Cranes"}});
    }
    // Event 1 gets a team name written by the scoring process, not through add.
    ASSERT_EQ(scoring({"set", "KumiteEquipo5", "1", "NombreDeEquipoE1R1A=Tigers"}), 0);
    ASSERT_EQ(scoring({"create"}), 0);
    ASSERT_EQ(scoring({"set", "Equipos", "2", "Entrenado=Sensei Mori"}), 0);  // event 2's team; event 1 has none
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind.list);
        const bool team = c.kind.table == TableId::KumiteEquipo5;
        driver.start(c.kind.list);
        Window& w = driver.expect_window(c.kind.list);
        EXPECT_EQ(w.title(), c.title);
        EXPECT_EQ(w.kind(), WindowKind::MdiChild);
        EXPECT_EQ(w.timer(), 0);
        const ControlState list = driver.control(w, "?BROWSE:1");
        // rfind at position 0 tests for a prefix: each list's format starts with the score column.
        EXPECT_EQ(list.format.rfind("48C(2)|M~Match Result~", 0), 0u);
        EXPECT_NE(list.format.find(c.header), std::string::npos);
        ASSERT_EQ(list.rows.size(), 2u);
        EXPECT_EQ(list.rows[0].cells.size(), c.cells);
        EXPECT_EQ(column(w, 1), (std::vector<std::string>{"100", "100"}));  // no query: every row scores 100
        // Events 1 then 2 were added, so the first tab orders by number, highest first.
        EXPECT_EQ(column(w, 2), (std::vector<std::string>{"2", "1"}));      // the newest event first
        if (team) {
            EXPECT_EQ(column(w, 5), (std::vector<std::string>{"Sensei Mori", ""}));  // "Coach Name": each row's own team
        }
        EXPECT_EQ(driver.control(w, "?TAB1").text, c.tab1);
        // Exactly c.tabs tabs: the last one exists and the next number does not.
        EXPECT_NE(w.number_of("?TAB" + std::to_string(c.tabs)), 0);
        EXPECT_EQ(w.number_of("?TAB" + std::to_string(c.tabs + 1)), 0);
        EXPECT_FALSE(driver.control(w, "?VIEW:3").hidden);
        // Only viewing is offered by a button; insert, change and delete stay hidden.
        for (const char* hidden : {"?INSERT:4", "?CHANGE:4", "?DELETE:4"}) EXPECT_TRUE(driver.control(w, hidden).hidden) << hidden;
        EXPECT_EQ(w.number_of("?BUTTONNORECORDS") != 0, c.own_button);
        EXPECT_EQ(w.number_of("?PROMPT1") != 0, c.own_button);
        // The queue status and the team names follow the highlighted row.
        const std::string queue = std::string("?") + c.kind.prefix + ":QUEUE";
        EXPECT_TRUE(driver.control(w, queue).disabled);
        // The first row is event 2, added with Queue "4"; choosing row 2 (event 1, Queue "1")
        // changes the shown value.
        EXPECT_EQ(driver.control(w, queue).selected, 4);
        driver.choose(w, "?BROWSE:1", 2);
        EXPECT_EQ(driver.control(w, queue).selected, 1);
        if (team) {
            // Row 2 is event 1, the one given the team name Tigers.
            EXPECT_EQ(driver.control(w, "?KE212:NOMBREDEEQUIPOE1R1A").text, "Tigers");
        }
        if (c.own_button) {
            EXPECT_EQ(driver.control(w, "?PROMPT1").text, "To create a competition of 4 competitors, Press (+Insert )");
        }
        driver.close(w);
    }
}

TEST(NextUpColours, TheEventsSizeColoursTheRowOtherSizesKeepTheDefaults) {
    struct Case {
        bool team;
        std::int64_t size;
        Colour back;
    } cases[] = {{false, 4, 0xC0E0FF},       {false, 8, 0xC0FFFF},      {false, 16, 0xFFC0FF}, {false, 3, kDefaultColour},
                 {false, 0, kDefaultColour}, {true, 3, 0xFFFFC0},       {true, 4, 0xFFC0C0},   {true, 8, kDefaultColour},
                 {true, 0, kDefaultColour},  {true, -4, kDefaultColour}};
    // Individual events colour sizes 4, 8 and 16, team events 3 and 4; any other size, zero and
    // negatives included, gives kDefaultColour.
    for (const Case& c : cases) EXPECT_EQ(event_size_colour(c.team, c.size), c.back) << c.team << " " << c.size;
}

TEST_F(NextUp, EveryCellButTheScoreTakesTheSizeColourAsItsNormalBackground) {
    const struct {
        const Kind& kind;
        const char* field;
        std::vector<const char*> sizes;  // in the order the events are added
        std::vector<Colour> shown;       // newest first
    } cases[] = {
        {kKinds[0], "KeyDe4816", {"4", "8", "16", "0"}, {kDefaultColour, 0xFFC0FF, 0xC0FFFF, 0xC0E0FF}},
        {kKinds[2], "KEYDE34", {"3", "4", "5"}, {kDefaultColour, 0xFFC0C0, 0xFFFFC0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind.list);
        // Each kind's own size field is used: "KeyDe4816" for the individual list, "KEYDE34" for
        // the team list.
        for (const char* s : c.sizes) add(c.kind, {{c.field, s}});
        driver.start(c.kind.list);
        Window& w = driver.expect_window(c.kind.list);
        const std::vector<ListRow> r = rows(w);
        ASSERT_EQ(r.size(), c.shown.size());
        for (std::size_t i = 0; i < r.size(); ++i) {
            // The score cell carries only its text, with none of the row's colour.
            EXPECT_EQ(r[i].cells[0], ListCell{.text = "100"});
            // From cell 1 on, every cell of row i has c.shown[i] as its background: the newest
            // individual event, size "0", shows the default, then 16 gives 0xFFC0FF.
            for (std::size_t cell = 1; cell < r[i].cells.size(); ++cell)
                EXPECT_EQ(r[i].cells[cell], (ListCell{.text = r[i].cells[cell].text, .back_colour = c.shown[i]}))
                    << "row " << i << " cell " << cell;
        }
    }
}

TEST_F(NextUp, TheScreenShowsWhatTheScoringSoftwareWritesAtItsNextTickAndNeverClosesItself) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.screen);
        const std::int64_t event = add(k, {{"ReadyCompetitorAka", "Aiko Tanaka"}, {"ReadyCompetitorDojoAka", "Osaka Dojo"}});
        // A double click opens the row in change mode, hence the title with the event's number.
        Window& screen = open_screen(k, 1);
        EXPECT_EQ(screen.title(), "Record Will Be Changed  (" + std::to_string(event) + ")");
        // ReadUpTEAMScreen4 opens inside the frame; the other two screens float.
        EXPECT_EQ(screen.kind(), k.screen == std::string("ReadUpTEAMScreen4") ? WindowKind::MdiChild : WindowKind::Floating);
        EXPECT_EQ(screen.timer(), 1);
        EXPECT_EQ(screen.resize_strategy(), ResizeStrategy::Scale);
        EXPECT_EQ(text(screen, k, "READYCOMPETITORAKA"), "Aiko Tanaka");
        EXPECT_EQ(text(screen, k, "READYCOMPETITORDOJOAKA"), "Osaka Dojo");
        const std::string id = std::to_string(event);
        // The scoring process writes into the same record while the screen is open; the screen
        // shows the change only after its timer fires.
        ASSERT_EQ(scoring({"set", k.table_name, id, "ReadyCompetitorAo=Bruno Silva", "ReadyCompetitorDojoAo=Lisboa Club",
                           "ReadyCompetitorAka=Carla Mendez"}),
                  0);
        // 10 ms of virtual time is enough for one tick of a screen whose timer is 1.
        driver.advance_ms(10);
        EXPECT_EQ(text(screen, k, "READYCOMPETITORAKA"), "Carla Mendez");
        EXPECT_EQ(text(screen, k, "READYCOMPETITORAO"), "Bruno Silva");
        EXPECT_EQ(text(screen, k, "READYCOMPETITORDOJOAO"), "Lisboa Club");
        // The close flag is not the screen's business.
        ASSERT_EQ(scoring({"set", k.table_name, id, "Cerrar=1"}), 0);
        // Even after 100 ms of ticks with Cerrar set, the screen stays open.
        driver.advance_ms(100);
        EXPECT_NE(driver.window(k.screen), nullptr);
        // What is typed gives way to the record at the next tick; closing asks first (the record
        // changed since it opened), and stores nothing.
        driver.type(screen, std::string("?") + k.prefix + ":READYCOMPETITORAKA", "Someone Else");
        driver.advance_ms(10);
        // The typed text is replaced by the stored record at the next tick.
        EXPECT_EQ(text(screen, k, "READYCOMPETITORAKA"), "Carla Mendez");
        driver.close(screen);
        ASSERT_TRUE(driver.pending_message());
        EXPECT_EQ(driver.pending_message()->title, "Changes will be lost!");
        // Answering Yes closes without storing, so the record keeps what the scoring process
        // wrote, Cerrar included.
        driver.answer_message(ButtonYes);
        EXPECT_EQ(driver.window(k.screen), nullptr);
        EXPECT_EQ(stored(k, event, "ReadyCompetitorAka"), "Carla Mendez");
        EXPECT_EQ(stored(k, event, "Cerrar"), "1");
        // The list stays open under its screen and is closed here so the next kind starts fresh.
        driver.close(driver.expect_window(k.list));
    }
}

TEST_F(NextUp, EveryOpenTeamScreenOnTheEventShowsANewTextAtItsNextTick) {
    add(kKinds[1], {{"ReadyCompetitorAka", "Tigers"}});
    // Opens the same event 1 from the floating-screen list and from the child-screen list.
    Window& floating = open_screen(kKinds[1], 1, "?VIEW:3");
    Window& child = open_screen(kKinds[2], 1, "?VIEW:3");
    // Different owners show these are two separate windows on the one record.
    ASSERT_NE(floating.owner(), child.owner());
    // One write must reach both screens at their next tick.
    ASSERT_EQ(scoring({"set", "KumiteEquipo5", "1", "ReadyCompetitorAka=Dragons"}), 0);
    driver.advance_ms(10);
    EXPECT_EQ(text(floating, kKinds[1], "READYCOMPETITORAKA"), "Dragons");
    EXPECT_EQ(text(child, kKinds[2], "READYCOMPETITORAKA"), "Dragons");
}

// The team screens also fetch the competitor whose number is the event's on every tick, and
// show nothing of it.
TEST_F(NextUp, EachRequestGivesItsTitleAndAnswer) {
    const struct {
        const char* screen;
        int request;
        std::int64_t event;
        const char* title;
        bool read_only;
        const char* ends_with;  // "?OK" (hidden, posted by code) or the close box
        int response;
        const char* competitor;
    } cases[] = {
        {"ReadUpTEAMScreen4", kRequestView, 12, "View Record", true, "close", kResponseCancelled, "Kenji"},
        {"ReadUpKumiteScreen4C1", kRequestView, 12, "View Record", true, "?OK", kResponseCancelled, "Stale"},
        {"ReadUpTEAMScreen41", kRequestChange, 12, "Record Will Be Changed  (12)", false, "?OK", kResponseCompleted, "Kenji"},
        {"ReadUpTEAMScreen41", kRequestChange, 13, "Record Will Be Changed  (13)", false, "close", kResponseCancelled, ""},
        {"ReadUpKumiteScreen4C1", kRequestChange, 12, "Record Will Be Changed  (12)", false, "close", kResponseCancelled, "Stale"},
    };
    ASSERT_EQ(scoring({"create"}), 0);
    // Events 12 and 13 exist in both tables, each with the same ready text.
    for (const char* table : {"KumiteIndividual", "KumiteEquipo5"})
        for (const char* event : {"12", "13"})
            ASSERT_EQ(scoring({"set", table, event, "ReadyCompetitorAka=Aiko Tanaka", "Queue=1"}), 0);
    // Only competitor 12 exists, so the team screens find "Kenji" for event 12 and nothing for
    // event 13.
    ASSERT_EQ(scoring({"set", "Competidor", "12", "NOMBRECOM=Kenji"}), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.request) + " " + std::to_string(c.event));
        g_screen = c.screen;
        g_request = c.request;
        g_event = c.event;
        g_response = 0;
        driver.start("NextUpScreenWithRequest");
        Window& w = driver.expect_window(c.screen);
        EXPECT_EQ(w.title(), c.title);
        // kKinds[1] serves both team screens, since they share a table and prefix.
        const Kind& k = g_screen == "ReadUpKumiteScreen4C1" ? kKinds[0] : kKinds[1];
        for (const char* f : {"READYCOMPETITORAKA", "READYCOMPETITORDOJOAKA", "READYCOMPETITORAO", "READYCOMPETITORDOJOAO"})
            EXPECT_EQ(driver.control(w, std::string("?") + k.prefix + ":" + f).read_only, c.read_only) << f;
        EXPECT_EQ(text(w, k, "READYCOMPETITORAKA"), "Aiko Tanaka");
        // Lets the screen tick, so the team screens fetch the competitor before closing.
        driver.advance_ms(30);
        // Only "?OK" with a change request answers kResponseCompleted; the close box and a view
        // request answer kResponseCancelled.
        if (c.ends_with == std::string("?OK")) driver.press(w, "?OK");
        else driver.close(w);
        EXPECT_EQ(driver.window(c.screen), nullptr);
        EXPECT_EQ(g_response, c.response);
        EXPECT_EQ(g_competitor, c.competitor);
        // Even the completed change leaves the stored text as it was.
        EXPECT_EQ(stored(k, c.event, "ReadyCompetitorAka"), "Aiko Tanaka");
    }
}

TEST_F(NextUp, DeleteOnEveryListIsRefusedAndTheRecordStays) {
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.list);
        const std::int64_t event = add(k, {{"ReadyCompetitorAka", "Aiko Tanaka"}});
        driver.start(k.list);
        Window& list = driver.expect_window(k.list);
        driver.press(list, "?DELETE:4");
        ASSERT_TRUE(driver.pending_message());
        EXPECT_EQ(driver.pending_message()->title, "Invalid Request");
        EXPECT_EQ(driver.pending_message()->text, "This form cannot be used to delete a record");
        driver.answer_message(ButtonOk);
        // The refused delete opens no screen.
        EXPECT_EQ(driver.window(k.screen), nullptr);
        EXPECT_EQ(stored(k, event, "ReadyCompetitorAka"), "Aiko Tanaka");
        // Every event is still listed after the refusal.
        EXPECT_EQ(rows(list).size(), static_cast<std::size_t>(events(k)));
        driver.close(list);
    }
}

TEST_F(NextUp, AnInsertClosedWithoutOkLeavesNoEventBehind) {
    const Kind& k = kKinds[0];
    // One empty event first, so the screen's new event is number 2.
    add(k, {});
    driver.start(k.list);
    Window& list = driver.expect_window(k.list);
    driver.press(list, "?INSERT:4");  // hidden: only code posts it
    Window& screen = driver.expect_window(k.screen);
    EXPECT_EQ(screen.title(), "Record Will Be Added  (New)");
    EXPECT_EQ(stored(k, 2, "Cerrar"), "0");  // added at once with its defaults
    // Ticks run while the screen is open on the new record.
    driver.advance_ms(20);
    driver.close(screen);
    EXPECT_FALSE(driver.pending_message());
    EXPECT_EQ(driver.window(k.screen), nullptr);
    // Closing without OK removes the record that was added when the screen opened.
    EXPECT_EQ(stored(k, 2, "Cerrar"), "<none>");
    EXPECT_EQ(rows(list).size(), 1u);
}

TEST_F(NextUp, TheButtonForNoRecordsAndItsPopupItemFollowWhetherTheListHasRows) {
    const Kind& k = kKinds[0];
    // Starts from an empty table, so the list opens with no rows.
    ASSERT_EQ(scoring({"create"}), 0);
    driver.start(k.list);
    Window& w = driver.expect_window(k.list);
    EXPECT_TRUE(rows(w).empty());
    EXPECT_TRUE(driver.control(w, "?BUTTONNORECORDS").disabled);
    driver.right_click(w, "?BROWSE:1");
    ASSERT_TRUE(driver.pending(HeadlessEngine::RequestKind::Popup));
    auto popup = driver.pending(HeadlessEngine::RequestKind::Popup)->popup;
    EXPECT_EQ(popup.items, (std::vector<std::string>{"Button"}));
    EXPECT_EQ(popup.disabled, (std::vector<bool>{true}));
    // Written while the list is open; nothing shows until the list is read again.
    ASSERT_EQ(scoring({"set", "KumiteIndividual", "5", "Queue=1"}), 0);
    // The only item is disabled, so choosing it leaves the list empty.
    driver.answer_popup(1);  // a disabled item does nothing
    EXPECT_TRUE(rows(w).empty());
    // The scoring software's event shows once the list is filled again.
    driver.choose(w, "?CURRENTTAB", 2);
    EXPECT_EQ(column(w, 2), (std::vector<std::string>{"5"}));
    EXPECT_FALSE(driver.control(w, "?BUTTONNORECORDS").disabled);
    ASSERT_EQ(scoring({"set", "KumiteIndividual", "6", "Queue=2"}), 0);
    driver.right_click(w, "?BROWSE:1");
    EXPECT_EQ(driver.pending(HeadlessEngine::RequestKind::Popup)->popup.disabled, (std::vector<bool>{false}));
    // Event 6 appears, so the enabled item reads the page again as the button does.
    driver.answer_popup(1);  // as pressing the button: the page is read again
    EXPECT_EQ(column(w, 2).size(), 2u);
    ASSERT_EQ(scoring({"set", "KumiteIndividual", "7", "Queue=2"}), 0);
    // Event 7 appears after the button, so its row count goes from 2 to 3.
    driver.press(w, "?BUTTONNORECORDS");
    EXPECT_EQ(column(w, 2).size(), 3u);
}

TEST_F(NextUp, AQueryScoresEveryRowAtOnceAndSearchOrdersByTheScore) {
    const Kind& k = kKinds[1];
    add(k, {{"NombreDeEquipoE1R1A", "Tigers"}, {"Categoria", "Adult"}});
    add(k, {{"NombreDeEquipoE4R1R", "Dragons"}, {"Categoria", "Cadet"}});
    add(k, {{"NombreDeEquipo2R1R", "Cranes"}, {"Categoria", "Junior"}});
    driver.start(k.list);
    Window& w = driver.expect_window(k.list);
    // Tab 4 orders by category: Adult, Cadet, Junior, the order the events were added.
    driver.choose(w, "?CURRENTTAB", 4);  // by category
    EXPECT_EQ(column(w, 6), (std::vector<std::string>{"Adult", "Cadet", "Junior"}));
    driver.type(w, "?FUZZYQUERY", "dragons");
    // Typing scores the rows but does not reorder them.
    EXPECT_EQ(column(w, 6), (std::vector<std::string>{"Adult", "Cadet", "Junior"}));  // still in the tab's order
    // Row 2 (Cadet) holds Dragons and scores 100; row 1 (Adult) holds no Dragons and scores lower.
    EXPECT_EQ(column(w, 1)[1], "100");
    EXPECT_LT(std::stoi(column(w, 1)[0]), 100);
    // Search sorts by score, putting the Dragons row first.
    driver.press(w, "?FUZZYGO");
    EXPECT_EQ(column(w, 6).front(), "Cadet");
    driver.choose(w, "?CURRENTTAB", 1);  // an active search holds its order
    EXPECT_EQ(column(w, 6).front(), "Cadet");
    driver.press(w, "?FUZZYCLEAR");
    EXPECT_EQ(driver.control(w, "?FUZZYQUERY").text, "");
    // With the query cleared, tab 1's order comes back: newest event first, every score 100.
    EXPECT_EQ(column(w, 2), (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_EQ(column(w, 1), (std::vector<std::string>{"100", "100", "100"}));
}

TEST_F(NextUp, TheTypingLocatorAndTheNavigationButtonsMoveTheHighlight) {
    const Kind& k = kKinds[0];
    for (int i = 0; i < 3; ++i) add(k, {});
    driver.start(k.list);
    Window& w = driver.expect_window(k.list);
    const auto highlighted = [&] {
        const ControlState list = driver.control(w, "?BROWSE:1");
        // selected counts rows from 1, with 0 for none; cell 1 of a row holds the event number.
        return list.selected > 0 ? list.rows.at(static_cast<std::size_t>(list.selected - 1)).cells.at(1).text : "<none>";
    };
    // Typing into the locator highlights event 2.
    driver.type(w, "?KE24:IDNUMERODEEVENTOKINDIVIDUAL", "2");
    EXPECT_EQ(highlighted(), "2");
    EXPECT_EQ(driver.control(w, "?KE24:IDNUMERODEEVENTOKINDIVIDUAL").text, "2");  // what was typed stays
    // The bottom row is the oldest event, since the list shows the newest first.
    driver.press(w, "?BROWSE:BOTTOM");
    EXPECT_EQ(highlighted(), "1");
    driver.press(w, "?BROWSE:TOP");
    EXPECT_EQ(highlighted(), "3");
}

TEST(NextUpMenu, EveryListAndScreenIsRegistered) {
    // Each name in either list must be a registered procedure.
    for (const auto& names : {next_up_lists(), next_up_screens()})
        for (const std::string& n : names) EXPECT_TRUE(procedure_exists(n)) << n;
}

}  // namespace
}  // namespace zrv::flow
