#pragma once
// The reference of the table files' columns (docs/table-columns.md), made from the
// declarations: for each of the 23 tables, in dictionary order, its columns in the file's order
// with the field's kind and size, its meaning (the data dictionary's description), its unit
// where the kind or the meaning gives one, and the screens' controls that show or store it.
#include <string>
#include <vector>

#include "data/declaration.h"

namespace zrv::data {

// A control that shows or stores a field: the procedure whose window holds it ("UpDateScoreBoard2"),
// its use name ("?SB:PUNTOAKA") and the field's or memo's full name ("SB:PuntoAka").
struct ScreenControl {
    std::string procedure;
    std::string control;
    std::string field;
};

// A screen module ("scoreboard/board") and the text of its sources: a field counts as named
// by it where the text holds the field's whole name ("SB:PuntoAka", "?SB:PUNTOAKA"), in any
// case. Names a screen builds piece by piece are not seen.
struct ScreenSource {
    std::string module;
    std::string text;
};

// A screen as the table of screens (docs/screens.md) gives it, taken from the menu and the
// screens' declarations.
struct ScreenEntry {
    std::string procedure;                 // "UpdateScoreBoard1"
    std::string title;                     // the window's title as declared ("" none)
    bool title_from_request = false;       // the title says the request: "View Record", ...
    bool title_with_key = false;           // a change adds the record's number to the title
    std::vector<std::string> opened_from;  // each way to it: a menu path, or the screen and button that run it
    TableId table{};                       // the table it follows
    std::string key;                       // the key it reads its record (a form) or its first order (a list) by
    bool list = false;
    int timer = 0;                  // hundredths of a second between re-reads; 0: none
    bool follows_on_timer = false;  // the timer reads the record or page again
    bool closes_on_cerrar = false;  // a record whose Cerrar is 1 closes it
    bool stores_typing = false;     // stores what the operator typed; else nothing
};

// The anchor of a screen's row in the table of screens ("screen-updatescoreboard1").
std::string screen_anchor(const std::string& procedure);

// The table of screens: one row per screen, in the order given; `without_record` names the
// procedures that show no record (the frame, its About window, selects without a window).
std::string screens_reference(const std::vector<ScreenEntry>& screens, const std::vector<std::string>& without_record);

// Each column's screens are the controls that show or store it, by procedure (named with its
// window's title from `titled` and linked to its row of the table of screens); a column no
// control shows names the modules whose code names it, and one no module names says so.
std::string table_columns_reference(const std::vector<ScreenControl>& controls, const std::vector<ScreenSource>& screens,
                                    const std::vector<ScreenEntry>& titled = {});

// What a column holds: its field's description in the declaration, or else the meaning the
// table of meanings beside the declarations gives its name, then the code values its check
// allows, with what each stands for. `name` is the field's or memo's full name.
std::string column_meaning(TableId table, const std::string& name, const std::string& declared);

// The SQL that makes the 23 table files as the program makes them (docs/table-schema.sql): for
// each table in dictionary order, the sqlite3 client's ".open <file>" and the file's script.
std::string table_schema_script();

}  // namespace zrv::data
