// Where a monster's numbers come from: its kind, its level, its grade, and the stage or area that it appears in.
#include "actors/characters/BaseMonster.h"

#include "core/defines/GeneralDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "data/sets/MonsterSets.h"
#include "data/sets/StageSets.h"
#include "data/sets/TuningSets.h"
#include "scenes/BattleManager.h"
#include "scenes/OpenWorldData.h"

namespace Quoril {
namespace {

using enum BaseStatT;

struct LevelStats {
    int attack = 0, defence = 0, mp = 0;
};

// Grades other than the three named fall to `object`, so callers pass a neutral value there: 1 for
// a factor, empty stats for a row.
template <class T>
T ByGrade(MonGrade grade, T normal, T elite, T boss, T object) {
    switch (grade) {
    case MonGrade::NORMAL: return normal;
    case MonGrade::ELITE: return elite;
    case MonGrade::BOSS: return boss;
    default: return object;
    }
}

// Picks the columns by stat family first and by grade second. An unlisted family or grade yields
// zeros, and since hit points are worked out from attack and defence, they come to 0 as well.
LevelStats StatsOf(const Mob_basicstat_tblstruct& row, MobStatusT type, MonGrade grade) {
    switch (type) {
    case MobStatusT::NMB:
        return ByGrade<LevelStats>(grade, {row.NMB_ATT, row.NMB_DEF, row.NMB_MP},
                                   {row.E_NMB_ATT, row.E_NMB_DEF, row.E_NMB_MP},
                                   {row.B_NMB_ATT, row.B_NMB_DEF, row.B_NMB_MP}, {});
    case MobStatusT::FMB:
        return ByGrade<LevelStats>(grade, {row.FMB_ATT, row.FMB_DEF, row.FMB_MP},
                                   {row.E_FMB_ATT, row.E_FMB_DEF, row.E_FMB_MP},
                                   {row.B_FMB_ATT, row.B_FMB_DEF, row.B_FMB_MP}, {});
    default: return {};
    }
}

// The row's `Min` column serves elites and its `Max` column bosses. Other grades, or a missing
// row, leave hit points unscaled.
float HpFactorOf(MonGrade grade) {
    const auto* row = Global_refStructDataSet::Instance().GetKey("MHUR");
    return row ? ByGrade<float>(grade, 1, row->Min, row->Max, 1) : 1;
}

} // namespace

// Must run before SetStatusByLevel, which chooses its columns by the family stored here. An id
// that is not listed leaves both family and name as they were.
void BaseMonster::SetStatus() {
    const auto* listed = Mob_lis_tblstructDataSet::Instance().GetKey(m_Id);
    if (!listed)
        return;
    m_Type = static_cast<MobStatusT>(std::atoi(listed->ATT_Type.c_str()));
    if (const auto* kind = Mob_ref_tblstructDataSet::Instance().GetKey(listed->RefTbl))
        m_DspName = kind->Name;
}

void BaseMonster::SetRates(float hpRate, float atkRate, float defRate) { m_Rates = {hpRate, atkRate, defRate}; }

// The monster's own rates from SetRates count in the open world alone. A mode not named here gives
// rates of 0, so attack, defence and hit points all become 0 whatever the level.
BaseMonster::Rates BaseMonster::RatesOfMode() const {
    switch (PlayerDataManager::m_GameModeT) {
    case GameModeType::MIN:
    case GameModeType::TUTORIAL: return RatesOfStage();
    case GameModeType::OPEN_WORLD: return RatesOfOpenWorld();
    default: return {0, 0, 0};
    }
}

// The grade changes the hit point rate only; attack and defence rates are the same for all grades
// of the stage.
BaseMonster::Rates BaseMonster::RatesOfStage() const {
    const auto* stage = LevelsStructDataSet::Instance().GetKey(PlayerDataManager::GetStageID());
    if (!stage) {
        Log::Error("Levels lacks the stage {}", PlayerDataManager::GetStageID());
        return {1, 1, 1};
    }
    return {ByGrade<float>(m_Grade, stage->NMonHPRate, stage->EMonHPRate, stage->BMonHPRate, 1), stage->MonAttCRT,
            stage->MonDefCRT};
}

BaseMonster::Rates BaseMonster::RatesOfOpenWorld() const {
    Rates usual{1, 1, 1};
    if (const OpenWorldData* world = OpenWorldData::Instance())
        usual = {ByGrade<float>(m_Grade, world->NormalMonHPRate, world->EliteMonHPRate, world->BossMonHPRate, 1),
                 world->MonAttCRT, world->MonDefCRT};
    // Each rate is replaced by itself: own rates of 2, UnsetRate and UnsetRate over usual ones of
    // 1.5, 1.2 and 1 give 2, 1.2 and 1. An own rate of 0 counts as set.
    const auto ownOr = [](float own, float other) { return own == UnsetRate ? other : own; };
    return {ownOr(m_Rates.hp, usual.hp), ownOr(m_Rates.attack, usual.attack), ownOr(m_Rates.defence, usual.defence)};
}

// Reads the family, grade and rates at the moment of the call, so a later change to them shows
// only after another call.
void BaseMonster::SetStatusByLevel(int level) {
    const auto* listed = Mob_lis_tblstructDataSet::Instance().GetKey(m_Id);
    if (!listed)
        return;
    // Speed does not depend on the level, so it is stored before the level's row is looked up and
    // holds even when that row is missing.
    SetStatusBase(MS, listed->MS);
    const auto* row = Mob_basicstat_tblstructDataSet::Instance().GetKey(level);
    if (!row)
        return;

    const LevelStats base = StatsOf(*row, m_Type, m_Grade);
    const Rates rates = RatesOfMode();
    const float attack = rates.attack * base.attack * listed->ATT_CRT;
    const float defence = rates.defence * base.defence * listed->DEF_CRT;
    // Attack and defence already carry their own rates here, so raising those raises hit points
    // too. With attack 100, defence 50, a rate of 2, a grade factor of 1 and an HP_CRT of 1.5, the
    // result is 2 * 1 * 1.5 * (100 + 100) = 600.
    const float hp = rates.hp * HpFactorOf(m_Grade) * listed->HP_CRT * (attack + 2 * defence);
    SetStatusBase(ATT, attack);
    SetStatusBase(DEF, defence);
    SetStatusBase(HP, hp);
    SetStatusBase(MHP, hp);
    SetStatusBase(MP, base.mp);
    SetStatusBase(MMP, base.mp);
    // Comes last because it multiplies the stored speed and attack. Hit points were worked out
    // from the attack before this boost and do not grow with it.
    if (BattleManager::m_MUOn)
        SetMonsterUp();
}

// Multiplies in place, so calls add up: a rate of 1.5 applied twice gives 2.25 times the value.
void BaseMonster::SetMonsterUp() {
    m_Stat.BaseValues[Index(MS)] *= GeneralDefine::m_MUSPDRate;
    m_Stat.BaseValues[Index(ATT)] *= GeneralDefine::m_MUATTRate;
}

} // namespace Quoril
