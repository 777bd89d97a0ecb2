/*
 * Declares the "next up" lists and audience screens for two kinds of kumite event, and registers
 * them as named procedures. A static table of event specs, indexed by Kind, holds everything a
 * list or a screen needs to know about its event. The kLists and kScreens tables map each
 * procedure name to a Kind, and each list to the screen it opens. A registered list name builds a
 * NextUpList from next_up_list_layout and next_up_list, and a screen name builds a live::LiveForm
 * from next_up_screen_layout and next_up_screen. Each of these looks the name up with find_spec,
 * which throws on a name its table lacks.
 */
#include "flow/next_up.h"

#include <stdexcept>

#include "data/declaration.h"
#include "flow/list_parts.h"
#include "framework/core/engine.h"
#include "framework/core/event.h"
#include "framework/core/procedures.h"
#include "live/field_binding.h"

namespace zrv::flow {

namespace {

using data::TableId;
using live::RelatedLookup;

// One tab of the list's sheet: its caption, the key that orders the list while it is chosen, and
// the locator field passed with that key to by_key.
struct Tab {
    const char* text;
    const char* key;
    const char* locator;
};

// An entry beside the list that shows a field of the highlighted row.
struct Detail {
    // Shown to the left of the entry, 76 units wide.
    const char* prompt;
    // Turned into the entry's use by use_of, so its case does not matter.
    const char* field;
    const char* picture;
};

// What the lists and the screens of one kind of event share.
struct EventSpec {
    // The table the list browses and the screen reads its record from.
    TableId table;
    const char* prefix;       // of the screen's field names: "KE24"
    const char* id;           // the event number, shown in a change's title
    const char* primary_key;  // the screen reads its record again by it
    const char* size;         // the field whose value colours a row
    // Title of the list's window.
    const char* list_title;
    const char* query;  // the names the list's query and row score are bound under
    const char* score;
    // In display order; the list's format and its fetched fields both come from this vector, so
    // they stay aligned.
    std::vector<ColumnSpec> columns;
    // One sort order per tab, in tab order; tab_order in next_up_list maps a tab's 1-based number
    // to its index here.
    std::vector<Tab> tabs;
    // The fields the search box matches its query against.
    std::vector<std::string> search;
    // Tables opened together with the list.
    std::vector<TableId> also_open;
    std::vector<Detail> details;
    bool details_on_first_tab;  // the first tab's locator entry, or the team names below the list
    const char* fixed_prompt;   // nullptr: none
    bool no_records_button;     // "?BUTTONNORECORDS", with its popup item
    // Given to the screen's FormDeclaration; empty for individual events.
    std::vector<RelatedLookup> related;
    std::vector<RelatedLookup> row_related;  // other tables' records of each row, read by the row's fields
};

// Doubles as the index into event_specs: Individual is entry 0 and Team is entry 1, so the two
// orders must stay the same.
enum Kind { Individual, Team };

// Built once, on the first call, and kept for the whole run; the const char* fields of the specs
// point into it and into string literals.
const std::vector<EventSpec>& event_specs() {
    static const std::vector<EventSpec> specs = {
        {TableId::KumiteIndividual,
         "KE24",
         "KE24:IDNumeroDeEventoKIndividual",
         "KE24:KeyIDNumeroDeEventoKIndividual",
         "KE24:KeyDe4816",
         "Kumite competition of 4 competitors",
         "FuzzyQuery7",
         "FuzzyResult7",
         {{"Individual Kumite ID", "KE24:IDNumeroDeEventoKIndividual", "n-14", 45, 'R', true, "Individual Kumite ID"},
          {"Event Date", "KE24:FechaEvento", "D17", 45, 'R', true, "Event Date"},
          {"Event Code", "KE24:CodigoDeEvento", "s20", 60, 'L', true, "Codigo De Evento"},
          {"Category", "KE24:Categoria", "s10", 45, 'L', true, "Categorias"},
          {"Division", "KE24:Divicion", "s20", 45, 'L', true, "Divisiones"},
          {"Modality", "KE24:Modalidad", "s20", 45, 'L', true, "Modalidad"},
          {"Tournament Name", "KE24:NombreDelEvento", "s50", 80, 'L', true, "Nombre Torneo"}},
         {{"&1) Individual Kumite ID", "KE24:KeyIDNumeroDeEventoKIndividual", "KE24:IDNumeroDeEventoKIndividual"},
          {"&2) Event Code", "KE24:KEYCodigoDeEvento", ""},
          {"&3) Date", "KE24:KeyFechaEvento", "KE24:FechaEvento"},
          {"&4) Category", "KE24:KeyCategoria", "KE24:Categoria"},
          {"&5) Division", "KE24:KeyDivicion", ""},
          {"&6) Modality", "KE24:KeyModalidad", ""},
          {"&7) No de Tatami", "KE24:KeyTatamiMatsNo", ""},
          {"&8) Event status", "KE24:KeyQueue", "KE24:Queue"}},
         {"KE24:IDNumeroDeEventoKIndividual", "KE24:FechaEvento", "KE24:CodigoDeEvento", "KE24:Categoria", "KE24:Divicion",
          "KE24:Modalidad", "KE24:NombreDelEvento", "KE24:Queue", "KE24:TatamiMatsNo"},
         {TableId::Categoria, TableId::Colores, TableId::Competidor, TableId::Divisiones, TableId::Dojo, TableId::Modalidades,
          TableId::TatamiMats, TableId::TournamentInfo},
         {{"Individual Kumite ID:", "KE24:IDNUMERODEEVENTOKINDIVIDUAL", "@n-14B"}},
         true,
         "To create a competition of 4 competitors, Press (+Insert )",
         true,
         {}},
        {TableId::KumiteEquipo5,
         "KE212",
         "KE212:IDNumeroDeEventoEquipo",
         "KE212:KeyIDNumeroDeEventoEquipo",
         "KE212:KEYDE34",
         "4 Team Kumite Competition",
         "FuzzyQuery6",
         "FuzzyResult6",
         {{"Team Event ID", "KE212:IDNumeroDeEventoEquipo", "n-14", 55, 'R', true, "ID Evento Equipo"},
          {"Event Date", "KE212:FechaEvento", "D17", 45, 'R', true, "Fecha Evento"},
          {"Event Code", "KE212:CodigoDeEvento", "s20", 45, 'L', true, "Codigo de Evento"},
          // Each row's own team: the Equipos record whose number is the event's (blank when none).
          {"Coach Name", "Equ:Entrenado", "S20", 80, 'L', true, "Nombre Entrenador"},
          {" Category", "KE212:Categoria", "s10", 44, 'L', true, "Categoría"},
          {"Event Director", "KE212:NombreDelOrganizador", "s50", 80, 'D', true, "Nombre Director Evento"},
          {"Tournament Name", "KE212:NombreDelEvento", "s50", 80, 'L', true, "Nombre Torneo"},
          {"Address", "KE212:DirecionDelEvento", "s50", 80, 'L', true, "Direccion"},
          {"Division", "KE212:Divicion", "s20", 45, 'L', true, "Divisiones"},
          {"Modality", "KE212:Modalidad", "s20", 45, 'L', true, "Modalidad"}},
         {{"&1) Team Event ID", "KE212:KeyIDNumeroDeEventoEquipo", "KE212:IDNumeroDeEventoEquipo"},
          {"&2) Event Date", "KE212:KeyFechaEvento", "KE212:FechaEvento"},
          {"&3) Event Code", "KE212:KeyCodigoDeEvento", "KE212:CodigoDeEvento"},
          {"&4) Category", "KE212:KeyCategoria", "KE212:Categoria"},
          {"&5) Modality", "KE212:KeyModalidad", "KE212:Modalidad"},
          {"&6) Division", "KE212:KeyDivicion", "KE212:Divicion"},
          {"&7) Event", "KE212:KeyCategoriaModalidadDiviciones", "KE212:Modalidad"}},
         {"KE212:IDNumeroDeEventoEquipo", "KE212:FechaEvento", "KE212:CodigoDeEvento", "Equ:Entrenado", "KE212:Categoria",
          "KE212:NombreDelOrganizador", "KE212:NombreDelEvento", "KE212:DirecionDelEvento", "KE212:Divicion", "KE212:Modalidad",
          "KE212:NombreDeEquipoE1R1A", "KE212:NombreDeEquipo2R1R", "KE212:NombreDeEquipoE3R1A", "KE212:NombreDeEquipoE4R1R",
          "KE212:Queue"},
         {TableId::Equipos},
         {{"Team Name:", "KE212:NOMBREDEEQUIPOE1R1A", "@s20"},
          {"Team Name:", "KE212:NOMBREDEEQUIPO2R1R", "@s20"},
          {"Team Name:", "KE212:NOMBREDEEQUIPOE3R1A", "@s20"},
          {"Team Name:", "KE212:NOMBREDEEQUIPOE4R1R", "@s20"}},
         false,
         nullptr,
         false,
         // Fetched on every reset and shown nowhere.
         {{TableId::Competidor, "CM:KeyNumeroRecordID", {{"CM:IDCompetidor", "KE212:IDNumeroDeEventoEquipo"}}}},
         {{TableId::Equipos, "Equ:KeyIDNumeroDeEquipo", {{"EQU:IDNUMERODEEQUIPO", "KE212:IDNumeroDeEventoEquipo"}}}}},
    };
    return specs;
}

// A list procedure, the screen procedure its view/insert/change buttons open, and its event kind.
struct ListSpec {
    const char* procedure;
    const char* screen;
    Kind kind;
};
// The two team lists share the Team event spec and differ only in the screen they open.
const ListSpec kLists[] = {
    {"BrowseReadUpKumiteScreen41", "ReadUpKumiteScreen4C1", Individual},
    {"BrowseReadUpTEAMScreen41", "ReadUpTEAMScreen41", Team},
    {"BrowseReadUpTEAMScreen4", "ReadUpTEAMScreen4", Team},
};

// A screen procedure with its initial title, window kind and event kind.
struct ScreenSpec {
    const char* procedure;
    const char* title;  // replaced by the request's text as the screen opens
    WindowKind window;
    Kind kind;
};
// The two team screens differ only in whether they float or open inside the main frame.
const ScreenSpec kScreens[] = {
    {"ReadUpKumiteScreen4C1", "Next Competitor Up ", WindowKind::Floating, Individual},
    {"ReadUpTEAMScreen41", "Read Up TEAM Screen", WindowKind::Floating, Team},
    {"ReadUpTEAMScreen4", "Read Up TEAM Screen", WindowKind::MdiChild, Team},
};

// Linear search by exact, case-sensitive name; std::invalid_argument carries the unknown name, so
// a name registered below but missing here fails only when it runs.
template <typename Spec, std::size_t N>
const Spec& find_spec(const Spec (&specs)[N], const std::string& procedure) {
    for (const Spec& s : specs)
        if (procedure == s.procedure) return s;
    throw std::invalid_argument("no next-up procedure " + procedure);
}

// Team casts to 1, so it selects the KE212 spec.
const EventSpec& event_of(Kind kind) { return event_specs()[static_cast<std::size_t>(kind)]; }

// The use name of a field's control: "?" followed by upper(field); uses are compared without
// regard to case anyway.
std::string use_of(const std::string& field) { return "?" + upper(field); }

// ---- the lists --------------------------------------------------------------------------------

constexpr int kListWidth = 640, kListHeight = 300, kFirstTab = 1001;

// A 10-unit-high prompt; parent 0 puts it on the window, and any other number puts it on the
// control with that number, such as kFirstTab.
ControlState prompt(std::string use, std::string text, int x, int y, int width, int parent = 0) {
    return {.use = std::move(use),
            .kind = ControlKind::Prompt,
            .parent = parent,
            .text = std::move(text),
            .x = x,
            .y = y,
            .width = width,
            .height = 10};
}

// The entry's use comes from use_of(field), so the detail fields' upper-case names still match.
ControlState entry(const char* field, const char* picture, int x, int y, int width, int parent = 0) {
    ControlState c{.use = use_of(field), .kind = ControlKind::Entry, .parent = parent, .x = x, .y = y, .width = width, .height = 10};
    c.picture = picture;
    return c;
}

// Every button made here is 48 by 14; hidden ones stay in the layout so that the declaration can
// name them.
ControlState button(const char* use, const char* text, int x, int y, bool hidden = false) {
    return {.use = use, .kind = ControlKind::Button, .text = text, .hidden = hidden, .x = x, .y = y, .width = 48, .height = 14};
}

// The cells after the score column take the event's size colour as their normal background.
void colour_by_size(bool team, const char* size, const store::RecordBuffer& record, ListRow& row) {
    // A size with no entry in event_size_colour yields kDefaultColour, so such rows keep the
    // list's normal background.
    const Colour back = event_size_colour(team, record.get_integer(size));
    // Cell 0 keeps its colours; each later cell is rebuilt from its text alone, so its text and
    // selected colours return to the default.
    for (std::size_t c = 1; c < row.cells.size(); ++c)
        row.cells[c] = ListCell{.text = std::move(row.cells[c].text), .back_colour = back};
}

// The list's controller: the navigation buttons scroll it, the queue status and the detail
// entries follow the highlighted row, and "?BUTTONNORECORDS" is enabled only while the list
// has rows, and its popup item with it.
class NextUpList final : public live::ListScreen {
public:
    // The layout and the declaration are both derived from the procedure name; an unknown name
    // throws before the base class is built.
    explicit NextUpList(const std::string& procedure)
        : live::ListScreen(procedure, next_up_list_layout(procedure), next_up_list(procedure)) {}

    // A failed base initialization returns before the button is looked up.
    bool initialize() override {
        if (!live::ListScreen::initialize()) return false;
        // The class treats 0 as having no button, as on the team lists, whose layout adds none.
        no_records_ = control("?BUTTONNORECORDS");
        // Sets the button's state for the first page before the window is first shown.
        follow_page();
        window().display();
        return true;
    }

    // Any event the base class handles may refill the page, so the button's state is brought up to
    // date after each one.
    Flow take_event(Event& event) override {
        const Flow flow = live::ListScreen::take_event(event);
        follow_page();
        return flow;
    }

    // The base class handles the accept first; then the no-records button selects the highlighted
    // row and resets. The test on c keeps a 0 control from matching a list that has no such
    // button.
    Flow on_accepted(int c) override {
        const Flow flow = live::ListScreen::on_accepted(c);
        if (c && c == no_records_ && !window().control(c).disabled) {
            browse_->select_row(window().selected(browse_->list_control()));
            reset(true);
        }
        return flow;
    }

    // A right click on the list opens a one-item popup that mirrors the hidden button's text and
    // enabled state.
    Flow on_alert_key(int c) override {
        if (no_records_ && c == browse_->list_control() && window().keycode() == kMouseRightKey) {
            const ControlState b = window().control(no_records_);
            const int chosen = engine().popup_menu(PopupRequest{.items = {b.text}, .disabled = {b.disabled}});
            // Item 1 is the only item. Accepting is posted rather than done here, so it passes
            // through on_accepted; the disabled state is read again after the menu closes.
            if (chosen == 1 && !window().control(no_records_).disabled) window().post(EventKind::Accepted, no_records_);
            // The key is cleared and the base class is skipped, so it never sees this click.
            window().set_keycode(0);
            return Flow::Continue;
        }
        return live::ListScreen::on_alert_key(c);
    }

private:
    // After every fill of the page.
    void follow_page() {
        if (!no_records_) return;
        // An empty page disables the button; a page with rows enables it.
        const bool none = browse_->page().empty();
        // set_disabled is called only when the state actually changes, not on every event.
        if (window().control(no_records_).disabled != none) window().set_disabled(no_records_, none);
    }

    // Control number of "?BUTTONNORECORDS"; 0 when the list has none.
    int no_records_ = 0;
};

// ---- the screens ------------------------------------------------------------------------------

constexpr int kScreenWidth = 800, kScreenHeight = 600;
// Colours are 00BBGGRR, so red is 0x0000FF and blue is 0xFF0000.
constexpr Colour kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kYellow = 0x00FFFF;

// One half of a screen: its box, its side's caption, the competitor and the dojo.
struct Side {
    // The use names of this half's box and caption, then the caption's text.
    const char* box;
    const char* caption_use;
    const char* caption;
    // Field names without the event prefix; next_up_screen_layout adds the prefix.
    const char* name;
    const char* dojo_prompt;
    const char* dojo;
    Colour fill, frame;
    // y of the half's box; the banner takes the 66 units above the first half.
    int top;
};

// half is (600 - 68) / 2 = 266, so Aka's box starts at 66 and Ao's at 332. With the height of 264
// used below, Ao ends at 596, inside the 600-high window.
std::vector<Side> sides() {
    const int half = (kScreenHeight - 68) / 2;
    return {{"?BOX1", "?PROMPT2", "Ready Aka", "ReadyCompetitorAka", "?KE24:READYCOMPETITORDOJOAKA:PROMPT", "ReadyCompetitorDojoAka",
             kRed, kRed, 66},
            {"?BOX1:2", "?PROMPT2:2", "Ready Ao", "ReadyCompetitorAo", "?KE24:READYCOMPETITORDOJOAKA:PROMPT:2",
             "ReadyCompetitorDojoAo", kBlue, kWhite, 66 + half}};
}

// Spans the screen less 12 units on each side (x 12, width 776), in white text on the half's own
// fill colour.
ControlState screen_entry(const std::string& field, int y, int height, int size, bool black, Colour fill) {
    ControlState c{.use = use_of(field),
                   .kind = ControlKind::Entry,
                   .x = 12,
                   .y = y,
                   .width = kScreenWidth - 24,
                   .height = height,
                   .font_colour = kWhite,
                   .fill_colour = fill,
                   .font_size = size};
    if (black) {
        c.font_name = "Arial Black";
        c.bold = true;  // heavy also where another typeface stands in for it
    }
    c.picture = "@s45";
    return c;
}

// The list lives only until run returns.
void list_procedure(const std::string& name) { NextUpList(name).run(); }

// The form is built from the screen's layout and declaration and runs until closed.
void screen_procedure(const std::string& name) {
    live::LiveForm screen(name, next_up_screen_layout(name), next_up_screen(name));
    // Made larger (a projector's full screen), the texts grow with the window.
    screen.window().set_resize_strategy(ResizeStrategy::Scale);
    screen.run();
}

// These names must match the procedure fields of kLists and kScreens, or find_spec throws when
// they run.
constexpr char kKumiteList[] = "BrowseReadUpKumiteScreen41";
constexpr char kTeamList41[] = "BrowseReadUpTEAMScreen41";
constexpr char kTeamList4[] = "BrowseReadUpTEAMScreen4";
constexpr char kKumiteScreen[] = "ReadUpKumiteScreen4C1";
constexpr char kTeamScreen41[] = "ReadUpTEAMScreen41";
constexpr char kTeamScreen4[] = "ReadUpTEAMScreen4";

// Registered during static initialization; each procedure function receives the name it was
// started under.
const ProcedureRegistration registered_lists({kKumiteList, kTeamList41, kTeamList4}, &list_procedure);
const ProcedureRegistration registered_screens({kKumiteScreen, kTeamScreen41, kTeamScreen4}, &screen_procedure);

}  // namespace

// The same names as the registration, for callers that list the procedures.
const std::vector<std::string>& next_up_lists() {
    static const std::vector<std::string> names = {kKumiteList, kTeamList41, kTeamList4};
    return names;
}

const std::vector<std::string>& next_up_screens() {
    static const std::vector<std::string> names = {kKumiteScreen, kTeamScreen41, kTeamScreen4};
    return names;
}

// The event's kind and the value of its size field together pick a background. For example, (team,
// 3) gives 0xFFFFC0, while an individual event of size 3 matches no entry and gets kDefaultColour.
Colour event_size_colour(bool team, std::int64_t size) {
    static const struct {
        bool team;
        std::int64_t size;
        Colour back;
    } colours[] = {{false, 4, 0xC0E0FF}, {false, 8, 0xC0FFFF}, {false, 16, 0xFFC0FF}, {true, 3, 0xFFFFC0}, {true, 4, 0xFFC0C0}};
    for (const auto& c : colours)
        if (c.team == team && c.size == size) return c.back;
    return kDefaultColour;
}

// A 640 by 300 MDI child; only list names are accepted.
WindowLayout next_up_list_layout(const std::string& procedure) {
    const EventSpec& e = event_of(find_spec(kLists, procedure).kind);
    WindowLayout l{.title = e.list_title, .kind = WindowKind::MdiChild, .width = kListWidth, .height = kListHeight};
    std::vector<std::string> tabs;
    for (const Tab& t : e.tabs) tabs.push_back(t.text);
    // The sheet is inset 4 units from each side: it starts at (4, 4) and is 632 wide and 214 high.
    add_tab_sheet(l, tabs, 4, 4, kListWidth - 8, 214);
    // The first tab carries a number of its own, for the controls that lie on it.
    for (ControlState& c : l.controls)
        if (c.use == "?TAB1") c.number = kFirstTab;
    // Details go left to right, 156 apart: a prompt at x and an entry at x + 78. The team list's
    // four team names start at 8, 164, 320 and 476; the last entry ends at 624.
    int x = 8;
    const int below = 262;
    for (const Detail& d : e.details) {
        // Individual details sit inside the first tab at y 22; team details sit at y 262, below
        // the search box.
        const int y = e.details_on_first_tab ? 22 : below;
        const int parent = e.details_on_first_tab ? kFirstTab : 0;
        l.controls.push_back(prompt(use_of(d.field) + ":PROMPT", d.prompt, x, y, 76, parent));
        l.controls.push_back(entry(d.field, d.picture, x + 78, y, 70, parent));
        x += 156;
    }
    // It uses the same column_format as next_up_list, so the drawn columns match the fetched
    // fields.
    l.controls.push_back({.use = "?BROWSE:1",
                          .kind = ControlKind::List,
                          .x = 8,
                          .y = 36,
                          .width = kListWidth - 16,
                          .height = 160,
                          .format = column_format(e.columns)});
    add_button_bar(l, {"?BROWSE:TOP", "?BROWSE:BOTTOM"}, 8, 200);
    // Only View is visible. Insert, Change and Delete are hidden but present, because next_up_list
    // names them as the list's buttons.
    l.controls.push_back(button("?VIEW:3", "&View", 48, 200));
    l.controls.push_back(button("?INSERT:4", "&Insert", 100, 200, true));
    l.controls.push_back(button("?CHANGE:4", "&Change", 152, 200, true));
    l.controls.push_back(button("?DELETE:4", "&Delete", 204, 200, true));
    // Bound to the event's Queue field, e.g. "KE24:Queue", through use_of.
    add_queue_status(l, use_of(std::string(e.prefix) + ":Queue"), 260, 202);
    ControlState close = button("?CLOSE", "&Close", kListWidth - 56, 200);
    close.action = StandardAction::Close;
    l.controls.push_back(close);
    add_search_box(l, 4, 222, kListWidth - 8);
    // Only the individual list has a fixed prompt, and its details are on the tab, so y 262 is not
    // already taken.
    if (e.fixed_prompt) l.controls.push_back(prompt("?PROMPT1", e.fixed_prompt, 8, below, 300));
    // Out of sight below the window; reached through its popup item.
    if (e.no_records_button) l.controls.push_back(button("?BUTTONNORECORDS", "Button", 8, kListHeight + 20));
    return l;
}

// The data side of the list; it must agree with next_up_list_layout on the uses it names.
live::ListScreenDeclaration next_up_list(const std::string& procedure) {
    const ListSpec& spec = find_spec(kLists, procedure);
    const EventSpec& e = event_of(spec.kind);
    live::ListScreenDeclaration d;
    // The locator entry shows what is typed into it, not the row's number.
    d.record_controls = live::RecordControls::AllButLocator;
    d.list.table = e.table;
    d.list.format = column_format(e.columns);
    // Fields are fetched in column order.
    for (const ColumnSpec& c : e.columns) d.list.fields.push_back(c.field);
    for (const Tab& t : e.tabs) d.list.orders.push_back(by_key(t.key, t.locator));
    d.list.sheet = "?CURRENTTAB";
    d.list.row_related = e.row_related;
    const int tabs = static_cast<int>(e.tabs.size());
    // Tabs 1 to n map to orders 0 to n-1, and any other number falls back to order 0. On the
    // individual list, tab 3 gives order 2 (the date key), and tab 9 gives 0.
    d.list.tab_order = [tabs](int tab) { return tab >= 1 && tab <= tabs ? tab - 1 : 0; };
    const bool team = spec.kind == Team;
    // The team list's columns are wider than its box: a page of 18 rows stands whole above the
    // scroll bar they need.
    if (team) d.list.page_rows = 18;
    const char* size = e.size;
    // team and size are captured by value; size points into the static spec, which outlives the
    // list.
    d.list.colours = [team, size](const store::RecordBuffer& record, ListRow& row) { colour_by_size(team, size, record, row); };
    // Typing goes to the detail entry on the first tab; front() is safe here only because every
    // spec that sets details_on_first_tab has at least one detail.
    if (e.details_on_first_tab) d.list.typing_locator = use_of(e.details.front().field);
    d.list.search = live::SearchBox{.query_name = e.query,
                                    .score_name = e.score,
                                    .fields = e.search,
                                    .score_column = true,
                                    .query_resets = true};
    // The screen opened by the buttons below; it is a kScreens name.
    d.form = spec.screen;
    // The same uses as the hidden and visible buttons of the layout; no select button.
    d.buttons = {.view = "?VIEW:3", .insert = "?INSERT:4", .change = "?CHANGE:4", .remove = "?DELETE:4", .select = ""};
    d.also_open = e.also_open;
    return d;
}

// An 800 by 600 audience screen with a full-width banner and two halves from sides(). Only screen
// names are accepted.
WindowLayout next_up_screen_layout(const std::string& procedure) {
    const ScreenSpec& s = find_spec(kScreens, procedure);
    const std::string prefix = std::string(event_of(s.kind).prefix) + ":";
    // The title is replaced by the request's text when the screen opens.
    WindowLayout l{.title = s.title, .kind = s.window, .width = kScreenWidth, .height = kScreenHeight, .timer = 1};
    // Centred (align 1) across the whole width, above the first half's top at 66.
    l.controls.push_back({.use = "?PROMPT1",
                          .kind = ControlKind::Prompt,
                          .text = "Next Competitor Up ",
                          .x = 0,
                          .y = 2,
                          .width = kScreenWidth,
                          .height = 60,
                          .font_name = "Arial Black",
                          .font_size = 55,
                          .bold = true,
                          .align = 1});
    // Must equal the half used by sides(), so that the boxes and their tops agree.
    const int half = (kScreenHeight - 68) / 2;
    for (const Side& side : sides()) {
        const int top = side.top;
        // Two units shorter than the half, leaving a gap between Aka's and Ao's boxes.
        l.controls.push_back({.use = side.box,
                              .kind = ControlKind::Box,
                              .x = 0,
                              .y = top,
                              .width = kScreenWidth,
                              .height = half - 2,
                              .fill_colour = side.fill,
                              .border_colour = side.frame});
        l.controls.push_back({.use = side.caption_use,
                              .kind = ControlKind::Prompt,
                              .text = side.caption,
                              .x = 12,
                              .y = top + 6,
                              .width = 300,
                              .height = 26,
                              .font_colour = kWhite,
                              .font_name = "Arial Black",
                              .font_size = 20,
                              .bold = true});
        // The competitor's name in 60-point Arial Black, 110 units high. It starts 34 below the
        // box top, under the caption.
        l.controls.push_back(screen_entry(prefix + side.name, top + 34, 110, 60, true, side.fill));
        l.controls.push_back({.use = side.dojo_prompt,
                              .kind = ControlKind::Prompt,
                              .text = "Competitor Dojo",
                              .x = 12,
                              .y = top + 150,
                              .width = 300,
                              .height = 26,
                              .font_colour = kYellow,
                              .font_name = "Arial Black",
                              .font_size = 20,
                              .bold = true});
        // Ends at top + 210, inside the box, which ends at top + 264.
        l.controls.push_back(screen_entry(prefix + side.dojo, top + 178, 32, 20, false, side.fill));
    }
    // Hidden, but it carries the standard Ok action.
    l.controls.push_back({.use = "?OK",
                          .kind = ControlKind::Button,
                          .text = "&OK",
                          .hidden = true,
                          .x = 4,
                          .y = 4,
                          .width = 40,
                          .height = 14,
                          .tip = "Accept data and close the window",
                          .action = StandardAction::Ok});
    l.controls.push_back({.use = "?CANCEL",
                          .kind = ControlKind::Button,
                          .text = "&Cancel",
                          .hidden = true,
                          .x = 48,
                          .y = 4,
                          .width = 40,
                          .height = 14,
                          .tip = "Cancel operation",
                          .action = StandardAction::Cancel});
    return l;
}

// The screen reads its record by the event's primary key and shows the event number in its title.
// It has no close variant, and the framework handles events first.
live::FormDeclaration next_up_screen(const std::string& procedure) {
    const EventSpec& e = event_of(find_spec(kScreens, procedure).kind);
    return live::FormDeclaration{.table = e.table,
                                 .primary_key = e.primary_key,
                                 .key_field = e.id,
                                 .caption = live::CaptionPlace::Title,
                                 .title_with_key = true,
                                 .close = live::CloseVariant::None,
                                 .handling = live::FrameworkHandling::First,
                                 .related = e.related,
                                 .history = true,
                                 .role = live::ScreenRole::AudienceDisplay};
}

}  // namespace zrv::flow
