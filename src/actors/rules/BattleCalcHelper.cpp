/*
 * Works out one hit at a time and leaves the outcome in static fields, which the getters read
 * until the next CalcDmg overwrites them. The order is dodge, critical, base damage, reduction,
 * random spread, motion rate and level gap; the attribute and the stolen hit points come last,
 * since both build on the finished damage. All fights share these fields, so read the results
 * before another hit is rolled.
 */
#include "actors/rules/BattleCalcHelper.h"

#include "actors/characters/BaseCharacter.h"
#include "actors/rules/DamageAttribute.h"
#include "actors/rules/PlayerHelper.h"
#include "core/profile/PlayerDataManager.h"
#include "data/FileManager.h"
#include "engine/base/Failure.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

constexpr float MinDamage = 1;
/// Each level between attacker and target changes the damage by this many percent, up to the cap.
constexpr int PercentPerLevel = 5;
constexpr int LevelGapCap = 50;
/// Against a monster above this level, the gap counts for nothing.
constexpr int LevelGapMaxMonsterLv = 60;
/// An attribute's damage, in percent of the hit's.
constexpr float AttributePercent = 30;

const GlobalRefData& GlobalRef(std::string_view id) {
    const auto* row = FileManager::FindGlobalRefFromId(id);
    if (!row)
        throw Engine::Failure(fmt::format("data/global_ref_tbl lacks the row {}", id));
    return *row;
}

/// Draws a number whatever the chance, so that options do not shift the rolls that follow.
bool Roll(float chancePercent) { return Engine::Random::Range(0.0f, 100.0f) < chancePercent; }

float Raised(float value, float percent) { return value + value * percent / 100; }

// Only a hero's attack or skill gains the weapon bonus; for other kinds, or without a record, it
// is 0.
float AttackOf(const BaseCharacter& at, AttackerT attackerType) {
    const bool armed = attackerType == AttackerT::HeroAttack || attackerType == AttackerT::HeroSkill;
    const auto* record = armed ? PlayerDataManager::GetHeroInfo(PlayerDataManager::m_ActiveJobT) : nullptr;
    return at.GetStatusBase(BaseStatT::ATT) + (record ? record->m_WeaponAdditionalDamage : 0);
}

float ReductionOf(const BaseCharacter& tg, AttackerT attackerType) {
    return tg.GetStatusOption(OptT::DRR) +
           (attackerType == AttackerT::TotemAttack ? tg.GetStatusOption(OptT::TT_DRR) : 0);
}

// Positive when the attacker is higher: level 30 against 27 gives +15 percent, and ten levels or
// more reach the cap. It is enough that either side is a low monster.
int LevelGapPercent(const BaseCharacter& at, const BaseCharacter& tg) {
    const auto isLowMonster = [](const BaseCharacter& character) {
        return character.GetObjType() == ObjType::Mon && character.GetGrowth(GrowthT::LV) <= LevelGapMaxMonsterLv;
    };
    if (PlayerHelper::IsPvPMode() || !(isLowMonster(at) || isLowMonster(tg)))
        return 0;
    const int gap = at.GetGrowth(GrowthT::LV) - tg.GetGrowth(GrowthT::LV);
    return std::clamp(gap * PercentPerLevel, -LevelGapCap, LevelGapCap);
}

// With 20 up and 10 down, a hit of 200 adds 200 * 40 / 100 = 80. A type without a table entry,
// such as None, rolls at chance 0 and adds nothing.
float RollAttributeDamage(const BaseCharacter& at, const BaseCharacter& tg, DmgAttT type, float chance, float damage) {
    const auto attribute = std::ranges::find(DamageAttributes, type, &DamageAttribute::type);
    if (!Roll(attribute == DamageAttributes.end() ? 0 : chance - tg.GetStatusOption(attribute->resistance)))
        return 0;
    const float percent = at.GetStatusOption(attribute->up) + AttributePercent - tg.GetStatusOption(attribute->down);
    return std::max(damage * percent / 100, MinDamage);
}

} // namespace

void BattleCalcHelper::CalcDmg(const BaseCharacter& at, const BaseCharacter& tg, float motionRate, DmgAttT forceDmgAttT,
                               float forceDmgAttV, AttackerT attackerType) {
    // Wipes the last hit first, so that the early return on a dodge leaves no old damage behind.
    Clear();
    m_IsDOG = Roll(tg.GetStatusOption(OptT::DOGR) - at.GetStatusOption(OptT::HITR));
    if (m_IsDOG)
        return;
    m_IsCR = Roll(GlobalRef("CDP").Max + at.GetStatusOption(OptT::CR) - tg.GetStatusOption(OptT::CRR));

    // Attack 100 against defence 40 gives (100 - 20) * 0.5 = 40. A defence above twice the attack
    // makes this negative.
    float damage = (AttackOf(at, attackerType) - tg.GetStatusBase(BaseStatT::DEF) * 0.5f) * 0.5f;
    if (m_IsCR)
        damage = Raised(damage, GlobalRef("CABV").Max + at.GetStatusOption(OptT::CDR) - tg.GetStatusOption(OptT::CDRR));
    damage = Raised(damage, -ReductionOf(tg, attackerType));
    const auto& spread = GlobalRef("DMGR");
    damage = Raised(damage, Engine::Random::Range(spread.Min, spread.Max)) * motionRate;
    m_DMG = std::max(Raised(damage, LevelGapPercent(at, tg)), MinDamage);

    m_DmgAttT = forceDmgAttT;
    float attributeChance = forceDmgAttV;
    if (forceDmgAttT == DmgAttT::None)
        at.GetDmgAttT(m_DmgAttT, attributeChance);
    // The type stays set even if this roll fails, so a type other than None does not prove that
    // GetADMG is above 0.
    m_ADMG = RollAttributeDamage(at, tg, m_DmgAttT, attributeChance, m_DMG);
    m_HPA = m_DMG * at.GetStatusOption(OptT::HPA) / 100;
}

void BattleCalcHelper::Clear() {
    m_IsDOG = m_IsCR = false;
    m_DMG = m_ADMG = m_HPA = 0;
    m_DmgAttT = DmgAttT::None;
}

int BattleCalcHelper::GetDMG() { return WholePoints(m_DMG); }

int BattleCalcHelper::GetADMG() { return WholePoints(m_ADMG); }

} // namespace Quoril
