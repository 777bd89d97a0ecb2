// The manual results lists and displays, end to end on real table files, through the headless
// driver and the virtual clock, with the scoring software writing from a process of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <set>

#include "data/dictionary.h"
#include "data/dictionary_table.h"
#include "flow/manual_results.h"
#include "framework/core/app_services.h"
#include "framework/core/procedures.h"
#include "framework/core/thread_context.h"
#include "framework/engine/headless/test_driver.h"
#include "live/live_form.h"
#include "tests/support/scoring_tool.h"
#include "tests/support/screen_test.h"
#include "tests/support/temp_folder.h"

namespace zrv::flow {
namespace {

using data::TableId;

// Runs the scoring tool, which writes the table from a process of its own; every caller asserts a
// result of 0 before the virtual clock is advanced.
int scoring(std::vector<std::string> args) { return zrv::testing::run_scoring_tool(std::move(args)); }

// Filled in by ViewListProcedure when the Kata list returns; the view-mode test reads it only
// after closing the list and expects kResponseCancelled.
std::atomic<int> g_view_list_response{0};
void ViewListProcedure() {
    // The request is set on this thread before the list runs, so the list starts in view mode and
    // its insert button opens no form.
    ThreadRequest() = kRequestView;
    g_view_list_response = run_procedure("BrowseResultadosManualesKata");
}
// Registered under a name of its own so that driver.start can run it like any list.
ProcedureRegistration view_list("ManualResultsListInViewMode", &ViewListProcedure);

// Runs the team display straight away with a request on record 2, as a list would.
std::atomic<int> g_display_request{0};
// Set by DisplayWithRequest when the display returns; TheDisplayAnswersByItsRequest resets it to 0
// before each case, so a value left from an earlier case cannot pass.
std::atomic<int> g_display_response{0};
void DisplayWithRequest() {
    // Setting the key field and reading by key 0 loads record 2 into the shared record buffer, and
    // the display then opens on that record.
    auto& rm = *data::file_manager(TableId::ResultadosManual);
    rm.record().set_integer("RM:IDResultadosM", 2);
    rm.get_by_key(0);
    // The request comes from the atomic int that each case sets, narrowed to the byte the thread
    // request holds.
    ThreadRequest() = static_cast<std::uint8_t>(g_display_request.load());
    g_display_response = run_procedure("PantallaResultadosManualEquipo");
}
ProcedureRegistration display_with_request("ManualResultsDisplayWithRequest", &DisplayWithRequest);

// Fixture over the ResultadosManual table: SetUp adds three records, and the helpers read back
// stored values, the highest record number and list cells for the tests.
class ManualResults : public testing::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const char* names[] = {"Aiko Tanaka", "Bruno Silva", "Carla Mendez"};
        // The three inserts give records 1 to 3; with i = 0, 1, 2 the code letter 'C' - i runs C,
        // B, A and the competition number 30 - 10 i runs 30, 20, 10, so record 3 has the lowest
        // number.
        for (int i = 0; i < 3; ++i) {
            auto& rm = *data::file_manager(TableId::ResultadosManual);
            // A failed ASSERT here returns from SetUp only, and gtest then skips the test body.
            ASSERT_TRUE(rm.prepare_new_record());
            rm.record().set_text("RM:PrimerLugarNombre", names[i]);
            rm.record().set_text("RM:CodigoDeEvento", std::string("EV-") + char('C' - i));
            rm.record().set_integer("RM:NumeroDeCompeticion", 30 - i * 10);
            ASSERT_TRUE(rm.insert());
        }
    }
    // The stored record with that number, read afresh.
    std::string stored(int id, const char* field) {
        // Setting the key and reading by key 0 moves the table's shared record buffer, so a test
        // must not call this while it still needs the buffer's earlier contents.
        auto& rm = *data::file_manager(TableId::ResultadosManual);
        rm.record().set_integer("RM:IDResultadosM", id);
        if (!rm.get_by_key(0)) return "<none>";
        // Trailing spaces are dropped before returning, so the value compares equal to the plain
        // text a test typed or set.
        std::string t = rm.record().get_text(field);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    // The highest value of key 0, not a row count: it equals the number of records only while they
    // are numbered 1 to n with no gaps, which holds for the fixture and the records tests add.
    std::int64_t count() { return data::file_manager(TableId::ResultadosManual)->highest_value(0); }
    // Row and column are 1-based, as the list shows them; at() throws on a row or column past the
    // end instead of reading out of range.
    std::string cell(Window& w, int row, int column) {
        return driver.control(w, "?BROWSE:1").rows.at(row - 1).cells.at(column - 1).text;
    }

    // Members are constructed in declaration order, so the folder exists before the driver and is
    // destroyed after it.
    testing::TempFolder folder;
    TestDriver driver;
};

TEST_F(ManualResults, ListsShowTheNewestFirstWithTheirColumnsAndTabs) {
    struct Case {
        const char* list;
        const char* title;
        int event_column;
        const char* event_header;
    } cases[] = {
        {"BrowseResultadosManualesKata", "Manuel results Kata", 4, "Competitor ID"},
        {"BrowseResultadosManualesEquipos", "Manual results of team competition", 6, "Team ID"},
        {"BrowseResultadosManualesIndividual", "Result individual competition Manuel Kumite", 5, "ID Kata & Kumite Individual"},
    };
    // Each list shows the same three fixture records; only the title and the header of the event
    // column differ, and each list is closed before the next starts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        driver.start(c.list);
        Window& w = driver.expect_window(c.list);
        EXPECT_EQ(w.title(), c.title);
        ControlState list = driver.control(w, "?BROWSE:1");
        ASSERT_EQ(list.rows.size(), 3u) << c.list;
        EXPECT_EQ(list.rows[0].cells.size(), 12u);
        EXPECT_EQ(cell(w, 1, 1), "3");  // descending primary key
        // Record 1, the oldest, is the last row, and column 9 holds the first-place name.
        EXPECT_EQ(cell(w, 3, 9), "Aiko Tanaka");
        // Matching with a tilde on both sides needs the whole header between them, not just a part
        // of it.
        EXPECT_NE(list.format.find(std::string("~") + c.event_header + "~"), std::string::npos);
        driver.close(w);
    }
    driver.start("BrowseResultadosManualesKata");
    Window& w = driver.expect_window("BrowseResultadosManualesKata");
    // Column 4 of the Kata list is the competition number. The fixture gives the lowest number to
    // the newest record, so on both tabs the rows run records 3, 2, 1 with numbers 10, 20, 30.
    EXPECT_EQ(cell(w, 1, 4), "10");
    driver.choose(w, "?CurrentTab", 2);  // by competition number, ascending
    EXPECT_EQ(cell(w, 1, 4), "10");
    EXPECT_EQ(cell(w, 3, 4), "30");
    driver.choose(w, "?CurrentTab", 1);
    EXPECT_EQ(cell(w, 1, 1), "3");
}

TEST_F(ManualResults, RequestsShowTheirCaptionAndViewChangesNothing) {
    driver.start("BrowseResultadosManualesKata");
    Window& list = driver.expect_window("BrowseResultadosManualesKata");
    // Rows are newest first, so row 2 is record 2.
    driver.choose(list, "?BROWSE:1", 2);  // record 2
    driver.press(list, "?CHANGE:4");
    Window& change = driver.expect_window("PantallaResultadosManualKata");
    // The change form's title ends with the record number in parentheses, which the view form's
    // title does not carry.
    EXPECT_EQ(change.title(), "Resultados Manual Kata  (2)");
    EXPECT_EQ(change.status().at(1).text, "Record Will Be Changed");
    EXPECT_EQ(driver.control(change, "?RM:PrimerLugarNombre").text, "Bruno Silva");
    EXPECT_EQ(driver.control(change, "?RM:PrimerLugarNombre").message, "Primer Lugar Nombre");
    // Cancelling a change with nothing typed closes the form with no question asked.
    driver.press(change, "?CANCEL");
    EXPECT_EQ(driver.window("PantallaResultadosManualKata"), nullptr);

    driver.press(list, "?VIEW:3");
    Window& view = driver.expect_window("PantallaResultadosManualKata");
    EXPECT_EQ(view.title(), "Resultados Manual Kata");
    EXPECT_EQ(view.status().at(1).text, "View Record");
    EXPECT_TRUE(driver.control(view, "?RM:PrimerLugarNombre").read_only);
    // OK on a view closes the form and writes nothing: record 2 keeps its first-place name.
    driver.press(view, "?OK");
    EXPECT_EQ(driver.window("PantallaResultadosManualKata"), nullptr);
    EXPECT_EQ(stored(2, "RM:PrimerLugarNombre"), "Bruno Silva");
}

TEST_F(ManualResults, DeleteIsRefusedWithMessage14AndNothingIsDeleted) {
    driver.start("BrowseResultadosManualesEquipos");
    Window& list = driver.expect_window("BrowseResultadosManualesEquipos");
    driver.press(list, "?DELETE:4");
    // The refusal is a pending message raised by the delete button itself, with no display opened
    // first.
    auto m = driver.pending_message();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->title, "Invalid Request");
    EXPECT_EQ(m->text, "This form cannot be used to delete a record");
    EXPECT_EQ(driver.window("PantallaResultadosManualEquipo"), nullptr);  // the display never shows
    driver.answer_message(ButtonOk);
    EXPECT_EQ(driver.window("PantallaResultadosManualEquipo"), nullptr);
    // After the answer, the table still holds all three records and record 3 is unchanged.
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(stored(3, "RM:PrimerLugarNombre"), "Carla Mendez");
}

TEST_F(ManualResults, ACancelledInsertLeavesTheTableAsItWas) {
    driver.start("BrowseResultadosManualesIndividual");
    Window& list = driver.expect_window("BrowseResultadosManualesIndividual");
    // Insert on a list of three records opens the form on record 4.
    driver.press(list, "?INSERT:4");
    Window& form = driver.expect_window("PantallaResultadosManualIndividual");
    EXPECT_EQ(form.title(), "Resultados Manual Competicion Individual  (New)");
    EXPECT_EQ(form.status().at(1).text, "Record Will Be Added");
    // number_of gives 0 for a use the form does not have; the individual display carries the total
    // points but not the PUNTOST field.
    EXPECT_EQ(form.number_of("?RM:PRIMERLUGARPUNTOST"), 0);  // totals only
    EXPECT_EQ(stored(4, "RM:Cerrar"), "0");                  // added at once with its defaults
    driver.type(form, "?RM:PrimerLugarNombre", "Dana Ito");
    driver.press(form, "?CANCEL");
    // Typing into the new record makes cancel ask first; answering yes removes record 4, which the
    // insert had already written.
    ASSERT_TRUE(driver.pending_message());
    EXPECT_EQ(driver.pending_message()->title, "Changes will be lost!");
    driver.answer_message(ButtonYes);
    EXPECT_EQ(driver.window("PantallaResultadosManualIndividual"), nullptr);
    EXPECT_EQ(stored(4, "RM:IDResultadosM"), "<none>");
    EXPECT_EQ(driver.control(list, "?BROWSE:1").rows.size(), 3u);

    // The second insert reuses number 4, and OK keeps that record with the typed name, so the list
    // grows to four rows.
    driver.press(list, "?INSERT:4");
    Window& again = driver.expect_window("PantallaResultadosManualIndividual");
    driver.type(again, "?RM:PrimerLugarNombre", "Dana Ito");
    driver.press(again, "?OK");
    EXPECT_EQ(stored(4, "RM:PrimerLugarNombre"), "Dana Ito");
    EXPECT_EQ(driver.control(list, "?BROWSE:1").rows.size(), 4u);
}

TEST_F(ManualResults, AListInViewModeAnswersCancelledWithoutAddingARecord) {
    driver.start("ManualResultsListInViewMode");
    Window& list = driver.expect_window("BrowseResultadosManualesKata");
    // With the request set to view by ViewListProcedure, insert opens no form and adds no record.
    driver.press(list, "?INSERT:4");
    EXPECT_EQ(driver.window("PantallaResultadosManualKata"), nullptr);
    EXPECT_EQ(count(), 3);
    // The procedure returns only when the list closes, so its response is read after the close.
    driver.close(list);
    EXPECT_EQ(g_view_list_response, kResponseCancelled);
}

TEST_F(ManualResults, TheDisplayFollowsItsRecordAndAsksBeforeLosingAChange) {
    driver.start("BrowseResultadosManualesKata");
    Window& list = driver.expect_window("BrowseResultadosManualesKata");
    driver.double_click(list, "?BROWSE:1", 1);  // record 3, through the change button
    Window& form = driver.expect_window("PantallaResultadosManualKata");
    EXPECT_EQ(form.title(), "Resultados Manual Kata  (3)");
    // The scoring tool changes record 3's first-place name from its own process; one 10 ms step of
    // the virtual clock lets the form's timer read and show it.
    ASSERT_EQ(scoring({"set", "ResultadosManual", "3", "PrimerLugarNombre=Carla M. Mendez"}), 0);
    driver.advance_ms(10);
    EXPECT_EQ(driver.control(form, "?RM:PrimerLugarNombre").text, "Carla M. Mendez");
    // Cancel asks even though the operator typed nothing; the only change on the form is the
    // outside write.
    driver.press(form, "?CANCEL");
    ASSERT_TRUE(driver.pending_message());
    driver.answer_message(ButtonNo);  // keeps the form
    EXPECT_NE(driver.window("PantallaResultadosManualKata"), nullptr);
    driver.press(form, "?CANCEL");
    driver.answer_message(ButtonYes);
    EXPECT_EQ(driver.window("PantallaResultadosManualKata"), nullptr);
    // Cancel closes the form without undoing the outside write: record 3 keeps the scoring tool's
    // name.
    EXPECT_EQ(stored(3, "RM:PrimerLugarNombre"), "Carla M. Mendez");
}

// Numbers another program stored that this program cannot read (out of the field's range, no
// number) show blank in the list and on the display, as the error log says, while a readable
// zero shows 0; a value stored again from outside shows at the next tick.
TEST_F(ManualResults, PointsThatCannotBeReadShowBlank) {
    // Plain SQL stores values the program cannot read into record 3: a total past its range and
    // text in two number fields, with a readable 0 alongside for comparison.
    ASSERT_EQ(testing::run_sqlite3("ResultadosManual.sqlite",
                                   "UPDATE ResultadosManual SET PRIMERLUGARPUNTOSTOTAL = 99999999, PRIMERLUGARPUNTOST = 'many', "
                                   "PRIMERLUGARPUNTOSA = 0, NumeroDeCompeticion = 'ten' WHERE IDResultadosM = 3;"),
              0);
    driver.start("BrowseResultadosManualesKata");
    Window& list = driver.expect_window("BrowseResultadosManualesKata");
    const auto rows = driver.control(list, "?BROWSE:1").rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells.at(3).text, "");  // "Competitor ID" of record 3
    // Record 2, untouched, still shows its competition number 20 in the same column.
    EXPECT_EQ(rows[1].cells.at(3).text, "20");
    driver.double_click(list, "?BROWSE:1", 1);  // record 3
    Window& form = driver.expect_window("PantallaResultadosManualKata");
    // One tick reads the record into the open form.
    driver.advance_ms(10);
    EXPECT_EQ(driver.control(form, "?RM:PRIMERLUGARPUNTOSTOTAL").text, "");
    EXPECT_EQ(driver.control(form, "?RM:PRIMERLUGARPUNTOST").text, "");
    EXPECT_EQ(driver.control(form, "?RM:PRIMERLUGARPUNTOSA").text, "0");
    // Once the scoring tool stores a readable total, the next tick shows it, while the points
    // field holding text stays blank.
    ASSERT_EQ(scoring({"set", "ResultadosManual", "3", "PRIMERLUGARPUNTOSTOTAL=0"}), 0);
    driver.advance_ms(10);
    EXPECT_EQ(driver.control(form, "?RM:PRIMERLUGARPUNTOSTOTAL").text, "0");
    EXPECT_EQ(driver.control(form, "?RM:PRIMERLUGARPUNTOST").text, "");
    driver.press(form, "?CANCEL");
    EXPECT_FALSE(driver.pending_message());
}

// A display reads its record on every tick; ticks that find nothing changed set nothing, and a
// commit from another process shows at the next tick, in the controls it changed and no other.
TEST_F(ManualResults, UnchangedTicksSetNothingAndTheNextCommitShowsAtTheNextTick) {
    driver.start("BrowseResultadosManualesKata");
    Window& list = driver.expect_window("BrowseResultadosManualesKata");
    driver.choose(list, "?BROWSE:1", 2);  // record 2
    driver.press(list, "?VIEW:3");
    Window& view = driver.expect_window("PantallaResultadosManualKata");
    // Maps each control's number to its revision, so comparing two snapshots shows which controls
    // were set between them.
    const auto revisions = [&] {
        std::map<int, std::uint64_t> r;
        for (const ControlState& c : view.controls()) r[c.number] = c.revision;
        return r;
    };
    // The baseline is taken after one tick, so the reads that follow the opening are already part
    // of it.
    driver.advance_ms(10);
    const std::uint64_t settled = view.revision();
    const auto before = revisions();
    // Twenty more ticks, 200 ms of virtual time over an unchanged record, must leave the window's
    // revision where it was.
    for (int tick = 0; tick < 20; ++tick) driver.advance_ms(10);
    EXPECT_EQ(view.revision(), settled);

    // One outside commit changes two fields of record 2.
    ASSERT_EQ(scoring({"set", "ResultadosManual", "2", "PrimerLugarNombre=Dario Rossi", "SegundoLugarNombre=Eva Lind"}), 0);
    driver.advance_ms(10);
    EXPECT_EQ(driver.control(view, "?RM:PrimerLugarNombre").text, "Dario Rossi");
    EXPECT_EQ(driver.control(view, "?RM:SegundoLugarNombre").text, "Eva Lind");
    std::set<std::string> moved;
    // A control counts as moved when its revision differs from the baseline; the expected set
    // holds only the two fields the commit changed.
    for (const auto& [number, revision] : revisions())
        if (before.at(number) != revision) moved.insert(view.control(number).use);
    EXPECT_EQ(moved, (std::set<std::string>{"?RM:PrimerLugarNombre", "?RM:SegundoLugarNombre"}));
    driver.press(view, "?OK");
}

TEST_F(ManualResults, CerrarFromAnotherProcessClosesTheChangeAndInsertFormsWithoutAMessage) {
    driver.start("BrowseResultadosManualesEquipos");
    Window& list = driver.expect_window("BrowseResultadosManualesEquipos");
    // Row 3 of the newest-first list is record 1.
    driver.choose(list, "?BROWSE:1", 3);  // record 1
    driver.press(list, "?CHANGE:4");
    ASSERT_NE(driver.window("PantallaResultadosManualEquipo"), nullptr);
    // Cerrar=1 written from outside closes the open change form at the next tick, and the name
    // written with it is kept.
    ASSERT_EQ(scoring({"set", "ResultadosManual", "1", "PrimerLugarNombre=Aiko T.", "Cerrar=1"}), 0);
    driver.advance_ms(10);
    EXPECT_EQ(driver.window("PantallaResultadosManualEquipo"), nullptr);
    EXPECT_FALSE(driver.pending_message());
    // Any message recorded by the app's error reporter fails the test, with its number and title.
    for (const auto& m : app_error_reporter().history()) ADD_FAILURE() << "message " << m.number << " " << m.title;
    EXPECT_EQ(stored(1, "RM:PrimerLugarNombre"), "Aiko T.");
    EXPECT_EQ(stored(1, "RM:Cerrar"), "1");
    // Record 1 is row 3, and the list shows the outside name without being reopened.
    EXPECT_EQ(cell(list, 3, 9), "Aiko T.");  // the list reads the record again
    // Opened again with Cerrar still 1, it closes at its first tick.
    driver.press(list, "?VIEW:3");
    ASSERT_NE(driver.window("PantallaResultadosManualEquipo"), nullptr);
    driver.advance_ms(10);
    EXPECT_EQ(driver.window("PantallaResultadosManualEquipo"), nullptr);

    // An insert closed from outside keeps the new record as the scoring software left it.
    driver.press(list, "?INSERT:4");
    ASSERT_NE(driver.window("PantallaResultadosManualEquipo"), nullptr);
    // The scoring tool writes to record 4, which the insert had already added, and sets Cerrar on
    // it.
    ASSERT_EQ(scoring({"set", "ResultadosManual", "4", "PrimerLugarNombre=Dana Ito", "Cerrar=1"}), 0);
    driver.advance_ms(10);
    EXPECT_EQ(driver.window("PantallaResultadosManualEquipo"), nullptr);
    EXPECT_FALSE(driver.pending_message());
    for (const auto& m : app_error_reporter().history()) ADD_FAILURE() << "message " << m.number << " " << m.title;
    EXPECT_EQ(stored(4, "RM:PrimerLugarNombre"), "Dana Ito");
    // Closing from outside leaves the inserted record in place, unlike cancel, so the list has
    // four rows.
    EXPECT_EQ(driver.control(list, "?BROWSE:1").rows.size(), 4u);
}

// The operator's typing against another program writing the same record with plain SQL.
class TypingAgainstTheScoringSoftware : public ManualResults {
protected:
    // Opens the individual list and changes record 1, the third row of the newest-first list; each
    // call starts a new list, so a caller that repeats it closes the list between calls.
    Window& open_record_1() {
        driver.start("BrowseResultadosManualesIndividual");
        Window& list = driver.expect_window("BrowseResultadosManualesIndividual");
        driver.choose(list, "?BROWSE:1", 3);  // record 1
        driver.press(list, "?CHANGE:4");
        return driver.expect_window("PantallaResultadosManualIndividual");
    }
    // The assignment text goes into an UPDATE on record 1 as it stands, through the sqlite3 tool
    // rather than the scoring tool; any quoting in it is the caller's.
    void outside(const std::string& set) {
        ASSERT_EQ(testing::run_sqlite3("ResultadosManual.sqlite", "UPDATE ResultadosManual SET " + set + " WHERE IDResultadosM = 1;"),
                  0);
    }
    // The text the control shows now, which may differ from the stored value.
    std::string shown(Window& form, const char* use) { return driver.control(form, use).text; }
};

TEST_F(TypingAgainstTheScoringSoftware, WhatTheOperatorTypedOutlivesTheTicksAndOkStoresIt) {
    Window& form = open_record_1();
    driver.type(form, "?RM:PrimerLugarNombre", "Aiko T. Tanaka");
    // The outside write touches only the second name, a field the operator has not typed in.
    outside("SegundoLugarNombre = 'Dana Ito'");
    // Several 10 ms ticks pass, and none of them overwrites the typed first name.
    driver.advance_ms(50);
    EXPECT_EQ(shown(form, "?RM:PrimerLugarNombre"), "Aiko T. Tanaka");
    EXPECT_EQ(shown(form, "?RM:SegundoLugarNombre"), "Dana Ito");  // every other field follows the table
    // OK stores both, with no conflict message: the typed first name and the second name as the
    // table holds it.
    driver.press(form, "?OK");
    EXPECT_EQ(driver.window("PantallaResultadosManualIndividual"), nullptr);
    EXPECT_FALSE(driver.pending_message());
    EXPECT_EQ(stored(1, "RM:PrimerLugarNombre"), "Aiko T. Tanaka");
    EXPECT_EQ(stored(1, "RM:SegundoLugarNombre"), "Dana Ito");
}

TEST_F(TypingAgainstTheScoringSoftware, AFieldAnotherProgramChangedMeanwhileGivesMessage7AndNothingIsLost) {
    Window& form = open_record_1();
    driver.type(form, "?RM:PrimerLugarNombre", "Aiko T. Tanaka");
    driver.type(form, "?RM:SegundoLugarNombre", "Bruno S.");
    // This outside write changes the first name, which the operator typed in, and the dojo field,
    // which the operator did not touch.
    outside("PrimerLugarNombre = 'Aiko Tanaka-Sato', PRIMERLUGARDOJO = 'Tora'");
    driver.advance_ms(20);
    // The ticks leave the typed text in place even though the table's value changed.
    EXPECT_EQ(shown(form, "?RM:PrimerLugarNombre"), "Aiko T. Tanaka");
    driver.press(form, "?OK");
    // OK finds that a field the operator typed in was changed by the other program, and it refuses
    // with message 7.
    ASSERT_TRUE(driver.pending_message());
    EXPECT_EQ(driver.pending_message()->title, "Record Was Not Updated");
    // While the operator reads it, the scoring software writes at once: with no wait for a lock
    // allowed (a busy timeout of 0), its write goes through only if no transaction is open.
    EXPECT_EQ(testing::run_sqlite3("ResultadosManual.sqlite",
                                   "UPDATE ResultadosManual SET PRIMERLUGARPUNTOST = 9 WHERE IDResultadosM = 1;", nullptr, 0),
              0);
    driver.answer_message(ButtonOk);
    // Nothing was written; the form shows the other program's changes of other fields and the
    // operator's typing in both of the operator's fields, through the ticks.
    ASSERT_NE(driver.window("PantallaResultadosManualIndividual"), nullptr);
    // Neither typed value reached the table: the first name is the outside one, and the second
    // name is still blank because the fixture never set it.
    EXPECT_EQ(stored(1, "RM:PrimerLugarNombre"), "Aiko Tanaka-Sato");
    EXPECT_EQ(stored(1, "RM:SegundoLugarNombre"), "");
    driver.advance_ms(20);
    // After two more ticks the untouched dojo field shows the outside value, while both typed
    // fields keep the operator's text.
    EXPECT_EQ(shown(form, "?RM:PRIMERLUGARDOJO"), "Tora");
    EXPECT_EQ(shown(form, "?RM:PrimerLugarNombre"), "Aiko T. Tanaka");
    EXPECT_EQ(shown(form, "?RM:SegundoLugarNombre"), "Bruno S.");
    // A second OK stores the operator's values over what the operator has now been told of.
    driver.press(form, "?OK");
    // The second OK writes without a message, and the dojo value and the points stored while the
    // message was open are kept.
    EXPECT_FALSE(driver.pending_message());
    EXPECT_EQ(driver.window("PantallaResultadosManualIndividual"), nullptr);
    EXPECT_EQ(stored(1, "RM:PrimerLugarNombre"), "Aiko T. Tanaka");
    EXPECT_EQ(stored(1, "RM:SegundoLugarNombre"), "Bruno S.");
    EXPECT_EQ(stored(1, "RM:PRIMERLUGARDOJO"), "Tora");
    EXPECT_EQ(stored(1, "RM:PRIMERLUGARPUNTOST"), "9");
}

// The operator begins typing into an entry just as a tick shows another program's change of its
// field: what the operator typed over is what the entry showed then, the value the tick read or,
// its redisplay not yet drawn, the one before.
TEST_F(TypingAgainstTheScoringSoftware, TypingBegunOverTheValueBeforeATicksRedisplayMeetsItsChange) {
    const struct {
        const char* name;
        bool drawn;  // the entry showed the tick's value when the typing began
    } cases[] = {{"the new value drawn", true}, {"the old value still drawn", false}};
    const char* entry = "?RM:PrimerLugarNombre";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window& form = open_record_1();
        // The entry's text before the outside write; in the second case it is what the first case
        // stored.
        const std::string before = shown(form, entry);
        // The case's name is written as the new first name, so the tick's value is known in
        // advance.
        outside("PrimerLugarNombre = '" + std::string(c.name) + "'");
        driver.advance_ms(10);  // one tick reads and shows it
        ASSERT_EQ(shown(form, entry), c.name);
        // A Typing event posted straight to the form carries the text the entry held when typing
        // began: the tick's value, or the older one when the redisplay had not been drawn yet.
        Event typing;
        typing.kind = EventKind::Typing;
        typing.control = form.number_of(entry);
        typing.text = c.drawn ? c.name : before;
        form.post(std::move(typing));  // as the engine tells it
        // settle lets the form handle the posted event before the driver types.
        driver.settle();
        const std::string typed = std::string("Over ") + c.name;
        driver.type(form, entry, typed);
        driver.press(form, "?OK");
        // A message follows only when the typing began over the older value, text the table no
        // longer held.
        EXPECT_EQ(driver.pending_message().has_value(), !c.drawn);
        if (!c.drawn) {
            EXPECT_EQ(driver.pending_message()->title, "Record Was Not Updated");
            driver.answer_message(ButtonOk);
            // After the refusal the case leaves through cancel and confirms that the changes will
            // be lost.
            driver.press(form, "?CANCEL");
            driver.answer_message(ButtonYes);  // changes will be lost
        }
        EXPECT_EQ(driver.window("PantallaResultadosManualIndividual"), nullptr);
        // Typing over the drawn value stores the typed text; typing over the old one leaves the
        // outside value in the table.
        EXPECT_EQ(stored(1, "RM:PrimerLugarNombre"), c.drawn ? typed : c.name);
        // The list is closed so that the next case's open_record_1 starts with a single list.
        driver.press(driver.expect_window("BrowseResultadosManualesIndividual"), "?CLOSE");
    }
}

TEST_F(ManualResults, CtrlHPutsBackAFieldFromTheLastCompletedRecord) {
    driver.start("BrowseResultadosManualesKata");
    Window& list = driver.expect_window("BrowseResultadosManualesKata");
    // Record 1 is opened and confirmed unchanged, which makes it the last completed record.
    driver.choose(list, "?BROWSE:1", 3);  // record 1
    driver.press(list, "?CHANGE:4");
    driver.press(driver.expect_window("PantallaResultadosManualKata"), "?OK");
    driver.choose(list, "?BROWSE:1", 2);  // record 2
    driver.press(list, "?CHANGE:4");
    Window& form = driver.expect_window("PantallaResultadosManualKata");
    EXPECT_EQ(driver.control(form, "?RM:PrimerLugarNombre").text, "Bruno Silva");
    // Ctrl+H in the first name's entry puts back record 1's first name, while the second name
    // stays blank.
    driver.key(form, "?RM:PrimerLugarNombre", kCtrlHKey);
    EXPECT_EQ(driver.control(form, "?RM:PrimerLugarNombre").text, "Aiko Tanaka");
    EXPECT_EQ(driver.control(form, "?RM:SegundoLugarNombre").text, "");
}

TEST_F(ManualResults, TwoCopiesShareTheSearchFlagAndALaterCopyFindsItActive) {
    driver.start("BrowseResultadosManualesKata");
    Window& a = driver.expect_window("BrowseResultadosManualesKata");
    driver.start("BrowseResultadosManualesKata");
    Window& b = driver.expect_window("BrowseResultadosManualesKata");
    ASSERT_NE(&a, &b);
    // The two starts give two windows with different owners, yet the two windows share one search
    // flag.
    ASSERT_NE(a.owner(), b.owner());
    // b clears first, so the test begins with no search active.
    driver.press(b, "?FUZZYCLEAR");
    driver.type(a, "?FUZZYQUERY", "bruno");
    driver.press(a, "?FUZZYGO");
    EXPECT_EQ(cell(a, 1, 9), "Bruno Silva");  // best match first
    driver.choose(b, "?CurrentTab", 2);       // b keeps its order while the search is active
    EXPECT_EQ(cell(b, 1, 1), "3");
    // a's own tab change also keeps the search order.
    driver.choose(a, "?CurrentTab", 2);
    EXPECT_EQ(cell(a, 1, 9), "Bruno Silva");
    driver.close(a);
    driver.close(b);
    // A new copy started after both have closed finds the flag still set.
    driver.start("BrowseResultadosManualesKata");
    Window& c = driver.expect_window("BrowseResultadosManualesKata");
    driver.choose(c, "?CurrentTab", 2);
    EXPECT_EQ(cell(c, 1, 1), "3");  // does not follow its tabs yet
    // Clearing empties the query and gives the tab's order back: tab 2 puts competition number 10
    // first.
    driver.press(c, "?FUZZYCLEAR");
    EXPECT_EQ(driver.control(c, "?FUZZYQUERY").text, "");
    EXPECT_EQ(cell(c, 1, 4), "10");  // the tab's order again
}

TEST_F(ManualResults, TabsChooseTheirOrdersAndABlankSearchChangesNothing) {
    // Records 1 to 3: team events 200, 300, 100; individual events 20, 10, 30; codes A, C, B;
    // categories A, B, C; divisions C, A, B.
    const struct {
        int team, individual;
        const char *code, *category, *division;
    } more[] = {{200, 20, "EV-A", "A", "C"}, {300, 10, "EV-C", "B", "A"}, {100, 30, "EV-B", "C", "B"}};
    // The three fixture records get extra fields, so that the tabs give orders that differ from
    // each other.
    auto& rm = *data::file_manager(TableId::ResultadosManual);
    for (int id = 1; id <= 3; ++id) {
        rm.record().set_integer("RM:IDResultadosM", id);
        ASSERT_TRUE(rm.get_by_key(0));
        rm.record().set_integer("RM:IDNumeroDeEventoEquipo", more[id - 1].team);
        rm.record().set_integer("RM:IDNumeroDeEventoKIndividual", more[id - 1].individual);
        rm.record().set_text("RM:CodigoDeEvento", more[id - 1].code);
        rm.record().set_text("RM:Categorias", more[id - 1].category);
        rm.record().set_text("RM:Divisiones", more[id - 1].division);
        ASSERT_TRUE(rm.update());
    }
    using Ids = std::vector<std::string>;
    // Worked from the values above: team events 100 (record 3), 200 (1), 300 (2) give 3, 1, 2;
    // individual events 10, 20, 30 give 2, 1, 3; codes A, B, C give 1, 3, 2; divisions A, B, C
    // give 2, 3, 1.
    const Ids newest{"3", "2", "1"}, by_team{"3", "1", "2"}, by_individual{"2", "1", "3"}, by_code{"1", "3", "2"},
        by_category{"1", "2", "3"}, by_division{"2", "3", "1"};
    const struct {
        const char* list;
        int tab;
        Ids ids;
    } cases[] = {
        {"BrowseResultadosManualesKata", 1, newest},
        {"BrowseResultadosManualesKata", 4, by_category},
        {"BrowseResultadosManualesKata", 3, by_code},
        {"BrowseResultadosManualesKata", 5, by_division},
        {"BrowseResultadosManualesEquipos", 2, by_team},
        {"BrowseResultadosManualesEquipos", 5, by_division},
        // Each tab of the individual list orders by what its label names.
        {"BrowseResultadosManualesIndividual", 1, newest},
        {"BrowseResultadosManualesIndividual", 2, by_individual},
        {"BrowseResultadosManualesIndividual", 3, by_code},
        {"BrowseResultadosManualesIndividual", 4, by_category},
        {"BrowseResultadosManualesIndividual", 5, by_division},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        driver.start(c.list);
        Window& w = driver.expect_window(c.list);
        driver.choose(w, "?CURRENTTAB", c.tab);
        Ids ids;
        // The order is read from column 1, the record number, of all three rows.
        for (int row = 1; row <= 3; ++row) ids.push_back(cell(w, row, 1));
        EXPECT_EQ(ids, c.ids) << c.list << " tab " << c.tab;
        driver.close(w);
    }
    driver.start("BrowseResultadosManualesKata");
    Window& w = driver.expect_window("BrowseResultadosManualesKata");
    driver.choose(w, "?CURRENTTAB", 5);
    driver.press(w, "?FUZZYGO");  // blank: the search does not start
    // The division order is still in effect, so record 2, division A, comes first.
    EXPECT_EQ(cell(w, 1, 1), "2");
    // Tab 4 orders by category A, B, C, which is records 1, 2, 3.
    driver.choose(w, "?CURRENTTAB", 4);
    EXPECT_EQ(cell(w, 1, 1), "1");
    EXPECT_EQ(cell(w, 2, 1), "2");
}

TEST_F(ManualResults, TheDisplaysDifferInTheirTextsSizesAndPoints) {
    const struct {
        const char* display;
        const char* title;
        const char* points[3];  // captions of the first place's points; nullptr: not shown
        const char* second_caption;
        int second_size, name_size;
        const char* name_picture;
    } cases[] = {
        {"PantallaResultadosManualKata",
         "Resultados Manual Kata",
         {"Total:", "Tecnico:", "Atletico:"},
         "Second place:",
         12,
         70,
         "@s45"},
        {"PantallaResultadosManualEquipo",
         "Resultados Manual Evento de Equipo",
         {"Puntos:", "Rondas Ganadas:", "Ganadas:"},
         "&Second place:",
         18,
         75,
         "@s40"},
        {"PantallaResultadosManualIndividual",
         "Resultados Manual Competicion Individual",
         {"Total:", nullptr, nullptr},
         "Second place:",
         12,
         75,
         "@s40"},
    };
    // The field suffixes of the three kinds of points, in the same order as each case's captions.
    const char* const points[3] = {"PUNTOSTOTAL", "PUNTOST", "PUNTOSA"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.display);
        // The layout is read by display name, with no window opened.
        const WindowLayout l = manual_results_display_layout(c.display);
        EXPECT_EQ(l.title, c.title);
        EXPECT_EQ(l.kind, WindowKind::Floating);
        EXPECT_EQ(l.timer, 1);
        // Finds a control by its use, ignoring case, or gives nullptr.
        const auto find = [&](const std::string& use) -> const ControlState* {
            for (const ControlState& s : l.controls)
                if (upper(s.use) == upper(use)) return &s;
            return nullptr;
        };
        // Each of the four places has a points field of a kind exactly when the display has a
        // caption for that kind: all three kinds on Kata and Equipo, only the total on Individual.
        for (const char* place : {"PRIMER", "SEGUNDO", "STERCERO", "TERCERO"})
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(find(std::string("?RM:") + place + "LUGAR" + points[k]) != nullptr, c.points[k] != nullptr)
                    << place << points[k];
        for (int k = 0; k < 3; ++k) {
            const ControlState* caption = find("?PointsCaption1" + std::to_string(k + 1));
            // A missing caption and a nullptr in the case both become "-", so the check also
            // passes when both are absent.
            EXPECT_EQ(caption ? caption->text : "-", c.points[k] ? c.points[k] : "-");
            if (caption) {
                EXPECT_TRUE(caption->bold && caption->underline) << caption->use;
            }
        }
        // The second place's caption differs in text and size between the displays, while the
        // name's font stays Arial Black on all three.
        const ControlState* second = find("?PlaceCaption2");
        ASSERT_TRUE(second);
        EXPECT_EQ(second->text, c.second_caption);
        EXPECT_EQ(second->font_size, c.second_size);
        const ControlState* name = find("?RM:SegundoLugarNombre");
        ASSERT_TRUE(name);
        EXPECT_EQ(name->font_name, "Arial Black");
        EXPECT_EQ(name->font_size, c.name_size);
        EXPECT_FALSE(name->underline || second->underline);
        EXPECT_EQ(name->picture, c.name_picture);
        EXPECT_EQ(name->message, "Segundo Lugar Nombre");
        // Every display has a total for the STERCERO place, with its tip.
        const ControlState* total = find("?RM:STERCEROLUGARPUNTOSTOTAL");
        ASSERT_TRUE(total);
        EXPECT_EQ(total->tip, "S Tercero Lugar Puntos Total");
    }
}

TEST_F(ManualResults, TheDisplayAnswersByItsRequest) {
    enum Action { Ok, Cancel, TypeThenOk, TypeThenCancel };
    const struct {
        int request;
        Action action;
        bool asks;  // message 10 before it closes
        int response;
        const char* stored;
    } cases[] = {
        {kRequestView, Ok, false, kResponseCancelled, "Bruno Silva"},
        {kRequestView, Cancel, false, kResponseCancelled, "Bruno Silva"},
        {kRequestChange, Ok, false, kResponseCompleted, "Bruno Silva"},
        {kRequestChange, Cancel, false, kResponseCancelled, "Bruno Silva"},
        {kRequestChange, TypeThenOk, false, kResponseCompleted, "Bruno S."},
        {kRequestChange, TypeThenCancel, true, kResponseCancelled, "Bruno Silva"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "request " << c.request << " action " << c.action);
        // Record 2's first name is reset before each case, because a TypeThenOk case stores a
        // changed name.
        auto& rm = *data::file_manager(TableId::ResultadosManual);
        rm.record().set_integer("RM:IDResultadosM", 2);
        ASSERT_TRUE(rm.get_by_key(0));
        rm.record().set_text("RM:PrimerLugarNombre", "Bruno Silva");
        ASSERT_TRUE(rm.update());
        g_display_request = c.request;
        g_display_response = 0;
        // The procedure runs the display on record 2 with the case's request.
        driver.start("ManualResultsDisplayWithRequest");
        Window& form = driver.expect_window("PantallaResultadosManualEquipo");
        // Only a view request makes the entry read-only.
        EXPECT_EQ(driver.control(form, "?RM:PrimerLugarNombre").read_only, c.request == kRequestView);
        if (c.action == TypeThenOk || c.action == TypeThenCancel) driver.type(form, "?RM:PrimerLugarNombre", "Bruno S.");
        driver.press(form, c.action == Ok || c.action == TypeThenOk ? "?OK" : "?CANCEL");
        // Only typing and then cancelling asks first; OK after typing writes without a question.
        EXPECT_EQ(driver.pending_message().has_value(), c.asks);
        if (c.asks) driver.answer_message(ButtonYes);
        // settle lets the procedure return and store its response.
        driver.settle();
        EXPECT_EQ(driver.window("PantallaResultadosManualEquipo"), nullptr);
        // A view always answers cancelled, even on OK; a change answers completed on OK whether or
        // not anything was typed.
        EXPECT_EQ(g_display_response, c.response);
        EXPECT_EQ(stored(2, "RM:PrimerLugarNombre"), c.stored);
    }
}

// Each of the three lists and three displays must be found by name among the registered
// procedures.
TEST(ManualResultsProcedures, EveryListAndDisplayIsRegistered) {
    for (const char* list : {"BrowseResultadosManualesKata", "BrowseResultadosManualesIndividual", "BrowseResultadosManualesEquipos"})
        EXPECT_TRUE(procedure_exists(list)) << list;
    for (const char* form : {"PantallaResultadosManualKata", "PantallaResultadosManualEquipo", "PantallaResultadosManualIndividual"})
        EXPECT_TRUE(procedure_exists(form)) << form;
}

}  // namespace
}  // namespace zrv::flow
