/*
 * Assembles reference tables about the program's screens. For each walked procedure,
 * screen_entries finds its layout plus either a form or a list declaration by trying each module's
 * known procedures in turn. It then derives every path that opens the screen: directly from the
 * main menu's rows, or recursively through the screens whose buttons or double click open it.
 * Entries come out in walked_procedures order, with table, key, timer and behaviour flags.
 * bracket_chart_table and team_blocks_table render Markdown tables that map chart positions and
 * team blocks to table columns through column_cell.
 */
#include "tests/data/screen_table.h"

#include <functional>
#include <map>

#include "data/dictionary.h"
#include "flow/manual_results.h"
#include "flow/next_up.h"
#include "flow/queue_lists.h"
#include "kata/kata.h"
#include "kumite/brackets.h"
#include "kumite/lists.h"
#include "kumite/team_sheets.h"
#include "scoreboard/scoreboard.h"
#include "shell/main_frame.h"
#include "tests/data/screen_controls.h"

namespace zrv::data {
namespace {

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The text of the control a use names in a layout ("" when it has none).
std::string text_of(const WindowLayout& l, const std::string& use) {
    // Names are compared through same_name, and the first matching control wins.
    for (const ControlState& c : l.controls)
        if (same_name(c.use, use)) return c.text;
    return "";
}

// Every branch of declared() fills exactly one of form or list; screen_entries relies on this when
// it reads d.list in its else branch without a check.
struct Declared {
    WindowLayout layout;
    std::optional<live::FormDeclaration> form;
    std::optional<live::ListScreenDeclaration> list;
};

// Tests run top to bottom and the first match wins. "PantallaResultadosManual…" skips the
// "Pantalla" branch only because of its "Manual" exclusion. Any procedure that no branch claims is
// taken as a queue list.
Declared declared(const std::string& p) {
    for (const scoreboard::BoardKind& k : scoreboard::board_kinds())
        if (p == k.procedure) return {scoreboard::board_layout(k), scoreboard::board_form(k), {}};
    for (const char* l : {"BrowseScoreBoard", "BrowseScoreBoardView1", "BrowseEquipo4ScoreBoard7", "SelectKumiteIndividual1"})
        if (p == l) return {scoreboard::list_layout(p), {}, scoreboard::list_declaration(p)};
    for (const std::string& l : kumite::kumite_lists())
        if (p == l) return {kumite::kumite_list_layout(p), {}, kumite::kumite_list(p)};
    for (const std::string& f : kumite::bracket_forms())
        if (p == f) return {kumite::bracket_layout(p), kumite::bracket_declaration(p), {}};
    for (const std::string& f : kumite::team_sheets())
        if (p == f) return {kumite::team_sheet_layout(p), kumite::team_sheet_declaration(p), {}};
    for (const char* l : {"BrowseKataEvents", "BrowseKataEventResultados", "BrowseKataEvent", "BrowseKataEvent1", "BrowseKataEvent11"})
        if (p == l) return {kata::kata_list_layout(p), {}, kata::kata_list(p)};
    if (p == "Consola") return {kata::console_layout(), kata::console_form(), {}};
    // The number is the text after the ten-letter prefix, so "Competidor3" gives
    // competitor_layout(3); std::stoi throws if no digits follow.
    if (p.rfind("Competidor", 0) == 0) return {kata::competitor_layout(std::stoi(p.substr(10))), kata::competitor_form(), {}};
    if (p.rfind("Pantalla", 0) == 0 && p.find("Manual") == std::string::npos)
        return {kata::result_screen_layout(p), kata::result_screen(p), {}};
    if (p.rfind("PantallaResultadosManual", 0) == 0)
        return {flow::manual_results_display_layout(p), flow::manual_results_display(p), {}};
    if (p.rfind("BrowseResultadosManuales", 0) == 0) return {flow::manual_results_list_layout(p), {}, flow::manual_results_list(p)};
    for (const std::string& l : flow::next_up_lists())
        if (p == l) return {flow::next_up_list_layout(p), {}, flow::next_up_list(p)};
    for (const std::string& s : flow::next_up_screens())
        if (p == s) return {flow::next_up_screen_layout(p), flow::next_up_screen(p), {}};
    return {flow::queue_list_layout(p), {}, flow::queue_list(p)};
}

std::string screen_link(const std::string& procedure) { return "[`" + procedure + "`](#" + screen_anchor(procedure) + ")"; }

}  // namespace

std::vector<ScreenEntry> screen_entries() {
    std::map<std::string, Declared> by_procedure;
    // emplace keeps the first declaration if walked_procedures names a procedure twice.
    for (const std::string& p : walked_procedures()) by_procedure.emplace(p, declared(p));

    // What opens each screen: the menu's items; the buttons of the lists that run a form, the
    // kata console's display buttons and the bout lists' event button, each after the screen
    // that holds it.
    std::map<std::string, std::vector<std::string>> menu_ways;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> openers;  // screen -> (opener, buttons)
    // Points into kMenu's static rows, so it stays valid. It carries the latest heading so that
    // each procedure row is labelled with the menu it sits under.
    std::string_view menu;
    for (const MenuRow& row : main_menu()) {
        if (!row.menu.empty()) menu = row.menu;
        // A procedure that appears on two rows gets two ways.
        if (!row.procedure.empty()) menu_ways[std::string(row.procedure)].push_back(quoted(menu) + " › " + quoted(row.item));
    }
    for (const auto& [p, d] : by_procedure) {
        if (!d.list) continue;
        // A list that names a form opens it through whichever of its view, insert and change
        // buttons have text in the layout, joined by " or ". With none of them, the way given is a
        // row's double click.
        if (!d.list->form.empty()) {
            std::string buttons;
            for (const std::string& use : {d.list->buttons.view, d.list->buttons.insert, d.list->buttons.change})
                if (const std::string text = text_of(d.layout, use); !text.empty())
                    buttons += (buttons.empty() ? "" : " or ") + quoted(text);
            openers[d.list->form].emplace_back(p, buttons.empty() ? "a row's double click" : buttons);
        }
        // Score board lists whose select_event_button is not empty open "SelectKumiteIndividual1"
        // with that button.
        if (d.list->list.table == TableId::ScoreBoard)
            if (const std::string button = scoreboard::select_event_button(p); !button.empty())
                openers["SelectKumiteIndividual1"].emplace_back(p, quoted(text_of(d.layout, button)));
    }
    for (const kata::DisplayButton& b : kata::console_buttons()) openers[b.procedure].emplace_back("Consola", quoted(b.text));
    // The menu paths to a screen, through the screens that open it.
    std::function<std::vector<std::string>(const std::string&)> ways = [&](const std::string& p) {
        std::vector<std::string> out = menu_ways[p];
        for (const auto& [opener, buttons] : openers[p])
            for (const std::string& way : ways(opener)) out.push_back(way + " › " + buttons + " (on " + screen_link(opener) + ")");
        return out;
    };

    std::vector<ScreenEntry> out;
    for (const std::string& p : walked_procedures()) {
        const Declared& d = by_procedure.at(p);
        ScreenEntry e{.procedure = p, .title = d.layout.title, .opened_from = ways(p)};
        if (d.form) {
            e.title_from_request = d.form->request_handling && d.form->caption == live::CaptionPlace::Title;
            e.title_with_key = d.form->request_handling && d.form->title_with_key;
            e.table = d.form->table;
            e.key = d.form->primary_key;
            e.timer = d.layout.timer;
            // A board's own timer step reads its bout again and closes on Cerrar (the board
            // declares its form not live so that the live form's tick does not run as well).
            const bool board = d.form->table == TableId::ScoreBoard;
            e.follows_on_timer = d.form->live || board;
            e.closes_on_cerrar = e.follows_on_timer && d.form->close != live::CloseVariant::None;
            e.stores_typing = d.form->role == live::ScreenRole::OperatorForm;
        } else {
            const live::ListDeclaration& l = d.list->list;
            e.list = true;
            e.table = l.table;
            // The key is that of the first tab's order: tab_order(1) gives its index into orders,
            // or 0 without tab_order. at() throws if the index is out of range.
            const int first = l.tab_order ? l.tab_order(1) : 0;
            e.key = l.orders.empty() ? "" : l.orders.at(static_cast<std::size_t>(first)).key;
            e.timer = d.list->timer;
            // A list follows on the timer when any of its timer steps is Reset.
            for (live::TimerStep s : d.list->timer_steps) e.follows_on_timer = e.follows_on_timer || s == live::TimerStep::Reset;
            e.stores_typing = d.list->role == live::ScreenRole::OperatorForm;
        }
        out.push_back(std::move(e));
    }
    return out;
}

namespace {

// "KE24:CGanador_B" -> "`CGANADOR_B`", the column as its table spells it; "" -> "none".
std::string column_cell(const std::string& field) {
    if (field.empty()) return "none";
    // The first same-named field in either table wins. A name without ':' is kept whole, since
    // find gives npos and npos + 1 wraps to 0.
    for (TableId id : {TableId::KumiteIndividual, TableId::KumiteEquipo5})
        for (const store::FieldLayout& f : layout(id).fields)
            if (same_name(f.name, field)) return "`" + f.name.substr(f.name.find(':') + 1) + "`";
    return "`" + field + "` (no column)";
}

}  // namespace

std::string bracket_chart_table(const std::string& procedure) {
    std::string out = "| Tab | Chart column | Prompt | Name | Dojo | Points | Win box |\n|---|---|---|---|---|---|---|\n";
    // The chart column is shown counted from 1.
    for (const kumite::ChartPosition& p : kumite::bracket_chart(procedure))
        out += "| \"" + p.tab + "\" | " + std::to_string(p.column + 1) + " | \"" + p.prompt + "\" | " + column_cell(p.name) + " | " +
               column_cell(p.dojo) + " | " + column_cell(p.points) + " | " + column_cell(p.win) + " |\n";
    return out;
}

std::string team_blocks_table() {
    // Columns are blocks and rows follow the first block's elements. blocks must not be empty, and
    // each block needs at least as many elements as the first, or at() throws.
    const std::vector<kumite::TeamBlockFields> blocks = kumite::team_block_fields();
    std::string out = "| Element |", rule = "|---|";
    for (const kumite::TeamBlockFields& b : blocks) {
        out += " " + b.block + " |";
        rule += "---|";
    }
    out += "\n" + rule + "\n";
    for (std::size_t e = 0; e < blocks.front().elements.size(); ++e) {
        out += "| " + blocks.front().elements[e].first + " |";
        for (const kumite::TeamBlockFields& b : blocks) out += " " + column_cell(b.elements.at(e).second) + " |";
        out += "\n";
    }
    return out;
}

}  // namespace zrv::data
