// docs/table-files.md tells other programs, table by table, the first key, the new-record
// defaults and the checked fields with their allowed values. The text between its markers is
// what the declarations give, written out here; when a declaration changes, this test shows
// the text to put there. docs/table-columns.md, its reference of every column, is made again
// from the declarations and the screens' layouts and compared whole, as docs/table-schema.sql,
// the SQL that makes the files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/dictionary.h"
#include "framework/store/store_context.h"
#include "data/table_reference.h"
#include "framework/core/error_reporter.h"
#include "framework/core/procedures.h"
#include "tests/data/screen_controls.h"
#include "tests/data/screen_table.h"
#include "tests/support/temp_folder.h"

namespace zrv::data {
namespace {

std::string column(const std::string& field) {
    auto colon = field.find(':');
    return "`" + (colon == std::string::npos ? field : field.substr(colon + 1)) + "`";
}

std::string value_text(const decl::Value& v) { return v.is_text ? "`'" + v.text + "'`" : "`" + std::to_string(v.number) + "`"; }

// "OnDeck7" -> ("OnDeck", 7); no number: -1.
std::pair<std::string, int> numbered(const std::string& name) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    if (end == name.size()) return {name, -1};
    return {name.substr(0, end), std::stoi(name.substr(end))};
}

// Consecutive entries with the same text after the name, written once: "`A`, `B` = 1"; a run of
// numbered names as a range: "`OnDeck1` to `OnDeck18` = `0`".
std::string grouped(const std::vector<std::pair<std::string, std::string>>& entries, const char* separator) {
    std::string out;
    for (std::size_t i = 0; i < entries.size();) {
        std::size_t j = i + 1;
        while (j < entries.size() && entries[j].second == entries[i].second) ++j;
        out += out.empty() ? "" : separator;
        for (std::size_t k = i; k < j;) {
            std::size_t end = k + 1;  // past the run of numbered names starting at k
            while (end < j && numbered(entries[end].first).second >= 0 &&
                   numbered(entries[end].first) ==
                       std::make_pair(numbered(entries[k].first).first, numbered(entries[k].first).second + static_cast<int>(end - k)))
                ++end;
            if (end - k < 3) end = k + 1;
            out += (k > i ? ", " : "") + column(entries[k].first) + (end - k > 1 ? " to " + column(entries[end - 1].first) : "");
            k = end;
        }
        out += entries[i].second;
        i = j;
    }
    return out.empty() ? "none" : out;
}

std::string defaults_text(const decl::Table& t) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const decl::Default& d : t.defaults) entries.emplace_back(d.field, " = " + value_text(d.value));
    return grouped(entries, ", ");
}

std::string checks_text(const decl::Table& t) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const decl::Check& c : t.checks) {
        if (c.type == decl::Check::Type::Range) {
            entries.emplace_back(c.field, " from " + std::to_string(c.low) + " to " + std::to_string(c.high));
            continue;
        }
        std::string values;
        for (std::size_t at = c.list.find(']'); at != std::string::npos; at = c.list.find(']', at + 1))
            values += (values.empty() ? "`'" : ", `'") + c.list.substr(at + 1, c.list.find('[', at) - at - 1) + "'`";
        entries.emplace_back(c.field, " one of " + values);
    }
    return grouped(entries, "; ");
}

std::string expected_tables() {
    std::string out =
        "| Table | File | First key | New-record defaults | Checked fields and their allowed values |\n"
        "|---|---|---|---|---|\n";
    for (TableId id : dictionary_order()) {
        const decl::Table& t = *definition(id).declaration;
        const store::TableLayout& l = layout(id);
        const store::KeyLayout& key = l.keys.at(0);
        out += "| `" + t.name + "` | `" + store::table_file_name(l) + "` | " +
               column(l.fields[static_cast<std::size_t>(key.components.at(0).field)].name) +
               (key.unique ? ", unique" : ", duplicates allowed") + " | " + defaults_text(t) + " | " + checks_text(t) + " |\n";
    }
    return out;
}

std::string read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between a document's markers "<!-- name: begin -->" and "<!-- name: end -->" is the
// text given; when it is not, the test shows the text to put there and leaves it in the test's
// folder as "<name>.md".
void expect_section(const std::string& doc, const std::string& name, const std::string& expected) {
    const std::string begin = "<!-- " + name + ": begin -->\n", end = "<!-- " + name + ": end -->";
    const auto from = doc.find(begin), to = doc.find(end);
    ASSERT_NE(from, std::string::npos) << name;
    ASSERT_NE(to, std::string::npos) << name;
    if (doc.substr(from + begin.size(), to - from - begin.size()) == expected) return;
    std::ofstream(name + ".md", std::ios::binary) << expected;
    ADD_FAILURE() << "the text between the markers " << name << " should be:\n" << expected;
}

TEST(TableFilesDocument, SaysWhatTheDeclarationsSayOfEachTable) {
    const std::string doc = read(zrv::testing::source_dir() / "docs" / "table-files.md");
    ASSERT_FALSE(doc.empty()) << "docs/table-files.md not found";
    expect_section(doc, "tables", expected_tables());
}

// The brackets' charts and the team blocks are shown as the forms declare them, and every name in
// backquotes is one the program knows: a column, a table or a procedure.
TEST(TableFilesDocument, TheBracketsAndTeamSheetsAreShownAsDeclared) {
    const std::string doc = read(zrv::testing::source_dir() / "docs" / "brackets-and-team-sheets.md");
    ASSERT_FALSE(doc.empty()) << "docs/brackets-and-team-sheets.md not found";
    expect_section(doc, "bracket of 4", bracket_chart_table("UpdateKumiteIndividual4"));
    expect_section(doc, "bracket of 8", bracket_chart_table("UpdateKumiteIndividual"));
    expect_section(doc, "bracket of 16", bracket_chart_table("UpdateKumiteIndividual16"));
    expect_section(doc, "team blocks", team_blocks_table());

    std::set<std::string> known;
    const auto upper = [](std::string t) {
        for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return t;
    };
    for (TableId id : dictionary_order()) {
        const store::TableLayout& l = layout(id);
        known.insert(upper(l.name));
        for (const store::FieldLayout& f : l.fields) known.insert(upper(f.name.substr(f.name.find(':') + 1)));
    }
    for (const std::string& p : procedure_names()) known.insert(upper(p));
    for (std::size_t at = doc.find('`'); at != std::string::npos; at = doc.find('`', at + 1)) {
        const std::size_t end = doc.find('`', at + 1);
        if (end == std::string::npos) break;
        const std::string name = doc.substr(at + 1, end - at - 1);
        at = end;
        if (name.empty() ||
            !std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }))
            continue;
        if (std::isdigit(static_cast<unsigned char>(name[0]))) continue;
        EXPECT_TRUE(known.count(upper(name))) << "`" << name << "` is no column, table or procedure";
    }
}

// The program's messages as its message table gives them: number, title and text.
std::string expected_messages() {
    const ErrorReporter reporter;
    std::string out = "| Number | Title | Text |\n|---|---|---|\n";
    for (int n = 1; n < 100; ++n)
        if (const MessageDefinition* m = reporter.definition(n))
            out += "| " + std::to_string(n) + " | \"" + m->title + "\" | \"" + m->text + "\" |\n";
    return out;
}

// The documents name each message by the program's number for it, with its title where they
// quote one, and table-files.md lists the program's messages.
TEST(TableFilesDocument, TheMessagesTheDocumentsNameAreTheProgramsOwn) {
    const std::filesystem::path top = zrv::testing::source_dir();
    expect_section(read(top / "docs" / "table-files.md"), "messages", expected_messages());
    std::vector<std::filesystem::path> documents = {top / "README.md"};
    for (const auto& entry : std::filesystem::directory_iterator(top / "docs"))
        if (entry.path().extension() == ".md") documents.push_back(entry.path());
    const ErrorReporter reporter;
    int named = 0;
    for (const std::filesystem::path& d : documents) {
        const std::string text = read(d);
        for (std::size_t at = text.find("message "); at != std::string::npos; at = text.find("message ", at + 1)) {
            std::size_t end = at + 8;
            while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
            if (end == at + 8) continue;
            const int number = std::stoi(text.substr(at + 8, end - at - 8));
            const MessageDefinition* m = reporter.definition(number);
            ++named;
            if (!m) {
                ADD_FAILURE() << d.filename() << " names message " << number << ", which the program does not have";
                continue;
            }
            if (text.compare(end, 2, " \"") == 0) {
                const std::string quoted = text.substr(end + 2, text.find('"', end + 2) - end - 2);
                EXPECT_EQ(quoted, m->title) << d.filename() << " quotes message " << number;
            }
        }
    }
    EXPECT_GE(named, 20);
}

// The screen modules: the sources of the layers above the live-screen machinery, a module's
// header and source together.
std::vector<ScreenSource> screen_sources() {
    std::map<std::string, std::string> modules;
    const std::filesystem::path top = zrv::testing::source_dir();
    for (const char* layer : {"clock", "scoreboard", "kumite", "kata", "flow", "shell"})
        for (const auto& entry : std::filesystem::directory_iterator(top / layer)) {
            const std::filesystem::path& p = entry.path();
            if (p.extension() != ".cpp" && p.extension() != ".h") continue;
            modules[std::string(layer) + "/" + p.stem().string()] += read(p);
        }
    std::vector<ScreenSource> out;
    for (auto& [module, text] : modules) out.push_back({module, std::move(text)});
    return out;
}

// A generated document in docs/ is what its generator makes now; otherwise the text made is left
// in the test's folder to copy there.
void expect_current(const std::string& name, const std::string& made) {
    if (read(zrv::testing::source_dir() / "docs" / name) == made) return;
    std::ofstream(name, std::ios::binary) << made;
    ADD_FAILURE() << "docs/" << name << " is not what the declarations give: copy "
                  << (std::filesystem::current_path() / name).string() << " there";
}

TEST(TableFilesDocument, TheColumnReferenceIsMadeFromTheDeclarations) {
    const std::string made = table_columns_reference(screen_controls(), screen_sources(), screen_entries());
    expect_current("table-columns.md", made);
    // It says what the declarations say of a column everyone reads, and names its screens by
    // procedure and title, linked to the table of screens.
    EXPECT_NE(made.find("| `PuntoAka` | Decimal(7,0) | 4 | points of aka |"), std::string::npos);
    EXPECT_NE(made.find("[`BrowseScoreBoardView1` \"Score Board Combat Events\"](screens.md#screen-browsescoreboardview1) "
                        "`?BROWSE:1`"),
              std::string::npos);
}

// The table of screens is read from the menu and the declarations: the way to each screen, what
// it follows, its timer, its close and what it stores.
TEST(TableFilesDocument, TheTableOfScreensIsMadeFromTheMenuAndTheDeclarations) {
    const std::vector<ScreenEntry> screens = screen_entries();
    const std::string made = screens_reference(screens, procedures_without_fields());
    expect_current("screens.md", made);
    const auto row = [&](const std::string& procedure) {
        const auto at = made.find("<a id=\"" + screen_anchor(procedure) + "\"></a>");
        return at == std::string::npos ? std::string() : made.substr(at, made.find('\n', at) - at);
    };
    for (const ScreenEntry& s : screens) EXPECT_NE(row(s.procedure), "") << s.procedure;
    // A board closes on Cerrar; a next-up screen never does; a list without a timer reads when reset.
    EXPECT_NE(row("UpdateScoreBoard1").find("| every 0.1 s | yes |"), std::string::npos) << row("UpdateScoreBoard1");
    EXPECT_NE(row("ReadUpKumiteScreen4C1").find("| every 0.01 s | no |"), std::string::npos) << row("ReadUpKumiteScreen4C1");
    EXPECT_NE(row("BrowseScoreBoardView1").find("\"&Display Kumite Individual\" › \"&Score Board 2  Black\""), std::string::npos);
    EXPECT_NE(row("BrowseScoreBoardView1").find("| reads when reset"), std::string::npos) << row("BrowseScoreBoardView1");
    EXPECT_NE(row("BrowseQueueEquipos1").find("| every 0.5 s | no | nothing |"), std::string::npos) << row("BrowseQueueEquipos1");
    EXPECT_NE(row("Competidor3")
                  .find("\"&Display Katas\" › \"Council results\" › \"&View\" or \"&Change\" (on "
                        "[`BrowseKataEventResultados`](#screen-browsekataeventresultados)) › \"Competidor 3\" (on "
                        "[`Consola`](#screen-consola))"),
              std::string::npos)
        << row("Competidor3");
}

// Every registered procedure's layout is walked for the columns' screens, or is known to show
// no field: a new screen cannot be left out of the reference. (The registry keeps names in capitals.)
TEST(TableFilesDocument, TheScreensOfTheColumnsAreEveryProcedure) {
    const auto upper = [](std::string s) {
        for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    std::set<std::string> covered;
    for (const std::string& p : walked_procedures()) EXPECT_TRUE(covered.insert(upper(p)).second) << p << " walked twice";
    for (const std::string& p : procedures_without_fields()) covered.insert(upper(p));
    std::set<std::string> registered;
    for (const std::string& p : procedure_names()) registered.insert(upper(p));
    EXPECT_EQ(covered, registered);
}

// A field a layout builds its control's name for (the brackets', position by position) is named
// with its screen and control, as one named in a layout row and a lamp the board lights are; a
// field nothing shows says so.
TEST(TableFilesDocument, AColumnNamesTheControlsThatShowOrStoreIt) {
    const std::vector<ScreenControl> controls = screen_controls();
    const auto has = [&](const std::string& procedure, const std::string& control, const std::string& field) {
        for (const ScreenControl& c : controls)
            if (c.procedure == procedure && same_name(c.control, control) && same_name(c.field, field)) return true;
        return false;
    };
    EXPECT_TRUE(has("UpDateScoreBoard2", "?SB:PuntoAka", "SB:PuntoAka"));
    EXPECT_TRUE(has("UpdateScoreBoard1", "?CAO1", "SB:C1Ao"));
    EXPECT_TRUE(has("UpdateKumiteIndividual4", "?KE24:RESULTADOC1B", "KE24:RESULTADOC1B"));
    const std::string made = table_columns_reference(controls, {});
    EXPECT_NE(made.find("| `COLORAZUL` | Text(20) | 20 | text of the blue colour; no screen of this program shows it |  | no screen "
                        "|"),
              std::string::npos);
}

TEST(TableFilesDocument, EveryColumnHasAMeaningAndEveryCodeItsValues) {
    for (TableId id : dictionary_order()) {
        const TableDefinition& def = definition(id);
        for (std::size_t i = 0; i < def.layout.fields.size(); ++i) {
            if (def.layout.fields[i].kind == store::FieldKind::Group) continue;
            EXPECT_NE(column_meaning(id, def.layout.fields[i].name, def.meanings[i]), "") << def.layout.fields[i].name;
        }
        for (const store::MemoLayout& m : def.layout.memos) EXPECT_NE(column_meaning(id, m.name, {}), "") << m.name;
    }
    EXPECT_EQ(column_meaning(TableId::ScoreBoard, "SB:Queue", "queue status"),
              "queue status; values `'1'` QueueStart, `'2'` QueueStop, `'3'` QueueDone, `'4'` QueueAssigned");
}

TEST(TableFilesDocument, ThePublishedSchemaIsMadeFromTheDeclarations) {
    const std::string made = table_schema_script();
    expect_current("table-schema.sql", made);
    // A bout added naming only its number starts stopped, as the program's new bout does.
    EXPECT_NE(made.find("\"StopStart\" NUMERIC NOT NULL DEFAULT 1,"), std::string::npos);
}

}  // namespace
}  // namespace zrv::data
