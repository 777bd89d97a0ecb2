#pragma once
// Every screen that shows a record, as the table of screens gives it: read from the menu and the
// screens' own declarations (layouts, form and list declarations) without running them.
#include <vector>

#include "data/table_reference.h"

namespace zrv::data {

std::vector<ScreenEntry> screen_entries();

}  // namespace zrv::data
