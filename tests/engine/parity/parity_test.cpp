// The scenarios that matter, played once on the headless engine and once on the Qt engine with
// real input: look-ups on entering, the focus after a failed look-up, Ctrl+H, locators, request
// texts and status messages, insert / change / cancel / OK with timer ticks between the keys,
// message boxes and the windows they block, a remote close. Real table files, a virtual clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "data/dictionary.h"
#include "data/dictionary_table.h"
#include "framework/core/engine.h"
#include "framework/core/thread_context.h"
#include "tests/engine/parity/operator.h"
#include "tests/support/scoring_tool.h"
#include "tests/support/screen_test.h"
#include "tests/support/temp_folder.h"

namespace zrv::testing {
namespace {

using data::TableId;
using Values = std::map<std::string, std::string>;

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

class Parity : public ScreenTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        op = std::string(GetParam()) == "qt" ? make_qt_operator() : make_headless_operator();
    }
    void TearDown() override {
        op.reset();
        ScreenTest::TearDown();
    }

    static data::DictionaryTable& table(TableId id) { return *data::file_manager(id); }
    std::int64_t add(TableId id, const Values& values) {
        auto& t = table(id);
        EXPECT_TRUE(t.prepare_new_record());
        for (const auto& [f, v] : values) EXPECT_TRUE(t.record().set_text(f, v)) << f;
        EXPECT_TRUE(t.insert());
        return t.record().get_integer(0);
    }
    // A record that is its table's only one, as its list shows it.
    std::int64_t only(TableId id, const Values& values) {
        if (table(id).highest_value(0) > 0) {
            EXPECT_EQ(run_sqlite3(file_of(id), "DELETE FROM " + table(id).layout().name + ";"), 0);
        }
        return add(id, values);
    }
    static std::string file_of(TableId id) { return table(id).layout().stored_name + ".sqlite"; }
    static std::string column(const std::string& field) { return field.substr(field.find(':') + 1); }
    // The other program (the sqlite3 client) sets columns of a record: "A = 'x', B = 1".
    int write(TableId id, std::int64_t number, const std::string& set) {
        const store::TableLayout& layout = table(id).layout();
        return run_sqlite3(file_of(id), "UPDATE " + layout.name + " SET " + set + " WHERE " + column(layout.fields[0].name) + " = " +
                                            std::to_string(number) + ";");
    }
    std::string stored(TableId id, std::int64_t number, const std::string& field) {
        auto& t = table(id);
        t.record().set_integer(0, number);
        return t.get_by_key(0) ? trimmed(t.record().get_text(field)) : "<none>";
    }
    Window& expect(std::string_view name) {
        Window* w = op->window(name);
        if (!w) throw std::runtime_error("no window " + std::string(name));
        return *w;
    }
    // A list's form for its highlighted row or a new record.
    Window& open(const char* list, int row, const char* button, const char* form) {
        op->start(list);
        Window& l = expect(list);
        if (row) op->click_row(l, "?BROWSE:1", row);
        op->click(l, button);
        return expect(form);
    }
    std::string message_text() {
        auto m = op->message();
        return m ? m->text : "";
    }
    // The cells of a list's highlighted row, joined.
    std::string highlighted(Window& w, int columns) {
        std::string all;
        for (int c = 1; c <= columns; ++c) all += op->cell(w, "?BROWSE:1", op->selected_row(w, "?BROWSE:1"), c) + "|";
        return all;
    }

    TempFolder folder;
    std::unique_ptr<Operator> op;
};

// Every scenario runs on both engines.
std::string engine_name(const ::testing::TestParamInfo<const char*>& info) { return info.param; }
#define ZRV_ON_BOTH_ENGINES(Suite) INSTANTIATE_TEST_SUITE_P(Engines, Suite, ::testing::Values("headless", "qt"), engine_name)

ZRV_ON_BOTH_ENGINES(Parity);

// --- the team sheet: look-ups on entering and on leaving ---------------------------------------

class TeamSheetParity : public Parity {
protected:
    void SetUp() override {
        Parity::SetUp();
        add(TableId::Competidor, {{"CM:FullNameC", "Aiko Tanaka"}, {"CM:DojoName", "Shotokan Norte"}});
        event_ = add(TableId::KumiteEquipo5, {{"KE212:CodigoDeEvento", "TEAM-1"},
                                              {"KE212:NOMBRECOMPETIDOR1E1R1A", "Aiko Tanaka"},
                                              {"KE212:NOMBRECOMPETIDOR1E2R1R", "Aiko Tanaka"}});
    }
    Window& sheet() { return open("BrowseEquipo5", 1, "?CHANGE:4", "UpdateEquipo5"); }
    std::int64_t event_ = 0;
};

ZRV_ON_BOTH_ENGINES(TeamSheetParity);

// A look-up runs only for an entry the operator changed: entering an empty name runs none, nor
// does moving to the next tab, whose first entry takes the focus; the dojo the scoring software
// wrote beside an empty tie-break name stays.
TEST_P(TeamSheetParity, EnteringAnEntryOrAnotherTabLooksNothingUp) {
    ASSERT_EQ(run_scoring_tool({"set", "KumiteEquipo5", std::to_string(event_), "NOMBRECOMPETIDORDOJODE3R1A=Dojo Tres"}), 0);
    Window& w = sheet();
    op->click(w, "?KE212:NOMBRECOMPETIDOR2E1R1A");  // empty: it would not be found
    EXPECT_FALSE(op->message());
    EXPECT_EQ(op->focused(w), "?KE212:NOMBRECOMPETIDOR2E1R1A");
    op->click_tab(w, "?CurrentTab", 2);
    op->advance_ms(50);
    EXPECT_FALSE(op->message());
    EXPECT_EQ(trimmed(op->text(w, "?KE212:NOMBRECOMPETIDORDOJODE3R1A")), "Dojo Tres");
    op->click(w, "?OK");
    EXPECT_FALSE(op->message());
    EXPECT_EQ(op->window("UpdateEquipo5"), nullptr);
    EXPECT_EQ(stored(TableId::KumiteEquipo5, event_, "KE212:NOMBRECOMPETIDORDOJODE3R1A"), "Dojo Tres");
}

TEST_P(TeamSheetParity, AFailedLookUpOnLeavingBringsTheFocusBackAndVoidsTheEntering) {
    Window& w = sheet();
    op->fill(w, "?KE212:NOMBRECOMPETIDOR1E1R1A", "Nobody Known");
    EXPECT_FALSE(op->message());
    op->click(w, "?KE212:NOMBRECOMPETIDOR1E2R1R");  // leaving: the name is looked up
    EXPECT_EQ(message_text(), "The Procedure SelectCompetidor2 has not been defined.");
    op->answer(ButtonOk);
    EXPECT_FALSE(op->message());
    EXPECT_EQ(op->focused(w), "?KE212:NOMBRECOMPETIDOR1E1R1A");
    EXPECT_EQ(trimmed(op->text(w, "?KE212:NOMBRECOMPETIDOR1E1R1A")), "Nobody Known");
    // OK stops at the same look-up; a name found then stores.
    op->click(w, "?OK");
    EXPECT_EQ(message_text(), "The Procedure SelectCompetidor2 has not been defined.");
    op->answer(ButtonOk);
    EXPECT_NE(op->window("UpdateEquipo5"), nullptr);
    op->fill(w, "?KE212:NOMBRECOMPETIDOR1E1R1A", "aiko tanaka");
    op->click(w, "?OK");
    EXPECT_FALSE(op->message());
    EXPECT_EQ(op->window("UpdateEquipo5"), nullptr);
    EXPECT_EQ(stored(TableId::KumiteEquipo5, event_, "KE212:NOMBRECOMPETIDOR1E1R1A"), "aiko tanaka");  // as typed
}

// A name typed with its accents, keyed in by the operator as spelt, is looked up and stored as
// typed; its dojo shows with its accents.
TEST_P(TeamSheetParity, ANameTypedWithItsAccentsIsLookedUpAndStoredAsTyped) {
    add(TableId::Competidor, {{"CM:FullNameC", "José Hernández"}, {"CM:DojoName", "Dojo Málaga"}});
    Window& w = sheet();
    op->fill(w, "?KE212:NOMBRECOMPETIDOR1E1R1A", "josé hernández");
    EXPECT_EQ(op->text(w, "?KE212:NOMBRECOMPETIDOR1E1R1A"), "josé hernández");
    op->click(w, "?KE212:NOMBRECOMPETIDOR1E2R1R");  // leaving: found, nothing to say
    EXPECT_FALSE(op->message());
    EXPECT_EQ(trimmed(op->text(w, "?KE212:NOMBRECOMPETIDOR1DOJOE1R1A")), "Dojo Málaga");
    op->click(w, "?OK");
    EXPECT_FALSE(op->message());
    EXPECT_EQ(stored(TableId::KumiteEquipo5, event_, "KE212:NOMBRECOMPETIDOR1E1R1A"), "josé hernández");
}

// A name typed in another case than stored is found in every script, not only from A to Z.
TEST_P(TeamSheetParity, ANameTypedInAnotherCaseIsFoundInEveryScript) {
    const struct {
        const char* stored;
        const char* typed;
        const char* dojo;
    } cases[] = {{"Иван Петров", "иван ПЕТРОВ", "Додзё Москва"},
                 {"Γιώργος Παπαδόπουλος", "ΓΙΏΡΓΟΣ παπαδόπουλοσ", "Ντότζο Αθήνα"},
                 {"Łukasz Żółć", "łukasz żółć", "Dojo Łódź"}};
    Window& w = sheet();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        add(TableId::Competidor, {{"CM:FullNameC", c.stored}, {"CM:DojoName", c.dojo}});
        op->fill(w, "?KE212:NOMBRECOMPETIDOR1E1R1A", c.typed);
        op->click(w, "?KE212:NOMBRECOMPETIDOR1E2R1R");  // leaving: looked up
        EXPECT_FALSE(op->message()) << message_text();
        if (op->message()) op->answer(ButtonOk);
        EXPECT_EQ(trimmed(op->text(w, "?KE212:NOMBRECOMPETIDOR1DOJOE1R1A")), c.dojo);
    }
}

// OK on a sheet gives every name found in Competidor its dojo, also the names the sheet opened
// with (a stale dojo, none) that the operator did not touch; a blank name keeps the dojo it has.
TEST_P(TeamSheetParity, OkGivesEveryNameFoundOnTheSheetItsDojo) {
    auto& t = table(TableId::KumiteEquipo5);
    t.record().set_integer(0, event_);
    ASSERT_TRUE(t.get_by_key(0));
    for (const auto& [f, v] :
         Values{{"KE212:NOMBRECOMPETIDOR1DOJOE1R1A", "old dojo"}, {"KE212:NOMBRECOMPETIDOR4DOJOE1R1A", "kept dojo"}})
        ASSERT_TRUE(t.record().set_text(f, v)) << f;
    ASSERT_TRUE(t.update());
    Window& w = sheet();
    op->click(w, "?OK");
    EXPECT_FALSE(op->message()) << message_text();
    EXPECT_EQ(op->window("UpdateEquipo5"), nullptr);
    const struct {
        const char* name;
        const char* dojo;
        const char* expected;
    } cases[] = {{"on the sheet, a stale dojo", "KE212:NOMBRECOMPETIDOR1DOJOE1R1A", "Shotokan Norte"},
                 {"on the sheet, no dojo", "KE212:NOMBRECOMPETIDOR1DOJOE2R1R", "Shotokan Norte"},
                 {"blank", "KE212:NOMBRECOMPETIDOR4DOJOE1R1A", "kept dojo"}};
    for (const auto& c : cases) EXPECT_EQ(stored(TableId::KumiteEquipo5, event_, c.dojo), c.expected) << c.name;
}

// --- the manual results: request texts, status messages, typing between ticks, Ctrl+H ---------

class ManualResultsParity : public Parity {
protected:
    void SetUp() override {
        Parity::SetUp();
        for (const char* name : {"Aiko Tanaka", "Bruno Silva"})
            ids_.push_back(add(TableId::ResultadosManual, {{"RM:PrimerLugarNombre", name}}));
    }
    std::vector<std::int64_t> ids_;
    static constexpr const char* kList = "BrowseResultadosManualesKata";
    static constexpr const char* kForm = "PantallaResultadosManualKata";
    static constexpr const char* kName = "?RM:PrimerLugarNombre";
};

ZRV_ON_BOTH_ENGINES(ManualResultsParity);

TEST_P(ManualResultsParity, TheRequestTextAndTheFocusedEntrysMessageShowInTheStatusBar) {
    Window& w = open(kList, 1, "?CHANGE:4", kForm);
    EXPECT_EQ(op->status(w, 2), "Record Will Be Changed");
    op->click(w, kName);
    EXPECT_EQ(op->status(w, 1), "Primer Lugar Nombre");
    op->click(w, "?CANCEL");
    EXPECT_EQ(op->window(kForm), nullptr);
    Window& view = open(kList, 0, "?VIEW:3", kForm);
    EXPECT_EQ(op->status(view, 2), "View Record");
    op->click(view, "?OK");
    Window& insert = open(kList, 0, "?INSERT:4", kForm);
    EXPECT_EQ(op->status(insert, 2), "Record Will Be Added");
    op->click(insert, "?CANCEL");
}

// Typed text lives through the ticks until the entry is left, whichever way OK is reached.
TEST_P(ManualResultsParity, TypingBetweenTicksIsStoredByOkByMouseAndByEnter) {
    struct Case {
        const char* how;
        const char* typed;
        bool enter;
    } cases[] = {{"mouse", "Carla Mendez", false}, {"enter", "Dana Ito", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Window& w = open(kList, 1, "?CHANGE:4", kForm);
        const std::int64_t id = ids_.back();  // the newest first
        op->click(w, kName);
        op->select_all();
        const std::string typed = c.typed;
        op->type(typed.substr(0, 4));
        op->advance_ms(50);  // ticks re-read the record meanwhile
        op->type(typed.substr(4));
        op->advance_ms(50);
        EXPECT_EQ(op->text(w, kName), typed);
        if (c.enter) op->press(Key::Enter);
        else op->click(w, "?OK");
        EXPECT_EQ(op->window(kForm), nullptr);
        EXPECT_EQ(stored(TableId::ResultadosManual, id, "RM:PrimerLugarNombre"), typed);
        op->click(expect(kList), "?CLOSE");
    }
}

// A name typed in other scripts, by key, is stored as typed.
TEST_P(ManualResultsParity, ANameTypedInOtherScriptsIsStoredAsTyped) {
    const std::int64_t id = ids_.back();
    const std::string typed = "Łukasz Иванов Παπαδόπουλος דוד 김민준";
    Window& w = open(kList, 1, "?CHANGE:4", kForm);
    op->fill(w, kName, typed);
    EXPECT_EQ(op->text(w, kName), typed);
    op->click(w, "?OK");
    EXPECT_EQ(op->window(kForm), nullptr);
    EXPECT_EQ(stored(TableId::ResultadosManual, id, "RM:PrimerLugarNombre"), typed);
}

TEST_P(ManualResultsParity, AnInsertKeepsWhatWasTypedAndACancelledChangeAsksFirst) {
    Window& insert = open(kList, 0, "?INSERT:4", kForm);
    op->fill(insert, kName, "Emil Novak");
    op->advance_ms(30);
    op->click(insert, "?OK");
    EXPECT_EQ(op->window(kForm), nullptr);
    const std::int64_t added = table(TableId::ResultadosManual).highest_value(0);
    EXPECT_EQ(stored(TableId::ResultadosManual, added, "RM:PrimerLugarNombre"), "Emil Novak");

    Window& change = open(kList, 1, "?CHANGE:4", kForm);
    op->fill(change, kName, "Somebody Else");
    op->advance_ms(30);
    op->click(change, "?CANCEL");  // leaving the entry accepts it first: the record differs
    auto asked = op->message();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->title, "Changes will be lost!");
    op->answer(ButtonNo);
    EXPECT_NE(op->window(kForm), nullptr);
    op->click(change, "?CANCEL");
    op->answer(ButtonYes);
    EXPECT_EQ(op->window(kForm), nullptr);
}

// Escape presses the form's Cancel as a click does: at once when nothing changed, asking first
// when something did (typed and not yet left, too); on a list it presses Close.
TEST_P(ManualResultsParity, EscapePressesTheFormsCancelAndTheListsClose) {
    op->start(kList);
    Window& list = expect(kList);
    op->click_row(list, "?BROWSE:1", 1);
    op->click(list, "?CHANGE:4");
    expect(kForm);
    op->press(Key::Escape);
    EXPECT_FALSE(op->message());
    EXPECT_EQ(op->window(kForm), nullptr);

    op->click(list, "?CHANGE:4");
    Window& form = expect(kForm);
    const std::int64_t id = ids_.back();  // the newest first
    op->fill(form, kName, "Somebody Else");
    op->press(Key::Escape);
    auto asked = op->message();
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->title, "Changes will be lost!");
    op->answer(ButtonNo);
    ASSERT_EQ(op->window(kForm), &form);
    EXPECT_EQ(op->text(form, kName), "Somebody Else");
    op->click(form, kName);  // back in the form
    op->press(Key::Escape);
    ASSERT_TRUE(op->message());
    op->answer(ButtonYes);
    EXPECT_EQ(op->window(kForm), nullptr);
    EXPECT_EQ(stored(TableId::ResultadosManual, id, "RM:PrimerLugarNombre"), "Bruno Silva");

    op->click_row(list, "?BROWSE:1", 2);
    op->press(Key::Escape);
    EXPECT_FALSE(op->message());
    EXPECT_EQ(op->window(kList), nullptr);
}

// A list opened from the menu has the focus on its rows: the arrow keys move at once.
TEST_P(ManualResultsParity, AListOpensWithTheFocusOnItsRows) {
    op->start(kList);
    Window& list = expect(kList);
    EXPECT_EQ(op->focused(list), "?BROWSE:1");
    EXPECT_EQ(op->selected_row(list, "?BROWSE:1"), 1);
    op->press(Key::Down);
    EXPECT_EQ(op->selected_row(list, "?BROWSE:1"), 2);
}

TEST_P(ManualResultsParity, CtrlHInAnEntryRestoresItsFieldFromTheLastCompletion) {
    Window& w = open(kList, 1, "?CHANGE:4", kForm);
    op->fill(w, kName, "José Hernández");
    op->click(w, "?OK");
    Window& again = open(kList, 1, "?CHANGE:4", kForm);
    op->fill(again, kName, "Łukasz Żółć Иванов 田中");  // typed in other scripts, then given up
    EXPECT_EQ(op->text(again, kName), "Łukasz Żółć Иванов 田中");
    op->press(Key::CtrlH);
    EXPECT_EQ(trimmed(op->text(again, kName)), "José Hernández");
    op->click(again, "?CANCEL");
    if (op->message()) op->answer(ButtonYes);
}

TEST_P(ManualResultsParity, AMessageBoxBlocksItsOwnScreenOnly) {
    Window& form = open(kList, 1, "?CHANGE:4", kForm);
    op->start("BrowseResultadosManualesIndividual");
    Window& other = expect("BrowseResultadosManualesIndividual");
    op->fill(form, kName, "Someone New");
    op->click(form, "?CANCEL");
    ASSERT_TRUE(op->message());
    EXPECT_TRUE(op->blocked(form));
    EXPECT_FALSE(op->blocked(other));
    op->click_row(other, "?BROWSE:1", 2);
    EXPECT_EQ(op->selected_row(other, "?BROWSE:1"), 2);
    op->answer(ButtonYes);
    EXPECT_FALSE(op->blocked(other));
}

TEST_P(ManualResultsParity, CerrarWrittenByAnotherProcessClosesTheForm) {
    open(kList, 1, "?CHANGE:4", kForm);
    ASSERT_EQ(run_scoring_tool({"set", "ResultadosManual", std::to_string(ids_.back()), "Cerrar=1"}), 0);
    op->advance_ms(100);
    EXPECT_EQ(op->window(kForm), nullptr);
    EXPECT_FALSE(op->message());
}

// The operator is still typing when the scoring software closes the form: the typing is the
// operator's change and is stored; the other program's fields stay as it wrote them.
TEST_P(ManualResultsParity, CerrarWhileTheOperatorTypesStoresTheTyping) {
    const std::int64_t id = ids_.back();
    Window& w = open(kList, 1, "?CHANGE:4", kForm);
    op->fill(w, kName, "Carla Mendez");
    op->advance_ms(50);
    ASSERT_EQ(run_scoring_tool({"set", "ResultadosManual", std::to_string(id), "SegundoLugarNombre=Eva Kim", "Cerrar=1"}), 0);
    op->advance_ms(100);
    EXPECT_EQ(op->window(kForm), nullptr);
    EXPECT_FALSE(op->message());
    EXPECT_EQ(stored(TableId::ResultadosManual, id, "RM:PrimerLugarNombre"), "Carla Mendez");
    EXPECT_EQ(stored(TableId::ResultadosManual, id, "RM:SegundoLugarNombre"), "Eva Kim");
}

// The operator types into an entry of each kind of operator's form and is still typing when the
// scoring software (the sqlite3 client) sets Cerrar = 1: the form closes within a tick, asks
// nothing, stores what its OK would take and nothing else, and writes one line for the typed
// text into the error log. On the team sheet a name not found is not stored and the dojo the
// scoring software wrote beside it stays; a found one is stored with its dojo. A text refused as
// its entry was left, kept there to be mended, is logged as not stored too.
struct ClosedWhileTypedCase {
    const char* form;
    const char* list;
    TableId table;
    const char* entry;  // typed into, not left
    const char* typed;
    const char* kept;   // the field's value in the file afterwards ("" the typed text)
    const char* other;  // a field the scoring software wrote meanwhile, with its value after
    const char* other_value;
    const char* left_for = nullptr;  // the entry clicked before the close, leaving the typed one
};

TEST_P(Parity, ACloseFromOutsideWhileTheOperatorTypesStoresWhatOkWouldAndLogsTheTyping) {
    add(TableId::Competidor, {{"CM:FullNameC", "Aiko Tanaka"}, {"CM:DojoName", "Shotokan Norte"}});
    const ClosedWhileTypedCase cases[] = {
        {"UpdateEquipo5", "BrowseEquipo5", TableId::KumiteEquipo5, "KE212:NOMBRECOMPETIDOR2E1R1A", "Half Na", "As Opened",
         "KE212:NOMBRECOMPETIDOR2DOJOE1R1A", "Dojo Written"},
        {"UpdateEquipo5", "BrowseEquipo5", TableId::KumiteEquipo5, "KE212:NOMBRECOMPETIDOR2E1R1A", "Aiko Tanaka", "",
         "KE212:NOMBRECOMPETIDOR2DOJOE1R1A", "Shotokan Norte"},
        {"UpdateKumiteIndividual4", "BrowseKumiteIndividual4", TableId::KumiteIndividual, "KE24:COMPETIDOR1ROJOAZUL", "Half Na", "",
         "KE24:COMPETIDOR1DOJO", "Dojo Written"},
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, "RM:PrimerLugarNombre", "Half Na",
         "", "RM:SegundoLugarNombre", "Dojo Written"},
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, "RM:PRIMERLUGARPUNTOSTOTAL",
         "12x5", "0", "RM:SegundoLugarNombre", "Dojo Written"},
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, "RM:PRIMERLUGARPUNTOSTOTAL",
         "12x5", "0", "RM:SegundoLugarNombre", "Dojo Written", "RM:PrimerLugarNombre"},
    };
    for (const ClosedWhileTypedCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + ": " + c.typed);
        const bool text = std::string(c.kept) != "0";
        const std::int64_t id = only(c.table, {{c.entry, text ? "As Opened" : "0"}});
        std::remove("Zorvane.log");
        Window& form = open(c.list, 1, "?CHANGE:4", c.form);
        op->fill(form, std::string("?") + c.entry, c.typed);
        op->advance_ms(50);
        if (c.left_for) {
            op->click(form, std::string("?") + c.left_for);
            op->advance_ms(50);
        }
        ASSERT_EQ(write(c.table, id, column(c.other) + " = 'Dojo Written', Cerrar = 1"), 0);
        op->advance_ms(50);
        EXPECT_EQ(op->window(c.form), nullptr);
        EXPECT_FALSE(op->message()) << message_text();
        EXPECT_EQ(stored(c.table, id, c.entry), *c.kept ? c.kept : c.typed);
        EXPECT_EQ(stored(c.table, id, c.other), c.other_value);
        std::ifstream log("Zorvane.log");
        std::stringstream logged;
        logged << log.rdbuf();
        EXPECT_NE(logged.str().find(column(c.entry)), std::string::npos) << logged.str();
        const std::string line = std::string("\"") + c.typed + "\" " + (*c.kept ? "not stored" : "stored");
        const std::size_t at = logged.str().find(line);
        EXPECT_NE(at, std::string::npos) << logged.str();
        EXPECT_EQ(logged.str().find(line, at + 1), std::string::npos) << "logged twice: " << logged.str();
        if (Window* list = op->window(c.list)) {
            op->click_row(*list, "?BROWSE:1", 1);
            op->press(Key::Escape);
        }
    }
}

// The system ends the program (SIGTERM) while the operator types a name on the team sheet, not
// found by its look-up: no look-up runs and nothing is asked; the table keeps what it held, and
// the error log has the typed name as not stored, and no line for the dojo beside it. The end
// cannot be undone in a process, so it is played in a child process of its own.
TEST_P(Parity, TheProgramEndedWhileANameIsTypedLooksNothingUpAndLogsOnlyTheName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* name = "KE212:NOMBRECOMPETIDOR2E1R1A";
    const char* dojo = "KE212:NOMBRECOMPETIDOR2DOJOE1R1A";
    const std::int64_t id = only(TableId::KumiteEquipo5, {{name, "As Opened"}, {dojo, "Dojo Written"}});
    const auto end_while_typing = [&] {
        std::remove("Zorvane.log");
        Window& form = open("BrowseEquipo5", 1, "?CHANGE:4", "UpdateEquipo5");
        op->fill(form, std::string("?") + name, "Half Na");
        op->advance_ms(50);
        // As the program's signal handling does: nobody is asked from now on, the typing goes to
        // its window, then the windows are asked to close.
        begin_unattended();
        engine().take_typing(form);
        end_unattended();
        op->settle();
        const bool ended = wait_for_threads(5000);
        std::ifstream log("Zorvane.log");
        std::stringstream logged;
        logged << log.rdbuf();
        const std::string text = logged.str();
        const bool ok = ended && text.find("field " + std::string(name) + ", text \"Half Na\" not stored") != std::string::npos &&
                        text.find(dojo) == std::string::npos && text.find("(30)") == std::string::npos &&
                        stored(TableId::KumiteEquipo5, id, name) == "As Opened" &&
                        stored(TableId::KumiteEquipo5, id, dojo) == "Dojo Written";
        std::cerr << (ok ? "as expected" : "not as expected:\n" + text) << std::endl;
        std::_Exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(end_while_typing(), ::testing::ExitedWithCode(0), "as expected");
}

// --- audience displays: what the tables hold, never what is typed there ---------------------------

// Each audience screen on a record the scoring software writes: text typed into an entry gives
// way to the record at the next tick, the other program's new value shows while the operator
// is in the entry, and neither leaving the entry nor Cerrar = 1 stores anything typed there.
struct AudienceCase {
    const char* screen;  // the list's own window, or the form its double-click opens
    const char* list;
    TableId table;
    const char* field;  // the entry typed into shows it: "?" + field
    const char* queue;  // the table's queue field, set so that every list shows the record
    const char* leave;  // a control of the screen the operator leaves the entry for
    bool closes;        // Cerrar = 1 closes the screen
    int tick_ms;
};

TEST_P(Parity, AnAudienceScreenShowsTheRecordAtEachTickAndStoresNothingTypedThere) {
    const AudienceCase cases[] = {
        {"PantallaKataEvent", "BrowseKataEvents", TableId::KataEvent, "KE:NombreCompetidor2", "KE:Queue", nullptr, true, 20},
        {"PantallaJueces5Update", "BrowseKataEvent", TableId::KataEvent, "KE:RegistracionCompetidor1", "KE:Queue", nullptr, true, 20},
        {"ReadUpTEAMScreen41", "BrowseReadUpTEAMScreen41", TableId::KumiteEquipo5, "KE212:ReadyCompetitorAka", "KE212:Queue",
         "?KE212:READYCOMPETITORAO", false, 20},
        {"ReadUpKumiteScreen4C1", "BrowseReadUpKumiteScreen41", TableId::KumiteIndividual, "KE24:ReadyCompetitorAka", "KE24:Queue",
         "?KE24:READYCOMPETITORAO", false, 20},
        {"BrouseQueueKata1", "BrouseQueueKata1", TableId::KataEvent, "KE:CodigoEvento", "KE:Queue", "?KE:TATAMIMATSNO", false, 600},
        {"BrowseQueueEquipos", "BrowseQueueEquipos", TableId::KumiteEquipo5, "KE212:CodigoDeEvento", "KE212:Queue",
         "?KE212:TATAMIMATSNO", false, 600},
    };
    for (const AudienceCase& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::int64_t id = only(c.table, {{c.field, "Kenji Tanaka"}, {c.queue, "1"}});
        op->start(c.list);
        Window& list = expect(c.list);
        op->click_row(list, "?BROWSE:1", 1);
        if (std::string(c.list) != c.screen) op->double_click_row(list, "?BROWSE:1", 1);  // change
        Window& w = expect(c.screen);
        const std::string entry = std::string("?") + c.field;
        EXPECT_EQ(trimmed(op->text(w, entry)), "Kenji Tanaka");

        op->fill(w, entry, "Kenji Tanaka XYZ");  // typed, not left
        EXPECT_EQ(op->text(w, entry), "Kenji Tanaka XYZ");
        op->advance_ms(c.tick_ms);
        EXPECT_EQ(trimmed(op->text(w, entry)), "Kenji Tanaka");
        op->type("Q");  // typing on after the tick
        ASSERT_EQ(write(c.table, id, column(c.field) + " = 'Bruno Silva'"), 0);
        op->advance_ms(c.tick_ms);
        EXPECT_EQ(trimmed(op->text(w, entry)), "Bruno Silva");
        EXPECT_EQ(upper(op->focused(w)), upper(entry));

        op->fill(w, entry, "Typed Again");
        if (c.closes) {
            ASSERT_EQ(write(c.table, id, "Cerrar = 1"), 0);
            op->advance_ms(50);
            EXPECT_EQ(op->window(c.screen), nullptr);
            EXPECT_FALSE(op->message()) << message_text();
        } else {
            op->click(w, c.leave);  // the entry is left: its text is accepted, and stored by nothing
            op->advance_ms(c.tick_ms);
            EXPECT_EQ(trimmed(op->text(w, entry)), "Bruno Silva");
            if (&w != &list) {
                // The record changed since the screen opened: closing asks first. After the
                // answer no entry has the focus, so the hall sees no text cursor.
                op->click(w, entry);
                op->press(Key::Escape);
                ASSERT_TRUE(op->message());
                op->answer(ButtonNo);
                EXPECT_EQ(op->focused(w), "");
                op->press(Key::Escape);
                op->answer(ButtonYes);
                EXPECT_EQ(op->window(c.screen), nullptr);
            }
        }
        EXPECT_EQ(stored(c.table, id, c.field), "Bruno Silva");
        op->click_row(list, "?BROWSE:1", 1);
        op->press(Key::Escape);
        EXPECT_EQ(op->window(c.list), nullptr);
    }
}

// --- a running scoreboard beside another screen's message box -----------------------------------

// The black board on a bout the scoring software wrote; its record leaves the clock to the board
// (SB:StopStart 2), so Start and Stop alone run it. A message box on another screen's thread
// blocks that screen only: the board keeps counting, and its buttons keep working.
TEST_P(ManualResultsParity, AScoreboardsStartAndStopWorkWhileAnotherScreenShowsAMessageBox) {
    constexpr int kClock = 300;  // the board's clock cells
    ASSERT_EQ(run_scoring_tool({"create"}), 0);
    ASSERT_EQ(run_scoring_tool({"set", "ScoreBoard", "1", "FullNameAo=Bruno Silva", "FullNameAka=Aiko Tanaka", "Timer1StartTime=90",
                                "StopStart=2"}),
              0);
    Window& board = open("BrowseScoreBoardView1", 1, "?CHANGE:4", "UpdateScoreBoard1");
    op->advance_ms(1000);
    EXPECT_EQ(op->clock(board, kClock), "00:01:30");  // it opens paused

    Window& form = open(kList, 1, "?CHANGE:4", kForm);
    op->fill(form, kName, "Someone New");
    op->click(form, "?CANCEL");
    ASSERT_TRUE(op->message());
    ASSERT_TRUE(op->blocked(form));
    EXPECT_FALSE(op->blocked(board));

    op->click(board, "?BUTTON2");  // Start
    op->advance_ms(5000);
    EXPECT_EQ(op->clock(board, kClock), "00:01:25");
    op->click(board, "?BUTTON1");  // Stop
    op->advance_ms(3000);
    EXPECT_EQ(op->clock(board, kClock), "00:01:25");
    op->click(board, "?BUTTON2");
    op->advance_ms(2000);
    EXPECT_EQ(op->clock(board, kClock), "00:01:23");
    ASSERT_TRUE(op->message());  // still waiting for its answer
    EXPECT_EQ(op->window(kForm), &form);

    op->answer(ButtonYes);
    EXPECT_EQ(op->window(kForm), nullptr);
    op->advance_ms(1000);
    EXPECT_EQ(op->clock(board, kClock), "00:01:22");
}

// --- another program's change of the field being typed into --------------------------------------

// Every kind of form that stores, each on a record of its table: the operator types into an
// entry and clicks OK without leaving it, while another program (the sqlite3 client) changed
// that very field meanwhile. OK gives message 7; the other program's value stays in the file and
// the operator's text in the form, which a second OK stores over it.
struct TypedOverCase {
    const char* form;
    const char* list;
    TableId table;
    const char* field;  // the entry shows it: "?" + field
};

TEST_P(Parity, AFieldAnotherProgramChangesWhileTheOperatorTypesIntoItGivesMessage7AndKeepsBoth) {
    const TypedOverCase cases[] = {
        {"UpDateScoreBoard2", "BrowseScoreBoard", TableId::ScoreBoard, "SB:FullNameAo"},
        {"UpdateScoreBoard1", "BrowseScoreBoardView1", TableId::ScoreBoard, "SB:FullNameAo"},
        {"UpDateEquipoScoreBoardPantalla", "BrowseEquipo4ScoreBoard7", TableId::ScoreBoard, "SB:FullNameAo"},
        {"UpdateKumiteIndividual", "BrowseKumiteIndividual", TableId::KumiteIndividual, "KE24:COMPETIDOR1DOJO"},
        {"UpdateKumiteIndividual4", "BrowseKumiteIndividual4", TableId::KumiteIndividual, "KE24:COMPETIDOR1DOJO"},
        {"UpdateKumiteIndividual16", "BrowseKumiteIndividual41", TableId::KumiteIndividual, "KE24:COMPETIDOR1DOJO"},
        {"UpdateEquipo5", "BrowseEquipo5", TableId::KumiteEquipo5, "KE212:NombreDeEquipoE1R1A"},
        {"UpdateEquipo3", "BrowseEquipo3", TableId::KumiteEquipo5, "KE212:NombreDeEquipoE1R1A"},
        {"Consola", "BrowseKataEventResultados", TableId::KataEvent, "KE:CodigoEvento"},
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, "RM:PrimerLugarNombre"},
        {"PantallaResultadosManualIndividual", "BrowseResultadosManualesIndividual", TableId::ResultadosManual,
         "RM:PrimerLugarNombre"},
        {"PantallaResultadosManualEquipo", "BrowseResultadosManualesEquipos", TableId::ResultadosManual, "RM:PrimerLugarNombre"},
    };
    for (const TypedOverCase& c : cases) {
        SCOPED_TRACE(c.form);
        const std::int64_t id = only(c.table, {{c.field, "As Opened"}});
        op->start(c.list);
        Window& list = expect(c.list);
        op->double_click_row(list, "?BROWSE:1", 1);  // change
        Window& form = expect(c.form);
        const std::string entry = std::string("?") + c.field;
        ASSERT_TRUE(op->visible(form, entry));
        op->fill(form, entry, "Typed");
        op->advance_ms(50);
        ASSERT_EQ(write(c.table, id, column(c.field) + " = 'Written Elsewhere'"), 0);
        op->advance_ms(50);  // ticks read the record again while the operator types
        op->type(" By Hand");
        op->advance_ms(50);
        EXPECT_EQ(op->text(form, entry), "Typed By Hand");
        op->click(form, "?OK");  // without leaving the entry first
        auto shown = op->message();
        ASSERT_TRUE(shown) << "the other program's value was overwritten: " << stored(c.table, id, c.field);
        EXPECT_EQ(shown->title, "Record Was Not Updated");
        op->answer(ButtonOk);
        EXPECT_EQ(op->window(c.form), &form);
        EXPECT_EQ(trimmed(op->text(form, entry)), "Typed By Hand");
        EXPECT_EQ(stored(c.table, id, c.field), "Written Elsewhere");
        op->click(form, "?OK");  // the operator, told, stores over it
        EXPECT_FALSE(op->message()) << message_text();
        EXPECT_EQ(op->window(c.form), nullptr);
        EXPECT_EQ(stored(c.table, id, c.field), "Typed By Hand");
        op->click_row(list, "?BROWSE:1", 1);
        op->press(Key::Escape);  // the list's close
        ASSERT_EQ(op->window(c.list), nullptr);
    }
}

// --- values that do not fit their fields -------------------------------------------------------

// A number entry's text that is no number, whose value the field cannot hold or that has more
// decimals than the entry keeps, and a date entry's text that is no date, are refused naming the
// field as the form shows it, on every OK; the field keeps its value, the entry keeps the text and
// the focus, and Cancel closes without telling it again. A text entry takes no more characters
// than its field holds (a place field of 20 characters shown with room for 40), so what it shows
// is what is stored. Each typed into and OK clicked without leaving.
TEST_P(Parity, AValueThatDoesNotFitItsFieldIsRefusedOnEveryOkOrShownCutBeforeItIsStored) {
    const std::string forty(40, 'n'), twenty(20, 'p');
    const std::string total = "The value of Total must be in range -9999999 .. 9999999.";
    const std::string no_date = "The value of Date is no date: type it as DD/MM/YYYY.";
    const struct {
        const char* form;
        const char* list;
        TableId table;
        int tab;  // 0: the form's first
        const char* field;
        std::string typed;
        std::string refusal;  // the message's text; "" none
        std::string stored;
        std::string shown;  // what the entry shows before OK, where it is not what is stored
    } cases[] = {
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, 0, "RM:PRIMERLUGARPUNTOSTOTAL",
         "12x5", total, "7"},
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, 0, "RM:PRIMERLUGARPUNTOSTOTAL",
         "12345678", total, "7"},
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, 0, "RM:PRIMERLUGARPUNTOSTOTAL",
         "-9999999", "", "-9999999"},
        {"PantallaResultadosManualKata", "BrowseResultadosManualesKata", TableId::ResultadosManual, 0, "RM:PrimerLugarNombre",
         forty + "cut", "", forty},
        {"UpdateKumiteIndividual16", "BrowseKumiteIndividual41", TableId::KumiteIndividual, 3, "KE24:PRIMERLUGARORO", twenty + "Łódź",
         "", twenty},
        {"UpdateKumiteIndividual16", "BrowseKumiteIndividual41", TableId::KumiteIndividual, 3, "KE24:PRIMERLUGARORO",
         "Żaneta Łukasiewicz", "", "Żaneta Łukasiewicz"},
        // A date entry's text that is no date, or no day of the calendar.
        {"Consola", "BrowseKataEventResultados", TableId::KataEvent, 0, "KE:FechaDeEvento", "yesterday", no_date, "80000"},
        {"Consola", "BrowseKataEventResultados", TableId::KataEvent, 0, "KE:FechaDeEvento", "31/02/2026", no_date, "80000"},
        // More decimals than the entry keeps: its field's two, or none where its picture shows none.
        // A cell of the bouts' grid has no prompt: the entry with the focus is the one meant.
        {"UpdateEquipo3", "BrowseEquipo3", TableId::KumiteEquipo5, 1, "KE212:PUNTOSC1E1R1A", "1.5",
         "The value of this entry must be in range -99999 .. 99999.", "7.00"},
        {"UpdateEquipo3", "BrowseEquipo3", TableId::KumiteEquipo5, 4, "KE212:EQUIPO1R2TRE", "1.230", "", "1.23", "1.230"},
        {"UpdateEquipo3", "BrowseEquipo3", TableId::KumiteEquipo5, 4, "KE212:EQUIPO1R2TRE", "1.234",
         "The value of Win Total must be in range -99999.99 .. 99999.99.", "7.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        auto& t = table(c.table);
        if (t.highest_value(0) > 0) {
            ASSERT_EQ(run_sqlite3(t.layout().stored_name + ".sqlite", "DELETE FROM " + t.layout().name + ";"), 0);
        }
        const std::string before = c.refusal.empty() ? "" : c.stored;
        const std::int64_t id = add(c.table, {{c.field, before}});
        op->start(c.list);
        Window& list = expect(c.list);
        op->double_click_row(list, "?BROWSE:1", 1);  // change
        Window& form = expect(c.form);
        if (c.tab) op->click_tab(form, "?CurrentTab", c.tab);
        const std::string entry = std::string("?") + c.field;
        ASSERT_TRUE(op->visible(form, entry));
        op->fill(form, entry, c.typed);
        op->advance_ms(30);
        if (c.refusal.empty()) {
            EXPECT_EQ(op->text(form, entry), c.shown.empty() ? c.stored : c.shown);  // the entry took what its field holds
        }
        op->click(form, "?OK");
        if (!c.refusal.empty()) {
            for (int ok = 1; ok <= 2; ++ok) {
                SCOPED_TRACE("OK " + std::to_string(ok));
                auto shown = op->message();
                ASSERT_TRUE(shown) << "stored as " << stored(c.table, id, c.field);
                EXPECT_EQ(shown->text, c.refusal);
                op->answer(ButtonOk);
                EXPECT_FALSE(op->message());  // told once for one OK
                EXPECT_EQ(op->window(c.form), &form);
                EXPECT_EQ(upper(op->focused(form)), upper(entry));
                EXPECT_EQ(op->text(form, entry), c.typed);  // the operator's text stays to be mended
                op->advance_ms(30);
                EXPECT_EQ(op->text(form, entry), c.typed);
                if (ok == 1) op->click(form, "?OK");
            }
            op->click(form, "?CANCEL");  // nothing to lose: the field kept its value
            EXPECT_FALSE(op->message()) << message_text();
        }
        EXPECT_EQ(op->window(c.form), nullptr);
        EXPECT_EQ(stored(c.table, id, c.field), c.stored);
        op->click_row(list, "?BROWSE:1", 1);
        op->press(Key::Escape);
        ASSERT_EQ(op->window(c.list), nullptr);
    }
}

// --- locators -----------------------------------------------------------------------------------

TEST_P(Parity, ABracketListsTypingLocatorLocatesAsEachDigitIsTyped) {
    for (int i = 1; i <= 12; ++i) add(TableId::KumiteIndividual, {{"KE24:CodigoDeEvento", "EV-" + std::to_string(i)}});
    op->start("BrowseKumiteIndividual");
    Window& w = expect("BrowseKumiteIndividual");
    op->click(w, "?KE24:IDNUMERODEEVENTOKINDIVIDUAL");
    op->select_all();
    op->type("1");
    EXPECT_NE(highlighted(w, 12).find("|EV-1|"), std::string::npos) << highlighted(w, 12);
    op->type("2");
    EXPECT_NE(highlighted(w, 12).find("|EV-12|"), std::string::npos) << highlighted(w, 12);
}

TEST_P(Parity, AKataListTakesANumberOfSeveralDigitsTypedIntoTheList) {
    for (int i = 1; i <= 12; ++i) add(TableId::KataEvent, {{"KE:CodigoEvento", "KA-" + std::to_string(i)}});
    op->start("BrowseKataEvent1");
    Window& w = expect("BrowseKataEvent1");
    op->click_row(w, "?BROWSE:1", 1);
    op->type("1");
    op->type("0");
    EXPECT_EQ(op->focused(w), "?KE:NUMERODECOMPETICION");
    EXPECT_EQ(op->text(w, "?KE:NUMERODECOMPETICION"), "10");
    op->press(Key::Enter);  // accepting the entry locates
    EXPECT_NE(highlighted(w, 8).find("|KA-10|"), std::string::npos) << highlighted(w, 8);
    // The entry lies on the first tab: on another, a key typed into the list is that tab's.
    op->click_tab(w, "?CurrentTab", 3);
    EXPECT_FALSE(op->visible(w, "?KE:NUMERODECOMPETICION"));
    EXPECT_TRUE(op->visible(w, "?BROWSE:1"));
    op->click_row(w, "?BROWSE:1", 1);
    op->type("7");
    EXPECT_EQ(op->focused(w), "?BROWSE:1");
    EXPECT_EQ(op->text(w, "?KE:NUMERODECOMPETICION"), "10");
}

TEST_P(Parity, TheNextUpKumiteListLocatesByTheWholeNumberAndItsBoxesFollow) {
    // Event 125 alone is running; the number typed into the list goes on in the locator entry.
    for (int i = 1; i <= 130; ++i)
        add(TableId::KumiteIndividual, {{"KE24:CodigoDeEvento", "EV-" + std::to_string(i)}, {"KE24:Queue", i == 125 ? "1" : "2"}});
    op->start("BrowseReadUpKumiteScreen41");
    Window& w = expect("BrowseReadUpKumiteScreen41");
    op->click_row(w, "?BROWSE:1", 1);
    EXPECT_EQ(op->text(w, "?KE24:QUEUE"), "QueueStop");
    op->type("125");
    EXPECT_EQ(op->focused(w), "?KE24:IDNUMERODEEVENTOKINDIVIDUAL");
    EXPECT_EQ(op->text(w, "?KE24:IDNUMERODEEVENTOKINDIVIDUAL"), "125");
    EXPECT_NE(highlighted(w, 4).find("|EV-125|"), std::string::npos) << highlighted(w, 4);
    EXPECT_EQ(op->text(w, "?KE24:QUEUE"), "QueueStart");
    op->advance_ms(1000);  // the list's ticks keep it there
    EXPECT_NE(highlighted(w, 4).find("|EV-125|"), std::string::npos) << highlighted(w, 4);
    EXPECT_EQ(op->text(w, "?KE24:QUEUE"), "QueueStart");
}

// A character typed into a list in an order by text locates by its letters without accents or
// case, whatever the keyboard's script: the first name that begins with it, wherever the order
// by the file's bytes puts it ("Émile" after "Zoe").
TEST_P(Parity, ACharacterOfAnyScriptTypedIntoAListLocatesTheNameThatBeginsWithItsLetter) {
    for (const char* name : {"Zoe", "Émile", "Ola", "Lukas", "Adam", "Иванов", "Łukasz"})
        add(TableId::KumiteIndividual, {{"KE24:NombreDelEvento", name}});
    op->start("BrowseKumiteIndividual");
    Window& w = expect("BrowseKumiteIndividual");
    op->click_tab(w, "?CurrentTab", 7);  // by tournament name, located by it
    op->click_row(w, "?BROWSE:1", 1);
    const auto name = [&] { return trimmed(op->cell(w, "?BROWSE:1", op->selected_row(w, "?BROWSE:1"), 9)); };
    ASSERT_EQ(name(), "Adam");
    const struct {
        const char* step;
        const char* typed;
        const char* located;
    } cases[] = {
        {"a letter beyond Latin-1 as its base letter", "ł", "Lukas"},
        {"an upper-case letter finds the accented name", "E", "Émile"},
        {"the accented letter itself", "é", "Émile"},
        {"a lower-case letter", "z", "Zoe"},
        {"a letter of another script", "и", "Иванов"},
        {"a letter of another script that no name begins with, nor any after it", "я", "Иванов"},
        {"a letter beyond the BMP, the same", "𠮷", "Иванов"},
        {"and back", "o", "Ola"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        op->type(c.typed);
        EXPECT_EQ(name(), c.located);
        EXPECT_EQ(op->focused(w), "?BROWSE:1");
    }
}

// --- the search ----------------------------------------------------------------------------------

// A query typed without accents finds the accented name and ranks the row holding the whole
// query in one field before the row holding its words in two.
TEST_P(Parity, ASearchWithoutAccentsRanksTheNameWholeInOneFieldFirst) {
    // The list's own order (newest first) would put the row of two fields before the other.
    add(TableId::KumiteIndividual, {{"KE24:CodigoDeEvento", "ONE-FIELD"}, {"KE24:NombreDelEvento", "LUIS HERNÁNDEZ"}});
    add(TableId::KumiteIndividual, {{"KE24:CodigoDeEvento", "NEAR"}, {"KE24:NombreDelEvento", "Luisa Fernandez"}});
    add(TableId::KumiteIndividual,
        {{"KE24:CodigoDeEvento", "TWO-FIELDS"}, {"KE24:NombreDelEvento", "Luis"}, {"KE24:Divicion", "Hernandez"}});
    add(TableId::KumiteIndividual, {{"KE24:CodigoDeEvento", "OTHER"}, {"KE24:NombreDelEvento", "Ana Silva"}});
    op->start("BrowseKumiteIndividual");
    Window& w = expect("BrowseKumiteIndividual");
    op->fill(w, "?FUZZYQUERY", "luis hernandez");
    op->click(w, "?FUZZYGO");
    const struct {
        const char* code;
        const char* score;
    } ranked[] = {{"ONE-FIELD", "100"}, {"TWO-FIELDS", "100"}, {"NEAR", "96"}};
    ASSERT_EQ(op->rows(w, "?BROWSE:1"), 4);
    for (int row = 1; row <= 3; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(trimmed(op->cell(w, "?BROWSE:1", row, 4)), ranked[row - 1].code);
        EXPECT_EQ(trimmed(op->cell(w, "?BROWSE:1", row, 1)), ranked[row - 1].score);
    }
}

// --- a list keeps its place ----------------------------------------------------------------------

TEST_P(Parity, AHighlightedRowDeletedByAnotherProgramGivesWayToTheNextInTheOrder) {
    // The third tab orders by tatami; the first keeps the numbers' order.
    for (const char* tatami : {"T3", "T1", "T5", "T2", "T6", "T4"}) add(TableId::KumiteIndividual, {{"KE24:TatamiMatsNo", tatami}});
    op->start("BrowseQueueKKIndividual1");
    Window& w = expect("BrowseQueueKKIndividual1");
    op->click_tab(w, "?CURRENTTAB", 3);
    op->click_row(w, "?BROWSE:1", 5);
    const auto tatami = [&] { return trimmed(op->cell(w, "?BROWSE:1", op->selected_row(w, "?BROWSE:1"), 5)); };
    ASSERT_EQ(tatami(), "T5");
    const struct {
        const char* deleted;
        const char* then;
    } cases[] = {{"T5", "T6"}, {"T6", "T4"}};  // the next in the order; at the end, the one before
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        ASSERT_EQ(run_sqlite3("KumiteIndividual.sqlite",
                              std::string("DELETE FROM KumiteIndividual WHERE TatamiMatsNo = '") + c.deleted + "';"),
                  0);
        op->advance_ms(500);
        EXPECT_EQ(tatami(), c.then);
        EXPECT_EQ(trimmed(op->text(w, "?KE24:TATAMIMATSNO")), c.then);  // the detail entries follow
    }
}

// Forty team events on the team queue list in the order of their codes, each row four lines high.
class TeamQueueParity : public Parity {
protected:
    void SetUp() override {
        Parity::SetUp();
        for (int i = 1; i <= 40; ++i)
            add(TableId::KumiteEquipo5, {{"KE212:CodigoDeEvento", (i < 10 ? "TE-0" : "TE-") + std::to_string(i)},
                                         {"KE212:NombreDeEquipoE1R1A", "Blue"},
                                         {"KE212:NombreDeEquipo2R1R", "Red"}});
        op->start("BrowseQueueEquipos1");
        list_ = &expect("BrowseQueueEquipos1");
        op->click_tab(*list_, "?CURRENTTAB", 3);  // by event code, "TE-01" first
        op->click_row(*list_, "?BROWSE:1", 1);
    }
    // The event's number in the code of a row of the page.
    int id_at(int row) { return std::stoi(op->cell(*list_, "?BROWSE:1", row, 3).substr(3)); }
    Window* list_ = nullptr;
};
ZRV_ON_BOTH_ENGINES(TeamQueueParity);

TEST_P(TeamQueueParity, PageDownMovesByTheRowsThePageShowsWholeAndSkipsNone) {
    const struct {
        const char* way;
        bool button;
    } ways[] = {{"the Page Down key", false}, {"the Go to the Next Page button", true}};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        if (way.button) {
            op->click(*list_, "?BROWSE:TOP");
            op->click_row(*list_, "?BROWSE:1", 1);
        }
        ASSERT_EQ(id_at(1), 1);
        std::vector<int> seen;
        for (int press = 0; press < 40 && (seen.empty() || seen.back() < 40); ++press) {
            const int rows = op->rows(*list_, "?BROWSE:1");
            ASSERT_GT(rows, 0);
            EXPECT_EQ(op->rows_whole(*list_, "?BROWSE:1"), rows) << "page " << press + 1;
            for (int r = 1; r <= rows; ++r)
                if (seen.empty() || id_at(r) > seen.back()) seen.push_back(id_at(r));
            if (way.button) op->click(*list_, "?BROWSE:PAGEDOWN");
            else op->press(Key::PageDown);
            if (seen.back() < 40) {
                EXPECT_EQ(id_at(1), seen.back() + 1) << "page " << press + 2 << " follows the last row shown";
            }
        }
        std::vector<int> all(40);
        for (int i = 0; i < 40; ++i) all[static_cast<std::size_t>(i)] = i + 1;
        EXPECT_EQ(seen, all);
    }
}

TEST_P(TeamQueueParity, TheRowsFollowTheThumbWhileItIsDragged) {
    const int held = op->drag_thumb(*list_, "?BROWSE:1", 10, false);
    ASSERT_GT(held, 0);
    EXPECT_EQ(id_at(1), held + 1);  // before the thumb is let go
    const int let_go = op->drag_thumb(*list_, "?BROWSE:1", 20, true);
    EXPECT_EQ(id_at(1), let_go + 1);
    EXPECT_EQ(op->selected_row(*list_, "?BROWSE:1"), 1);
}

// A paste takes as many characters as the field holds and the status bar says the rest was cut;
// a key typed into the full entry says it holds no more. What shows is what OK stores.
TEST_P(ManualResultsParity, APasteLongerThanItsFieldTakesWhatFitsAndSaysTheRestWasCut) {
    const std::int64_t id = ids_.back();
    Window& w = open(kList, 1, "?CHANGE:4", kForm);
    const std::string fits = "Aleksandra Wiśniewska-Kowalczyk Zielińs";  // 39 characters
    op->click(w, kName);
    op->select_all();
    op->paste(fits + "ka-Nowak");
    EXPECT_EQ(op->text(w, kName), fits + "k");
    EXPECT_EQ(op->status(w, 1), "First place holds 40 characters: the rest was cut.");
    op->type("x");
    EXPECT_EQ(op->text(w, kName), fits + "k");
    op->click(w, "?RM:PRIMERLUGARDOJO");  // the focus moves on: the status shows the entry's message
    EXPECT_EQ(op->status(w, 1), "Primer Lugar Dojo");
    op->click(w, kName);
    op->type("y");
    EXPECT_EQ(op->status(w, 1), "First place holds 40 characters.");
    op->click(w, "?OK");
    EXPECT_EQ(op->window(kForm), nullptr);
    EXPECT_EQ(stored(TableId::ResultadosManual, id, "RM:PrimerLugarNombre"), fits + "k");
}

// Alt and a letter: a prompt's access key moves the focus to the entry after it; a letter that no
// control of the window uses types nothing.
TEST_P(ManualResultsParity, APromptsAccessKeyMovesTheFocusAndAnUnusedOneTypesNothing) {
    Window& w = open(kList, 1, "?CHANGE:4", kForm);
    op->fill(w, "?RM:PRIMERLUGARPUNTOSTOTAL", "12");
    op->press_access_key('q');
    EXPECT_EQ(op->text(w, "?RM:PRIMERLUGARPUNTOSTOTAL"), "12");
    op->press_access_key('f');  // "&First place:"
    EXPECT_EQ(upper(op->focused(w)), upper(kName));
    op->press_access_key('t');  // "&Third place:" twice: the first one's
    EXPECT_EQ(upper(op->focused(w)), "?RM:STERCEROLUGARNOMBRE");
    op->click(w, "?OK");
    EXPECT_EQ(op->window(kForm), nullptr);
    EXPECT_EQ(stored(TableId::ResultadosManual, ids_.back(), "RM:PRIMERLUGARPUNTOSTOTAL"), "12");
}

// After a message the caret is where it was: what is typed next goes after the text. Cancel with
// a refused date asks as Cancel asks and does not tell the refusal again.
TEST_P(Parity, AfterAMessageTypingGoesOnAtTheEndAndCancelDoesNotRepeatARefusal) {
    const std::int64_t id = add(TableId::KataEvent, {{"KE:NombreDeEvento", "Kata"}, {"KE:FechaDeEvento", "80000"}});
    op->start("BrowseKataEventResultados");
    op->double_click_row(expect("BrowseKataEventResultados"), "?BROWSE:1", 1);  // change
    Window& console = expect("Consola");
    op->fill(console, "?KE:NOMBREDEEVENTO", "Kata 5 judges");
    op->press(Key::Escape);
    ASSERT_EQ(message_text(), "Are you sure you want to cancel?");
    op->answer(ButtonNo);
    op->type("Z");
    EXPECT_EQ(op->text(console, "?KE:NOMBREDEEVENTO"), "Kata 5 judgesZ");
    op->fill(console, "?KE:FECHADEEVENTO", "31/02/2026");
    op->click(console, "?OK");
    ASSERT_EQ(message_text(), "The value of Date is no date: type it as DD/MM/YYYY.");
    op->answer(ButtonOk);
    EXPECT_EQ(upper(op->focused(console)), "?KE:FECHADEEVENTO");
    op->type("Q");
    EXPECT_EQ(op->text(console, "?KE:FECHADEEVENTO"), "31/02/2026Q");
    op->click(console, "?CANCEL");
    ASSERT_EQ(message_text(), "Are you sure you want to cancel?");
    op->answer(ButtonYes);
    EXPECT_FALSE(op->message());
    EXPECT_EQ(op->window("Consola"), nullptr);
    EXPECT_EQ(stored(TableId::KataEvent, id, "KE:NombreDeEvento"), "Kata");
    EXPECT_EQ(stored(TableId::KataEvent, id, "KE:FechaDeEvento"), "80000");
}

// A scoring screen's hidden OK takes no access key: "&Nombre:" and "&ORO" move the focus to
// their entries, and Alt with a letter no control uses types nothing. On the list, the search
// group's "Fu&zzy" moves it to the search entry.
TEST_P(Parity, AKataScoringScreensHiddenOkTakesNoAccessKey) {
    add(TableId::KataEvent, {{"KE:NombreCompetidor1", "Aiko"}});
    op->start("BrowseKataEvents");
    Window& list = expect("BrowseKataEvents");
    op->press_access_key('z');
    EXPECT_EQ(upper(op->focused(list)), "?FUZZYQUERY");
    op->click_row(list, "?BROWSE:1", 1);
    op->click(list, "?CHANGE:4");
    Window& w = expect("PantallaKataEvent");
    op->press_access_key('n');
    EXPECT_EQ(upper(op->focused(w)), "?KE:NOMBRECOMPETIDOR1");
    op->select_all();
    op->type("Ana");
    op->press_access_key('o');  // "&ORO", not the hidden "&OK"
    EXPECT_EQ(op->window("PantallaKataEvent"), &w);
    EXPECT_EQ(upper(op->focused(w)), "?KE:PRIMERLUGARNOMBRE");
    EXPECT_EQ(op->text(w, "?KE:NOMBRECOMPETIDOR1"), "Ana");
    op->press_access_key('q');
    EXPECT_EQ(op->text(w, "?KE:PRIMERLUGARNOMBRE"), "");
}

// --- the kata console: its focus on opening and Ctrl+H -------------------------------------------

TEST_P(Parity, TheKataConsoleOpensOnItsFirstButtonAndCtrlHRestoresAnEntry) {
    add(TableId::KataEvent, {{"KE:CodigoEvento", "KA-1"}});
    op->start("BrowseKataEventResultados");
    Window& list = expect("BrowseKataEventResultados");
    op->double_click_row(list, "?BROWSE:1", 1);  // change
    Window& console = expect("Consola");
    EXPECT_EQ(op->focused(console), "?BUTTON1");
    EXPECT_EQ(op->status(console, 1), "Record Will Be Changed");
    op->fill(console, "?KE:CODIGOEVENTO", "KA-STORED");
    op->click(console, "?OK");
    EXPECT_EQ(op->window("Consola"), nullptr);
    op->double_click_row(list, "?BROWSE:1", 1);
    Window& again = expect("Consola");
    op->fill(again, "?KE:CODIGOEVENTO", "KA-TYPED");
    op->press(Key::CtrlH);
    EXPECT_EQ(trimmed(op->text(again, "?KE:CODIGOEVENTO")), "KA-STORED");
}

// OK by its access key from inside the entry being typed into: the typing is stored, as by a
// click on OK.
TEST_P(Parity, TheKataConsolesOkByItsAccessKeyStoresTheEntryBeingTyped) {
    const std::int64_t id = add(TableId::KataEvent, {{"KE:CodigoEvento", "KA-1"}});
    op->start("BrowseKataEventResultados");
    Window& list = expect("BrowseKataEventResultados");
    op->double_click_row(list, "?BROWSE:1", 1);  // change
    Window& console = expect("Consola");
    op->fill(console, "?KE:CODIGOEVENTO", "KA-BY-ALT");
    op->advance_ms(50);  // a tick between the typing and the key
    op->press_access_key('o');
    EXPECT_EQ(op->window("Consola"), nullptr);
    EXPECT_EQ(trimmed(stored(TableId::KataEvent, id, "KE:CodigoEvento")), "KA-BY-ALT");
}

}  // namespace
}  // namespace zrv::testing
