/// The saved record of one job, with its skills and its stage clears.
#pragma once

#include "core/EnumDefine.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Quoril {

struct SkillInfo {
    /// A skill-tree id. In a slot, 0 or less means no skill.
    int m_Id = -1;
    int m_Lv = -1;

    void Reset() { *this = {}; }
    bool operator==(const SkillInfo&) const = default;
};

/// N is the normal clear and T the time attack.
struct StageClearInfo {
    bool m_bNClear = false;
    bool m_bTClear = false;
    int m_ID = 0;
    float m_NClearTime = 0;
    float m_TClearTime = 0;
    int ChapterId = 0;
    StageRankT m_NRankT = StageRankT::NoClear;
    StageRankT m_TRankT = StageRankT::NoClear;

    bool IsCleared() const { return m_bNClear || m_bTClear; }
    void ResetClearInfo() { *this = {.m_ID = m_ID, .ChapterId = ChapterId}; }
    bool operator==(const StageClearInfo&) const = default;
};

struct HeroInfo {
    bool m_bEnable = false;
    /// The highest stage cleared; -1 for none.
    int m_ClearStageID = 0;
    std::array<int, Index(ChEquipT::MAX_COSTUME)> m_CostumeEquip{};
    std::array<int, Index(ChEquipT::Max)> m_Equip{};
    std::uint64_t m_Exp = 0;
    JobType m_JobT = JobType::NONE;
    float m_WeaponAdditionalDamage = 0;
    int m_UpgradesLeft = 0;
    std::uint64_t m_PvpExp = 0;
    int m_PvpLv = 1;
    /// The number of upgrades by skill id.
    std::map<int, int> m_SkillUpgrades;
    std::vector<SkillInfo> m_SkillInfoList;
    std::array<SkillInfo, 4> m_SkillSlotInfo{};
    /// One for each stage, in the order of the ids.
    std::vector<StageClearInfo> m_StageClearInfoList;
    int m_Lv = 1;

    SkillInfo* GetSkillInfo(int skillID);
    int GetClearedStagesCount(int chapter) const;
    /// The record of the chapter's `index`-th stage, counted from 0.
    StageClearInfo* GetStageClearInfo(int chapter, int index);
    bool operator==(const HeroInfo&) const = default;
};

} // namespace Quoril
