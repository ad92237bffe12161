/// Rows of comma-separated tables that the XML data sets have replaced. The reader knows them; no rule uses them.
#pragma once

#include "core/defines/GeneralDefine.h"
#include "data/tables/Records.h"

namespace Quoril {

struct ChExpData {
    int Lv = 0;
    std::uint64_t AcumExp = 0;
    int NeedExp = 0;

    auto Columns() { return std::tie(Lv, AcumExp, NeedExp); }
};

struct BaseStats {
    float HP = 0, MP = 0, ATT = 0, DEF = 0;

    auto Columns() { return std::tie(HP, MP, ATT, DEF); }
};

struct ChBasicStatData {
    int LV = 0;
    BaseStats WR, AC, WZ;

    auto Columns() { return std::tie(LV, WR, AC, WZ); }

    /// The lobby shows these four larger than they are.
    float GetWR_ATT() const { return GeneralDefine::ShownAtt(WR.ATT); }
    float GetWR_DEF() const { return GeneralDefine::ShownDef(WR.DEF); }
    float GetWZ_ATT() const { return GeneralDefine::ShownAtt(WZ.ATT); }
    float GetWZ_DEF() const { return GeneralDefine::ShownDef(WZ.DEF); }
};

struct UIData {
    std::string id, name, introduce, strength, times, monatla, bossalta, equipalta, lab_num;

    auto Columns() { return std::tie(id, name, introduce, strength, times, monatla, bossalta, equipalta, lab_num); }
};

struct StageData {
    int ID = 0;
    EnumDefine::StageDifT StageDifT = EnumDefine::StageDifT::Easy;
    int Chapter = 0, Stage = 0, Level = 0, NameID = 0, ZoneCount = 0, SndID = 0, TimeAttSec = 0, RewardID = 0;
    int Gold = 0, Exp = 0;
    float MonAttCRT = 0, MonDefCRT = 0, NormalMonHPRate = 0, EliteMonHpRate = 0, BossMonHPRate = 0;

    auto Columns() {
        return std::tie(ID, StageDifT, Chapter, Stage, Level, NameID, ZoneCount, SndID, TimeAttSec, RewardID, Gold, Exp,
                        MonAttCRT, MonDefCRT, NormalMonHPRate, EliteMonHpRate, BossMonHPRate);
    }
};

struct MobListData {
    int ID = 0, RefTbl = 0;
    MobStatusT Type = MobStatusT::NMB;
    float MS = 0, ATT_CRT = 0, DEF_CRT = 0, HP_CRT = 0;
    /// By OptT, as far as the table has columns.
    std::array<float, 22> option{};

    auto Columns() { return std::tie(ID, RefTbl, Type, MS, ATT_CRT, DEF_CRT, HP_CRT, option); }
};

struct MobRefData {
    int ID = 0;
    std::string Name;
    int Modeling = 0, Control = 0;
    std::string Icon;

    auto Columns() { return std::tie(ID, Name, Modeling, Control, Icon); }
};

struct MobBasicStatData {
    int lv = 0;
    /// Melee and ranged monsters, by MonGrade.
    std::array<BaseStats, 4> nmb, fmb;

    auto Columns() { return std::tie(lv, nmb[0], fmb[0], nmb[1], fmb[1], nmb[2], fmb[2]); }

    /// Object monsters have no columns: they are as strong as normal ones.
    void Finish() {
        nmb[Index(MonGrade::OBJECT)] = nmb[Index(MonGrade::NORMAL)];
        fmb[Index(MonGrade::OBJECT)] = fmb[Index(MonGrade::NORMAL)];
    }
};

} // namespace Quoril
