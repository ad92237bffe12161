/// The rows of the comma-separated tables. Each names its columns, in the order of the file.
#pragma once

#include "core/EnumDefine.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>

namespace Quoril {

struct TextData {
    int id = 0;
    std::string name, desc;

    auto Columns() { return std::tie(id, name, desc); }
};

struct GlobalRefData {
    int ID = 0;
    std::string Name;
    float Dot = 0, Min = 0, Max = 0;

    auto Columns() { return std::tie(ID, Name, Dot, Min, Max); }
};

struct ItemData {
    int ID = 0, RandTbl = 0, Type = 0;
    ItemSubT SubType = ItemSubT::None;
    int Job = 0, Parts = 0, Grade = 0, Quality = 0, Ref = 0, MinLv = 0, MaxLv = 0, StackC = 0, SellPrice = 0;
    std::string Desc;

    auto Columns() {
        return std::tie(ID, RandTbl, Type, SubType, Job, Parts, Grade, Quality, Ref, MinLv, MaxLv, StackC, SellPrice,
                        Desc);
    }
};

/// One level of a skill.
struct SkillBaseData {
    int ID = 0, NeedLv = 0, Gold = 0, Ruby = 0;
    std::string Icon, Desc;
    SkillID EnumId = SkillID::None;
    EnumDefine::OptT OptT = EnumDefine::OptT::None;
    float UpPercent = 0;

    auto Columns() { return std::tie(ID, NeedLv, Gold, Ruby, Icon, Desc, EnumId, OptT, UpPercent); }
};

struct SkillTreeJobData {
    int SkillTreeID = 0;
    SkillType Type = SkillType::None;
    int MaxLvNum = 0;
    /// The SkillBaseData of levels 1 to 12.
    std::array<int, 12> SkillBaseID{};
    std::string SkillName, SkillDesc;

    auto Columns() { return std::tie(SkillTreeID, Type, MaxLvNum, SkillBaseID, SkillName, SkillDesc); }
};

struct PartsJobSrcData {
    int ID = 0;
    std::string PartsName;

    auto Columns() { return std::tie(ID, PartsName); }
};

/// A tip for the loading screen.
struct GuideInLoadData {
    int ID = 0;
    std::string Tip, Ui;

    auto Columns() { return std::tie(ID, Tip, Ui); }
    /// A cell cannot hold a comma, so the tip writes it as a back-quote.
    void Finish() { std::ranges::replace(Tip, '`', ','); }
};

} // namespace Quoril
