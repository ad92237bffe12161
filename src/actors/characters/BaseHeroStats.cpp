// Where a hero's numbers come from: the row of its level, its skill tree and its equipment.
#include "actors/characters/BaseHero.h"

#include "actors/items/BaseItem.h"
#include "actors/items/BaseParts.h"
#include "core/logging/DebugLog.h"
#include "data/FileManager.h"
#include "data/sets/HeroSets.h"
#include "data/sets/TuningSets.h"

namespace Quoril {
namespace {

using enum BaseStatT;

struct LevelStats {
    int hp, mp, attack, defence;
};

// Picks the columns of one job from the row of a level. An empty result means that the table has
// no such level, and both callers then keep the values they had.
std::optional<LevelStats> StatsAt(JobType job, int level) {
    const auto* row = Ch_basicstat_tblStructDataSet::Instance().GetKey(level);
    if (!row)
        return std::nullopt;
    switch (job) {
    case JobType::ARCHER: return LevelStats{row->AC_HP, row->AC_MP, row->AC_ATT, row->AC_DEF};
    case JobType::WIZARD: return LevelStats{row->WZ_HP, row->WZ_MP, row->WZ_ATT, row->WZ_DEF};
    // The Assassin has no columns of its own, and fights as close as the Warrior.
    default: return LevelStats{row->WR_HP, row->WR_MP, row->WR_ATT, row->WR_DEF};
    }
}

// Searches by whichever member the caller names and returns the first match or null. The pointer
// leads into the container itself, so it is lost when InitSkillInfo rebuilds the list.
template <class Entries, class Key>
auto* FindEntry(Entries& entries, Key HeroSkillInfo::*field, Key key) {
    const auto found = std::ranges::find(entries, key, field);
    return found == entries.end() ? nullptr : &*found;
}

// Keeps skillTreeId, by which SetSkillInfo finds the entry again. The level is left to the caller.
void Unlearn(HeroSkillInfo& entry) {
    entry.skillEnumID = SkillID::None;
    entry.optT = OptT::None;
    entry.upPercent = 0;
}

BaseParts* SlotOf(std::vector<BaseParts>& slots, ChEquipT equipT) {
    return Index(equipT) >= 0 && Index(equipT) < std::ssize(slots) ? &slots[Index(equipT)] : nullptr;
}

void Fill(BaseParts& slot, const BaseItem& item) {
    slot.SetData(item.m_PartsT, item.GetAtt(), item.GetDef(), item.m_RefID, item.m_Upgrade, item.m_Quality,
                 item.m_bShowVisual, Index(item.m_SubT));
    // Cleared first, so that the slot ends up with the options of this item alone.
    slot.ClearOption();
    for (const BaseOption& option : item.m_OptList)
        slot.AddOption(option.m_Id, option.m_Value);
}

} // namespace

// The level

void BaseHero::SetStatusByLevel(int level) {
    // Hit points and mana follow the argument, while RefreshATT_DEF reads the stored GrowthT::LV.
    // The stored level must therefore be up to date before this call for the two halves to agree.
    Init_HP_MP(level);
    RefreshATT_DEF();
}

void BaseHero::Init_HP_MP(int level) {
    const std::optional<LevelStats> stats = StatsAt(m_JobT, level);
    if (!stats)
        return DebugLog::LogError("Error:Not Found The level:{}", level);
    if (const auto* regeneration = Global_refStructDataSet::Instance().GetKey("HMPC"))
        SetStatusBase(MPC, regeneration->Max);
    SetStatusBase(MHP, stats->hp);
    SetStatusBase(MMP, stats->mp);
    // Comes after both maxima are written, because it copies them: setting the level also refills
    // the hero.
    SetMaxHpMpForRebirth();
}

void BaseHero::RefreshATT_DEF() {
    if (const std::optional<LevelStats> stats = StatsAt(m_JobT, GetGrowth(GrowthT::LV))) {
        SetStatusBase(ATT, stats->attack);
        SetStatusBase(DEF, stats->defence);
    }
}

void BaseHero::SetMaxHpMpForRebirth() {
    SetStatusBase(HP, GetStatusBase(MHP));
    SetStatusBase(MP, GetStatusBase(MMP));
}

void BaseHero::Restore(BaseStatT stat, BaseStatT maximum, float amount) {
    // Only the upper end is limited: 950 of 1000 plus 100 gives 1000.
    SetStatusBase(stat, std::min(GetStatusBase(stat) + amount, GetStatusBase(maximum)));
}

// MPC percent of the mana come back in every period of the row "MRT".
void BaseHero::UpdateMPA(float delta) {
    // The share is spread evenly over the period instead of arriving in one lump. With 200 maximum
    // mana, an MPC of 5 and a period of 10, amount is 10, and a delta of 0.5 restores 10 * 0.5 /
    // 10 = 0.5.
    const float amount = GetStatusBase(MMP) * GetStatusBase(MPC) / 100;
    if (IsDead() || amount <= 0 || GetStatusBase(MP) >= GetStatusBase(MMP))
        return;
    if (const auto* period = Global_refStructDataSet::Instance().GetKey("MRT"); period && period->Max > 0)
        Restore(MP, MMP, amount * delta / period->Max);
}

// The skill tree

void BaseHero::InitSkillInfo() {
    m_SkillInfo.clear();
    // Two passes over the same rows put the passive skills before the active ones, with table
    // order kept inside both groups. Entries start with nothing but their tree id.
    for (const SkillType type : {SkillType::Passive, SkillType::Active})
        for (int index = 0; index < FileManager::GetNumSkillTreeJobFromId(m_JobT); ++index)
            if (const auto* row = FileManager::FindSkillTreeJobFromNum(m_JobT, index); row && row->Type == type)
                m_SkillInfo.push_back({.skillTreeId = row->SkillTreeID});
}

void BaseHero::SetSkillInfo(int skillTreeID, int level) {
    HeroSkillInfo* entry = FindEntry(m_SkillInfo, &HeroSkillInfo::skillTreeId, skillTreeID);
    // The id must be both in this hero's list and in the table of its job; otherwise nothing is
    // changed or refreshed.
    const auto* tree = entry ? FileManager::FindSkillTreeJobFromId(m_JobT, skillTreeID) : nullptr;
    if (!tree)
        return;
    entry->level = level;
    entry->skillT = tree->Type;
    // SkillBaseID holds one id per level, counted from level 1. Levels past the end use the last
    // id: with 5 ids, level 7 reads index 4. Level 0 means not learned and gives 0.
    entry->skillBaseId = level >= 1 ? tree->SkillBaseID[std::min<int>(level, tree->SkillBaseID.size()) - 1] : 0;
    if (const auto* base = level >= 1 ? FileManager::FindSkillBaseDataFromId(entry->skillBaseId) : nullptr) {
        entry->skillEnumID = base->EnumId;
        entry->optT = base->OptT;
        entry->upPercent = base->UpPercent;
    } else {
        // Reached for level 0 and also when the base row is not found, so no bonus of an earlier
        // level stays behind.
        Unlearn(*entry);
    }
    RefreshATT_DEF();
    RefreshOption();
}

// The entries stay in the list and can be learned again. The status options are not rebuilt here;
// they change with the next RefreshOption.
void BaseHero::ResetSkillInfo() {
    for (HeroSkillInfo& entry : m_SkillInfo) {
        Unlearn(entry);
        entry.level = 0;
    }
}

// Null means that the skill is not learned, since Unlearn has taken the id out of the entry.
const HeroSkillInfo* BaseHero::GetSkillInfo(SkillID id) const {
    return FindEntry(m_SkillInfo, &HeroSkillInfo::skillEnumID, id);
}

const HeroSkillInfo* BaseHero::GetSkillInfo(OptT optT) const {
    return FindEntry(m_SkillInfo, &HeroSkillInfo::optT, optT);
}

// Equipment

void BaseHero::RefreshOption() {
    for (int index = 0; index < Index(OptT::Max); ++index) {
        const auto option = static_cast<OptT>(index);
        const HeroSkillInfo* skill = GetSkillInfo(option);
        // The sum starts afresh for every option, so repeated calls do not pile up. A skill with
        // 5, a part with 3 and a costume with 2 give 10. At most one skill counts, the first that
        // GetSkillInfo finds.
        float sum = skill ? skill->upPercent : 0;
        for (const auto* slots : {&m_Parts, &m_CostumeParts})
            for (const BaseParts& slot : *slots)
                sum += slot.GetOptionValue(option);
        SetStatusOption(option, sum);
    }
}

void BaseHero::EquipParts(ItemType itemT, ChEquipT equipT, const BaseItem* recvItem) {
    const auto isWorn = [](ItemType type) { return type == ItemType::Parts || type == ItemType::Costume; };
    // Null for an item type that is not worn or a position outside the list, and then the call
    // does nothing. itemT alone chooses between parts and costume.
    BaseParts* slot = isWorn(itemT) ? SlotOf(itemT == ItemType::Costume ? m_CostumeParts : m_Parts, equipT) : nullptr;
    // No item means that the slot is to be emptied.
    if (slot && !recvItem) {
        slot->Clear();
        RefreshATT_DEF();
        RefreshOption();
    } else if (slot && isWorn(recvItem->m_Type)) {
        Fill(*slot, *recvItem);
        RefreshAfterEquipping();
    } else if (slot) {
        DebugLog::LogError("EquipParts Error - ItemType : {}", Engine::EnumName(recvItem->m_Type));
    }
}

void BaseHero::UnEquipParts(ChEquipT equipT) {
    // Reaches the ordinary parts only. A costume is taken off through EquipParts with no item.
    if (BaseParts* slot = SlotOf(m_Parts, equipT)) {
        slot->Clear();
        RefreshAfterEquipping();
    }
}

// The hit points and the mana that are missing stay the same when the maxima change.
void BaseHero::RefreshAfterEquipping() {
    // Must be measured before the refresh. At 700 of 1000 hit points 300 are missing; should the
    // maximum become 1200, the hero has 900.
    const float missingHp = GetStatusBase(MHP) - GetStatusBase(HP);
    const float missingMp = GetStatusBase(MMP) - GetStatusBase(MP);
    RefreshATT_DEF();
    RefreshOption();
    SetStatusBase(HP, GetStatusBase(MHP) - missingHp);
    SetStatusBase(MP, GetStatusBase(MMP) - missingMp);
}

// A view and not a copy: it shows later changes to the slots, and must not outlive the hero.
std::span<const BaseParts> BaseHero::GetCostumeParts() const { return m_CostumeParts; }

} // namespace Quoril
