// A key's text found in another case or without its accents, in any script. The files' keys
// compare text as any sqlite3 client does (NOCASE: A to Z only), so that the scoring software can
// write them without a collation of this program, and their order stays the one it knows; a
// search that finds nothing so is tried again here, with the key's texts folded (case_fold.h):
// "ilkay", "İLKAY" find "İlkay", "ΕΛΕΝΗ" finds "Ελένη", "Nguyen" "Nguyễn". The first record in the
// key's order whose texts fold as the searched ones do is the one found.
//
// The first text of the key narrows the search down to ranges of its index: the texts that
// begin with the searched text's first folded character in ASCII, in either case (an ASCII
// character folds to itself in lower case), and, of the texts that begin beyond ASCII (those order
// after every ASCII beginning, by their first character), those whose first character folds as the
// searched text begins: the index is asked for each first character it holds there, one seek
// each. Every key field before that text is a number, as searched, so the ranges come in the key's
// order (the other way where the text runs downwards). What the ranges hold is folded and
// compared, character by character up to the first that differs.
#include <sqlite3.h>

#include <algorithm>

#include "framework/services/case_fold.h"
#include "framework/services/utf8.h"
#include "framework/store/store_internal.h"
#include "framework/store/table_access.h"
#include "framework/store/table_file.h"

namespace zrv::store {

namespace {

bool blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

void TableAccess::first_characters(int key, std::size_t text, std::u32string_view wanted,
                                   std::vector<std::pair<std::string, std::string>>& ranges) {
    const KeyLayout& k = layout_->keys[static_cast<std::size_t>(key)];
    const std::string column = file_->column_of_field(k.components[text].field);
    std::string sql = "SELECT " + column + " FROM " + quote_identifier(file_->table_name()) + " WHERE ";
    for (std::size_t i = 0; i < text; ++i)
        sql += file_->column_of_field(k.components[i].field) + " = ?" + std::to_string(i + 1) + " AND ";
    sql += column + " >= ?" + std::to_string(text + 1) + " ORDER BY " + column + " LIMIT 1";
    std::string from = "\x80";
    for (;;) {
        sqlite3_stmt* s = file_->statement(sql);
        if (!s) return;
        for (std::size_t i = 0; i < text; ++i) file_->bind_value(s, static_cast<int>(i) + 1, record_, k.components[i].field);
        sqlite3_bind_text(s, static_cast<int>(text) + 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
        std::optional<char32_t> c;
        bool any = false;
        if (sqlite3_step(s) == SQLITE_ROW) {
            any = true;
            const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const std::string_view found(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
            std::size_t at = 0;
            c = next_utf8(found, at);
        }
        sqlite3_reset(s);
        if (!any) return;
        if (!c || *c >= 0x10FFFF) {  // no character: the rest as it stands
            ranges.emplace_back(from, "\xFF");
            return;
        }
        const std::string begin = utf8_of(*c);
        from = utf8_of(*c + 1 == 0xD800 ? 0xE000 : *c + 1);
        const std::u32string f = folded_chars(begin);
        if (wanted.substr(0, f.size()) == f) ranges.emplace_back(begin, from);
    }
}

bool TableAccess::get_by_folded_key(int key, const FileStamp& stamp) {
    const KeyLayout& k = layout_->keys[static_cast<std::size_t>(key)];
    // Found so before, the file unchanged since: read where it was.
    if (folded_.key == key && stamp.connection != 0 && stamp == folded_.stamp && key_image_is(key, folded_.searched))
        return get_by_position(folded_.position);
    std::vector<std::size_t> texts;  // the key's text components
    std::vector<std::u32string> wanted;
    bool any = false;
    for (std::size_t i = 0; i < k.components.size(); ++i) {
        const int field = k.components[i].field;
        if (layout_->fields[static_cast<std::size_t>(field)].kind != FieldKind::Text) continue;
        const std::string text(detail::trim_right(record_.get_text(field)));
        texts.push_back(i);
        wanted.push_back(folded_chars(text));
        any = any || !blank(text);
    }
    if (!any) return false;
    std::string sql = "SELECT rowid";
    for (std::size_t i : texts) sql += ", " + file_->column_of_field(k.components[i].field);
    sql += " FROM " + quote_identifier(file_->table_name()) + " WHERE ";
    const int n = static_cast<int>(k.components.size());
    for (std::size_t i = 0; i < k.components.size(); ++i) {
        const std::string column = file_->column_of_field(k.components[i].field);
        if (i == texts.front())
            sql += column + " >= ?" + std::to_string(n + 1) + " AND " + column + " < ?" + std::to_string(n + 2) + " AND ";
        else if (layout_->fields[static_cast<std::size_t>(k.components[i].field)].kind != FieldKind::Text)
            sql += column + " = ?" + std::to_string(i + 1) + " AND ";
    }
    sql += "1 ORDER BY " + file_->order_by(key, true);
    // The ASCII range: from the first character to the next (a blank text: the blank texts); none
    // when that character is beyond ASCII. Then the texts beyond ASCII.
    const char32_t first = wanted.front().empty() ? 0 : wanted.front().front();
    std::vector<std::pair<std::string, std::string>> ranges;
    if (first < 0x80)
        ranges.emplace_back(first ? std::string(1, static_cast<char>(first)) : "", std::string(1, static_cast<char>(first + 1)));
    first_characters(key, texts.front(), wanted.front(), ranges);
    if (k.components[texts.front()].descending) std::reverse(ranges.begin(), ranges.end());
    std::int64_t found = 0;
    for (const auto& [from, to] : ranges) {
        sqlite3_stmt* s = file_->statement(sql);
        if (!s) return false;
        for (std::size_t i = 0; i < k.components.size(); ++i)
            if (i != texts.front() && layout_->fields[static_cast<std::size_t>(k.components[i].field)].kind != FieldKind::Text)
                file_->bind_value(s, static_cast<int>(i) + 1, record_, k.components[i].field);
        sqlite3_bind_text(s, n + 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, n + 2, to.data(), static_cast<int>(to.size()), SQLITE_TRANSIENT);
        while (!found && sqlite3_step(s) == SQLITE_ROW) {
            bool same = true;
            for (std::size_t t = 0; t < texts.size() && same; ++t) {
                const int column = static_cast<int>(t) + 1;
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
                const std::string_view stored(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(s, column)));
                same = folds_to(detail::trim_right(stored), wanted[t]);
            }
            if (same) found = sqlite3_column_int64(s, 0);
        }
        sqlite3_reset(s);
        if (found) break;
    }
    if (!found) return false;
    folded_.key = key;
    folded_.stamp = stamp;
    key_image(key, folded_.searched);
    folded_.position = found;
    if (get_by_position(found)) return true;
    folded_.key = -1;
    return false;
}

}  // namespace zrv::store
