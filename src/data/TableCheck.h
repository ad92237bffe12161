/// Follows the references of the designers' tables: into each other, to resources and to texts.
#pragma once

#include <string>
#include <vector>

namespace Quoril {

/// One line for each problem. The tables must have been loaded.
std::vector<std::string> CheckTables();

/// One line for each row that the code looks up by name, some of it in the middle of a battle, and that the loaded
/// tables lack.
std::vector<std::string> MissingRows();

/// Throws an Engine::Failure that names every missing row, so that the game stops at its start and not in a battle.
void RequireRows();

} // namespace Quoril
