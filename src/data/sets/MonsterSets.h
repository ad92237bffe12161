/// The data sets of the monsters.
#pragma once

#include "data/sets/XmlDataSet.h"

namespace Quoril {

/// A kind of monster: its name, template, icon and controller.
struct Mob_ref_tblstruct {
    int ID = 0;
    std::string Name;
    std::string Modeling;
    std::string InfoTID;
    std::string SubtitleTID;
    std::string Icon;
    int Control = 0;
};

class Mob_ref_tblstructDataSet : public XmlDataSet<Mob_ref_tblstructDataSet, Mob_ref_tblstruct> {};

/// A monster: its kind, its multipliers, and its chance to drop each loot id.
struct Mob_lis_tblstruct {
    int ID = 0;
    std::string InfoTID;
    std::string SubtitleTID;
    int RefTbl = 0;
    std::string ATT_Type;
    int DEF_CRT = 0;
    int ATT_CRT = 0;
    int HP_CRT = 0;
    float MS = 0;
    std::vector<float> LOOT_CHANCE;
};

class Mob_lis_tblstructDataSet : public XmlDataSet<Mob_lis_tblstructDataSet, Mob_lis_tblstruct> {};

/// The monsters' base values at level ID: melee (NMB) and ranged (FMB), elite (E_) and boss (B_).
struct Mob_basicstat_tblstruct {
    int ID = 0;
    std::string InfoTID;
    std::string SubtitleTID;
    int LV = 0;
    int NMB_HP = 0, NMB_MP = 0, NMB_ATT = 0, NMB_DEF = 0;
    int FMB_HP = 0, FMB_MP = 0, FMB_ATT = 0, FMB_DEF = 0;
    int E_NMB_HP = 0, E_NMB_MP = 0, E_NMB_ATT = 0, E_NMB_DEF = 0;
    int E_FMB_HP = 0, E_FMB_MP = 0, E_FMB_ATT = 0, E_FMB_DEF = 0;
    int B_NMB_HP = 0, B_NMB_MP = 0, B_NMB_ATT = 0, B_NMB_DEF = 0;
    int B_FMB_HP = 0, B_FMB_MP = 0, B_FMB_ATT = 0, B_FMB_DEF = 0;
};

class Mob_basicstat_tblstructDataSet : public XmlDataSet<Mob_basicstat_tblstructDataSet, Mob_basicstat_tblstruct> {};

/// Notes on a monster. The game loads them and reads none.
struct Mobstruct {
    std::string ID;
    std::string NameId;
    std::string Name;
    std::string InfoTID;
    std::string SubtitleTID;
    std::string MonsterType;
    int MonsterLevel = 0;
    std::string AttackType;
    std::string Phypower;
    std::string Magpower;
    int HP = 0;
};

class MobstructDataSet : public XmlDataSet<MobstructDataSet, Mobstruct> {};

} // namespace Quoril
