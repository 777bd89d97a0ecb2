#pragma once
// Every screen that shows a record, as the table of screens gives it: read from the menu and the
// screens' own declarations (layouts, form and list declarations) without running them.
#include <string>
#include <vector>

#include "data/table_reference.h"

namespace zrv::data {

std::vector<ScreenEntry> screen_entries();

// The positions of a bracket form's charts as a table: tab, column, prompt and the four columns.
std::string bracket_chart_table(const std::string& procedure);
// The eight team blocks of a team event's record as a table: one row per element, one column per
// block, each cell the column that holds it there.
std::string team_blocks_table();

}  // namespace zrv::data
