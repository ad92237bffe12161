/// The data sets of the heroes' growth.
#pragma once

#include "data/sets/XmlDataSet.h"

namespace Quoril {

/// The Warrior's, the Archer's and the Wizard's base values at level ID.
struct Ch_basicstat_tblStruct {
    int ID = 0;
    std::string InfoTID;
    std::string SubtitleTID;
    int LV = 0;
    int WR_HP = 0, WR_MP = 0, WR_ATT = 0, WR_DEF = 0;
    int AC_HP = 0, AC_MP = 0, AC_ATT = 0, AC_DEF = 0;
    int WZ_HP = 0, WZ_MP = 0, WZ_ATT = 0, WZ_DEF = 0;
};

class Ch_basicstat_tblStructDataSet : public XmlDataSet<Ch_basicstat_tblStructDataSet, Ch_basicstat_tblStruct> {};

/// Level LV takes NeedExp from the level below, and AcumExp in all.
struct Ch_expStruct {
    int ID = 0;
    std::string InfoTID;
    std::string SubtitleTID;
    int LV = 0;
    int NeedExp = 0;
    int AcumExp = 0;
};

class Ch_expStructDataSet : public XmlDataSet<Ch_expStructDataSet, Ch_expStruct> {};

} // namespace Quoril
