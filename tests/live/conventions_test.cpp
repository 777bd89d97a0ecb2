// The live conventions on forms and lists declared here over the ResultadosManual table: close
// variants, the order of the framework's handling, list timer steps, the return of the focus,
// the search order kept across commits of another program.
#include <gtest/gtest.h>

#include <mutex>
#include <random>

#include "data/dictionary.h"
#include "data/dictionary_table.h"
#include "framework/core/app_services.h"
#include "framework/core/procedures.h"
#include "framework/core/thread_context.h"
#include "framework/engine/headless/test_driver.h"
#include "live/list_screen.h"
#include "live/live_form.h"
#include "tests/support/scoring_tool.h"
#include "tests/support/screen_test.h"
#include "tests/support/temp_folder.h"

namespace zrv::live {
namespace {

using data::TableId;

// The probes append what ran to g_trace through trace, under g_mutex; take_trace hands back the
// entries and empties the list under the same lock, so each check sees only what ran since the
// previous take.
std::mutex g_mutex;
std::vector<std::string> g_trace;
void trace(std::string s) {
    std::lock_guard lock(g_mutex);
    g_trace.push_back(std::move(s));
}
std::vector<std::string> take_trace() {
    std::lock_guard lock(g_mutex);
    return std::exchange(g_trace, {});
}

// The probes read these when they are constructed, so a test sets them before it starts a window.
// TearDown restores g_steps, g_order, g_page_rows and g_search, but not g_close or g_handling.
CloseVariant g_close = CloseVariant::CompletedAndClose;
FrameworkHandling g_handling = FrameworkHandling::Last;
std::vector<TimerStep> g_steps;
std::optional<SortOrder> g_order;  // the list's one order; unset: by the primary key
int g_page_rows = 20;
bool g_search = false;  // the list has a search box over the name and the modality
// ProbeList::run_child writes here the last response its child returned, so a test can see how the
// form ended after it has closed.
std::atomic<int> g_response{0};

// The form has a timer, a name entry and OK and Cancel buttons. Advancing the driver's clock by 10
// ms is enough to tick it in these tests.
WindowLayout form_layout() {
    WindowLayout l{.title = "Probe", .timer = 1};
    l.controls = {{.use = "?RM:PrimerLugarNombre", .kind = ControlKind::Entry, .picture = "@s40"},
                  {.use = "?OK", .kind = ControlKind::Button, .action = StandardAction::Ok},
                  {.use = "?CANCEL", .kind = ControlKind::Button, .action = StandardAction::Cancel}};
    return l;
}

// Edits one ResultadosManual record by its key. Each override only adds a trace entry and then
// defers to LiveForm, so the trace shows the order in which refresh, the framework's tick handling
// and new focus ran.
class ProbeForm : public LiveForm {
public:
    ProbeForm()
        : LiveForm("ProbeForm", form_layout(),
                   {.table = TableId::ResultadosManual,
                    .primary_key = "RM:keyIDResultadosM",
                    .key_field = "RM:IDResultadosM",
                    .close = g_close,
                    .handling = g_handling}) {}
    void refresh() override {
        trace("refresh");
        LiveForm::refresh();
    }
    // Only Timer events are traced, so the trace compares the framework's handling of a tick with
    // the refresh of that same tick.
    Flow framework_event(const Event& e) override {
        if (e.kind == EventKind::Timer) trace("framework");
        return LiveForm::framework_event(e);
    }
    Flow on_new_focus(int c) override {
        trace("focus");
        return LiveForm::on_new_focus(c);
    }
};

class ProbeList : public ListScreen {
public:
    ProbeList() : ListScreen("ProbeList", list_layout(), declaration()) {}
    // The navigation buttons and the search controls are added by their use names. The search
    // entry and its two buttons exist only while g_search is set, matching the search box in
    // declaration.
    static WindowLayout list_layout() {
        WindowLayout l{.title = "Probe list"};
        l.controls = {{.use = "?BROWSE:1", .kind = ControlKind::List},
                      {.use = "?Change", .kind = ControlKind::Button, .hidden = true}};
        for (const char* b : {"?BROWSE:TOP", "?BROWSE:PAGEUP:2", "?BROWSE:UP", "?BROWSE:DOWN", "?BROWSE:PAGEDOWN", "?BROWSE:BOTTOM"})
            l.controls.push_back({.use = b, .kind = ControlKind::Button});
        if (g_search) {
            l.controls.push_back({.use = "?FUZZYQUERY", .kind = ControlKind::Entry, .picture = "@s255"});
            for (const char* b : {"?FUZZYGO", "?FUZZYCLEAR"}) l.controls.push_back({.use = b, .kind = ControlKind::Button});
        }
        return l;
    }
    static ListScreenDeclaration declaration() {
        ListScreenDeclaration d;
        d.list.table = TableId::ResultadosManual;
        d.list.format = "40R~Id~@n-10@80L~Name~@s40@";
        d.list.fields = {"RM:IDResultadosM", "RM:PrimerLugarNombre"};
        // Without g_order the list has a single order by the primary key, located on the id.
        d.list.orders = {g_order.value_or(SortOrder{.key = "RM:keyIDResultadosM", .locator = "RM:IDResultadosM"})};
        d.list.page_rows = g_page_rows;
        if (g_search) d.list.search = SearchBox{.query_name = "FuzzyQuery1", .fields = {"RM:PrimerLugarNombre", "RM:Modalidad"}};
        d.form = "ProbeForm";
        // The list gets no timer when there are no steps, so a list without steps never ticks.
        d.timer = g_steps.empty() ? 0 : 50;
        d.timer_steps = g_steps;
        return d;
    }
    Flow framework_event(const Event& e) override {
        if (e.kind == EventKind::Timer) trace("framework");
        return ListScreen::framework_event(e);
    }
    void timer_display() override {
        trace("display");
        ListScreen::timer_display();
    }
    // Only forced resets are traced, which are the Reset timer steps; resets without force leave
    // the trace alone.
    void reset(bool force) override {
        if (force) trace("reset");
        ListScreen::reset(force);
    }
    int run_child(int n, int request) override {
        g_response = ListScreen::run_child(n, request);
        return g_response;
    }
};

// Registering the procedures by name lets driver.start("ProbeList") and the list's form name
// "ProbeForm" find them.
void ProbeFormProcedure() { ProbeForm().run(); }
void ProbeListProcedure() { ProbeList().run(); }
ProcedureRegistration r1("ProbeForm", &ProbeFormProcedure);
ProcedureRegistration r2("ProbeList", &ProbeListProcedure);

class Conventions : public testing::ScreenTest {
protected:
    // Inserts the one record every test starts from, named "Aiko". Tests fetch it as id 1. The
    // trace is emptied so the insert leaves no entries behind.
    void SetUp() override {
        ScreenTest::SetUp();
        auto& rm = table();
        ASSERT_TRUE(rm.prepare_new_record());
        rm.record().set_text("RM:PrimerLugarNombre", "Aiko");
        ASSERT_TRUE(rm.insert());
        take_trace();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        g_steps.clear();
        g_order.reset();
        g_page_rows = 20;
        g_search = false;
    }
    data::DictionaryTable& table() { return *data::file_manager(TableId::ResultadosManual); }
    // Writes one field of record 1 straight through the table, outside any form. It fetches by key
    // 0 after setting the id, then updates.
    void store(const char* field, const char* value) {
        table().record().set_integer("RM:IDResultadosM", 1);
        ASSERT_TRUE(table().get_by_key(0));
        table().record().set_text(field, value);
        ASSERT_TRUE(table().update());
    }
    Window& open_form() {
        driver.start("ProbeList");
        driver.double_click(driver.expect_window("ProbeList"), "?BROWSE:1", 1);  // the hidden change button
        return driver.expect_window("ProbeForm");
    }
    testing::TempFolder folder;
    TestDriver driver;
};

TEST_F(Conventions, CloseVariantsOnCerrar) {
    struct Case {
        CloseVariant variant;
        bool closes;
        int response;
        const char* stored;  // the name the operator typed over "Aiko", stored or not
    } cases[] = {
        {CloseVariant::CompletedAndClose, true, kResponseCompleted, "typed"},
        {CloseVariant::CloseOnly, true, kResponseCancelled, "Aiko"},
        {CloseVariant::None, false, 0, "Aiko"},
    };
    // For each case, the name is typed and then Cerrar is set to 1 behind the form's back. Case
    // one closes and stores "typed". Case two closes without storing. Case three stays open, and
    // the test closes it by hand and discards the change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        g_close = c.variant;
        g_response = 0;
        // A previous case leaves Cerrar at 1, so it is cleared first; otherwise the form would
        // close as soon as it opened.
        store("RM:Cerrar", "0");
        store("RM:PrimerLugarNombre", "Aiko");
        Window& form = open_form();
        driver.type(form, "?RM:PrimerLugarNombre", "typed");
        store("RM:Cerrar", "1");
        driver.advance_ms(10);
        EXPECT_EQ(driver.window("ProbeForm") == nullptr, c.closes);
        EXPECT_FALSE(driver.pending_message());  // a remote close never asks
        if (c.closes) EXPECT_EQ(g_response, c.response);
        else {
            driver.close(form);
            driver.answer_message(ButtonYes);  // "Changes will be lost!"
        }
        table().record().set_integer("RM:IDResultadosM", 1);
        table().get_by_key(0);
        std::string name = table().record().get_text("RM:PrimerLugarNombre");
        // The stored text is padded with spaces. For "Aiko    ", find_last_not_of gives 3, and 3 +
        // 1 keeps "Aiko"; an all-space value gives npos + 1, which is 0 and yields "".
        EXPECT_EQ(name.substr(0, name.find_last_not_of(' ') + 1), c.stored);
        driver.close(driver.expect_window("ProbeList"));
    }
}

TEST_F(Conventions, TheFrameworksHandlingRunsFirstOrLast) {
    for (auto [handling, expected] : {std::pair{FrameworkHandling::First, std::vector<std::string>{"framework", "refresh"}},
                                      std::pair{FrameworkHandling::Last, std::vector<std::string>{"refresh", "framework"}}}) {
        g_handling = handling;
        open_form();
        // Drops what opening the form traced, such as its focus, so only the tick's entries are
        // compared.
        take_trace();
        driver.advance_ms(10);
        EXPECT_EQ(take_trace(), expected);
        driver.close(driver.expect_window("ProbeForm"));
        driver.close(driver.expect_window("ProbeList"));
    }
    // Restored here because TearDown leaves g_handling as the last case set it.
    g_handling = FrameworkHandling::Last;
}

TEST_F(Conventions, ListTimerStepsRunInTheirOrder) {
    using S = TimerStep;
    const std::vector<std::vector<S>> cases = {{S::Display, S::Reset, S::Framework},
                                               {S::Framework, S::Reset, S::Display},
                                               {S::Framework, S::Display, S::Reset},
                                               {S::Framework, S::Display}};
    for (const auto& steps : cases) {
        // The case's index comes from its address in the vector; the third case gives "order 2".
        SCOPED_TRACE("order " + std::to_string(&steps - &*std::begin(cases)));
        g_steps = steps;
        driver.start("ProbeList");
        Window& list = driver.expect_window("ProbeList");
        // The name changes after the list has read its rows, so only a rereading step can show it.
        store("RM:PrimerLugarNombre", "Aiko Tanaka");
        take_trace();
        driver.advance_ms(500);
        std::vector<std::string> expected;
        for (S s : steps) expected.push_back(s == S::Display ? "display" : s == S::Reset ? "reset" : "framework");
        EXPECT_EQ(take_trace(), expected);
        // Only a Reset step rereads the rows; without one the list keeps showing "Aiko".
        const bool reads = std::find(steps.begin(), steps.end(), S::Reset) != steps.end();
        EXPECT_EQ(driver.control(list, "?BROWSE:1").rows.at(0).cells.at(1).text, reads ? "Aiko Tanaka" : "Aiko");
        driver.close(list);
        // Restores the name so the next case starts from "Aiko".
        store("RM:PrimerLugarNombre", "Aiko");
    }
}

TEST_F(Conventions, TheFocusComingBackIsNotANewSelection) {
    Window& form = open_form();
    take_trace();
    // Entering the same control three times counts as one new focus, since the focus never left
    // it.
    for (int i = 0; i < 3; ++i) driver.enter(form, "?RM:PrimerLugarNombre");
    EXPECT_EQ(take_trace(), std::vector<std::string>{"focus"});
    driver.enter(form, "?OK");
    driver.enter(form, "?RM:PrimerLugarNombre");
    // Moving to OK and back again gives two focus entries, one for each move.
    EXPECT_EQ(take_trace().size(), 2u);
}

TEST_F(Conventions, NavigationButtonsAndKeysScrollTheWholeOrder) {
    // Adds 44 records to the fixture's one, so 45 rows span more than two pages of 20.
    for (int i = 2; i <= 45; ++i) {
        ASSERT_TRUE(table().prepare_new_record());
        ASSERT_TRUE(table().insert());
    }
    driver.start("ProbeList");
    Window& list = driver.expect_window("ProbeList");
    struct Step {
        const char* button;  // or a key on the list
        int key;
        int first, selected;  // places in the order (newest first) of the page's first row and the highlighted one
    };
    // Each page move shifts by 20 rows. PAGEDOWN from places 1 and 2 goes to 21 and 22. End shows
    // places 26 to 45, because 45 - 20 + 1 = 26, with 45 highlighted.
    const Step steps[] = {
        {nullptr, kDownKey, 1, 2},     {"?BROWSE:PAGEDOWN", 0, 21, 22}, {nullptr, kEndKey, 26, 45},
        {nullptr, kDownKey, 26, 45},  // nothing after the last
        {nullptr, kUpKey, 26, 44},     {"?BROWSE:PAGEUP:2", 0, 6, 24},  {"?BROWSE:UP", 0, 6, 23},
        {nullptr, kHomeKey, 1, 1},     {nullptr, kUpKey, 1, 1},  // nothing before the first
        {"?BROWSE:BOTTOM", 0, 26, 45}, {nullptr, kPageUpKey, 6, 25},    {"?BROWSE:TOP", 0, 1, 1},
        {"?BROWSE:DOWN", 0, 1, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.button ? s.button : std::to_string(s.key));
        if (s.button) driver.press(list, s.button);
        else driver.key(list, "?BROWSE:1", s.key);
        const ControlState c = driver.control(list, "?BROWSE:1");
        ASSERT_EQ(c.rows.size(), 20u);
        ASSERT_GE(c.selected, 1);
        // Ids run newest first, so a row's place is 46 minus its id: id 45 is place 1 and id 1 is
        // place 45.
        const auto place = [](const ListRow& row) { return 46 - std::stoi(row.cells.at(0).text); };
        EXPECT_EQ(place(c.rows.front()), s.first);
        EXPECT_EQ(place(c.rows.at(static_cast<std::size_t>(c.selected) - 1)), s.selected);
    }
}

TEST_F(Conventions, AFurtherFieldOrdersRecordsWithEqualKeys) {
    // Records 2 to 6 after the fixture's record 1 (no modality): modality, name. Keys compare
    // without regard to case, so "a" and "A" are equal.
    const std::pair<const char*, const char*> added[] = {{"B", "Cho"}, {"a", "Zed"}, {"B", "Abe"}, {"A", "Bea"}, {"b", "Bo"}};
    // Record 3 ("a") ties with record 5 ("A"), and records 2, 4 and 6 ("B", "B", "b") tie with
    // each other.
    for (const auto& [modality, name] : added) {
        ASSERT_TRUE(table().prepare_new_record());
        table().record().set_text("RM:Modalidad", modality);
        table().record().set_text("RM:PrimerLugarNombre", name);
        ASSERT_TRUE(table().insert());
    }
    struct Case {
        const char* then_by;
        std::vector<int> first_page, last_page;  // record ids, pages of 4 rows
    } cases[] = {
        {"", {1, 3, 5, 2}, {5, 2, 4, 6}},                      // ties in the order they were added
        {"RM:PrimerLugarNombre", {1, 5, 3, 4}, {3, 4, 6, 2}},  // ties by name
    };
    // With four rows per page, six records need two pages, so BOTTOM shows a different page than
    // the first.
    g_page_rows = 4;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.then_by);
        g_order = SortOrder{.key = "RM:keyModalidad", .then_by = c.then_by};
        driver.start("ProbeList");
        Window& list = driver.expect_window("ProbeList");
        const auto ids = [&] {
            std::vector<int> shown;
            for (const ListRow& r : driver.control(list, "?BROWSE:1").rows) shown.push_back(std::stoi(r.cells.at(0).text));
            return shown;
        };
        EXPECT_EQ(ids(), c.first_page);
        driver.press(list, "?BROWSE:BOTTOM");
        EXPECT_EQ(ids(), c.last_page);
        driver.close(list);
        // The list must be gone before the next case, so that expect_window finds the list built
        // with the new order.
        ASSERT_EQ(driver.window("ProbeList"), nullptr);
    }
}

// A search-ordered list that stays open while another program commits, one commit before each
// tick, shows the rows in the order a copy opened afterwards finds by scoring every row: names
// and modalities changed (many rows score alike), other fields changed, rows added and deleted,
// and keys changed, which order rows of equal score.
TEST_F(Conventions, TheSearchOrderAfterCommitsIsTheOrderOfScoringEveryRow) {
    const char* const names[] = {"Aiko Tanaka", "Aiko", "Tanaka Aiko", "Akio Tanak", "Bruno", ""};
    const char* const modalities[] = {"", "Tanaka", "Kata"};
    // A fixed seed makes every run produce the same records and commits.
    std::mt19937 random(36);
    const auto pick = [&](const auto& from) { return std::string(from[random() % std::size(from)]); };
    // Mirrors the ids each commit leaves, so the fresh list's row count can be checked against it.
    std::vector<int> ids = {1};  // the fixture's record
    for (int id = 2; id <= 40; ++id) {
        ASSERT_TRUE(table().prepare_new_record());
        table().record().set_text("RM:PrimerLugarNombre", pick(names));
        table().record().set_text("RM:Modalidad", pick(modalities));
        ASSERT_TRUE(table().insert());
        ids.push_back(id);
    }
    // New ids for inserts and key changes start past the fixture's 40 and are never reused.
    int next_id = 41;
    g_search = true;
    g_page_rows = 100;  // the whole order on the page
    // Each tick only rereads, so the kept list's order comes from its timer alone.
    g_steps = {TimerStep::Reset};
    const auto shown = [&](Window& w) {
        std::vector<std::pair<std::string, std::string>> rows;
        for (const ListRow& r : driver.control(w, "?BROWSE:1").rows) rows.emplace_back(r.cells.at(0).text, r.cells.at(1).text);
        return rows;
    };
    const auto search = [&](Window& w) {
        driver.type(w, "?FUZZYQUERY", "aiko tanaka");
        driver.press(w, "?FUZZYGO");
    };
    driver.start("ProbeList");
    Window& kept = driver.expect_window("ProbeList");
    // The kept list is searched once and then stays open through every round.
    search(kept);
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::string sql;
        // Each round runs one to three changes in one transaction. Each change picks from the ids
        // as they stand after the round's earlier changes.
        for (int op = 0, ops = 1 + static_cast<int>(random() % 3); op < ops; ++op) {
            const std::size_t at = random() % ids.size();
            const std::string id = std::to_string(ids[at]), where = " WHERE IDResultadosM = " + id + ";";
            switch (random() % 6) {
                case 0:
                    sql += "UPDATE ResultadosManual SET PrimerLugarNombre = '" + pick(names) + "'" + where;
                    break;
                case 1:
                    sql += "UPDATE ResultadosManual SET Modalidad = '" + pick(modalities) + "'" + where;
                    break;
                case 2:
                    // This column is neither listed nor searched, so it changes a row without
                    // changing its score.
                    sql += "UPDATE ResultadosManual SET SegundoLugarNombre = 'Round " + std::to_string(round) + "'" + where;
                    break;
                case 3:
                    sql += "INSERT INTO ResultadosManual (IDResultadosM, PrimerLugarNombre, Modalidad) VALUES (" +
                           std::to_string(next_id) + ", '" + pick(names) + "', '" + pick(modalities) + "');";
                    ids.push_back(next_id++);
                    break;
                case 4:
                    // A delete is skipped while fewer than ten rows remain, leaving the round with
                    // fewer changes.
                    if (ids.size() < 10) break;
                    sql += "DELETE FROM ResultadosManual" + where;
                    ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(at));
                    break;
                default:
                    // Changing the key moves the row among rows of equal score.
                    sql += "UPDATE ResultadosManual SET IDResultadosM = " + std::to_string(next_id) + where;
                    ids[at] = next_id++;
                    break;
            }
        }
        // The sqlite3 client is a process of its own, so the commit comes from outside this
        // program; the SQL is printed if it fails.
        ASSERT_EQ(testing::run_sqlite3("ResultadosManual.sqlite", "BEGIN;" + sql + "COMMIT;"), 0) << sql;
        // 500 ms lets the kept list's 50 ms timer tick, so it rereads before the comparison.
        driver.advance_ms(500);
        driver.start("ProbeList");
        // The new copy is the last window opened, and it must not be the kept one.
        Window& fresh = *driver.windows().back();
        ASSERT_NE(&fresh, &kept);
        search(fresh);
        const auto expected = shown(fresh);
        // The page holds every row, so the fresh list's count must equal the ids that remain.
        EXPECT_EQ(expected.size(), ids.size());
        EXPECT_EQ(shown(kept), expected) << sql;
        driver.close(fresh);
    }
    // Clears the search before closing the kept list.
    driver.press(kept, "?FUZZYCLEAR");
    driver.close(kept);
}

}  // namespace
}  // namespace zrv::live
