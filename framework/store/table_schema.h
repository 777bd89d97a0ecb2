#pragma once
// The SQL that makes a table's file as this program makes it, for other programs and the
// documentation: the zrv_layout rows, the table and one index per key.
#include <string>
#include <vector>

#include "framework/store/table_layout.h"

namespace zrv::store {

// The statements, in the order the program runs them inside the one transaction that makes the
// file (each without its closing semicolon).
std::vector<std::string> schema_statements(const TableLayout& layout);

// The index of each key, in key order, as the file names it.
std::vector<std::string> index_names(const TableLayout& layout);

// The whole script for an empty file: WAL journal, then the statements in one transaction.
// Run on a file that already holds tables, it fails at its first statement.
std::string schema_script(const TableLayout& layout);

// Why a table file cannot be used, in the words of the program's messages and of zrv_scoring
// alike: a folder in the file's place (message 2), a file that is no SQLite database (message
// 26, followed by SQLite's own words in brackets), one made for another record layout (26).
inline constexpr const char* kFolderInPlace = "a folder, not a file, has its name";
inline constexpr const char* kNotATableFile = "not a table file";
inline constexpr const char* kAnotherLayout = "another record layout";

}  // namespace zrv::store
