/// The columns of each data set, in the order of the file, with the captions that the designers know them by.
#pragma once

#include "data/sets/HeroSets.h"
#include "data/sets/MonsterSets.h"
#include "data/sets/StageSets.h"
#include "data/sets/TuningSets.h"

#include <variant>

namespace Quoril {

/// One column of one row.
struct Cell {
    const char* name;
    std::variant<std::string*, int*, float*, std::vector<int>*, std::vector<float>*> field;
    const char* caption = "";
};

std::vector<Cell> CellsOf(LevelsStruct& row);
std::vector<Cell> CellsOf(Mob_ref_tblstruct& row);
std::vector<Cell> CellsOf(Mob_lis_tblstruct& row);
std::vector<Cell> CellsOf(Mob_basicstat_tblstruct& row);
std::vector<Cell> CellsOf(Mobstruct& row);
std::vector<Cell> CellsOf(Ch_basicstat_tblStruct& row);
std::vector<Cell> CellsOf(Ch_expStruct& row);
std::vector<Cell> CellsOf(Global_refStruct& row);
std::vector<Cell> CellsOf(QuestDialogStruct& row);
std::vector<Cell> CellsOf(BuffersStruct& row);

} // namespace Quoril
