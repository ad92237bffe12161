/// Follows the references of the designers' tables: into each other, to resources and to texts.
#pragma once

#include <string>
#include <vector>

namespace Quoril {

/// One line for each problem. The tables must have been loaded.
std::vector<std::string> CheckTables();

} // namespace Quoril
