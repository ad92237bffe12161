/// The rules that every saved game keeps, whatever was played: the playtest holds the game to them.
#pragma once

#include "core/profile/SavesQB.h"

namespace Quoril {

/// One line for each rule that the record breaks; none for a sound record. Needs the tables and the item list.
std::vector<std::string> FindSavesFaults(const SavesQB& saves);

/// Checks the saved game as it is stored, and logs each fault as an error. False if there was any.
bool CheckStoredSaves();

} // namespace Quoril
