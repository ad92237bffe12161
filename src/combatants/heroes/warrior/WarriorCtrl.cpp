/*
 * Sends the Warrior's skill commands and turns his contacts into blows with force, rate and
 * reaction. Skill data is looked up twice: on use, where the message needs a range, count or
 * duration, and again on each hit, for the damage. If a lookup fails, no command or blow follows,
 * and OnSkillMissing words the error. Whirl Wind works differently: while that state lasts, this
 * controller steers the hero and looks for monsters in range itself.
 */
#include "combatants/heroes/warrior/WarriorCtrl.h"

#include "actors/characters/BaseMonster.h"
#include "actors/effects/FxManager.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/heroes/JobAICtrls.h"
#include "combatants/heroes/warrior/Warrior.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/HeroDefine.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

using namespace SkillDefine;
using enum AttackedEffT;
using Send = SendObjMsgHelper;

/// Knock-backs; a negative one draws the enemy in.
constexpr float StrongPush = 30, Push = 20, Pull = -10;
constexpr float StunReactionTime = 1;
// How long nearby heroes stay rooted, in the same unit as the other times here.
constexpr float ShockWaveRootTime = 0.8f, FatalCircleRootTime = 1.8f;
constexpr float WhirlWindTickTime = 0.3f, WhirlWindRange = 4;

// The log texts for one skill: noEntry when the hero lacks the skill, the others when its entry
// exists but no data was found for its level.
struct MissingSkillText {
    SkillID skill;
    std::string_view noEntry, noLevel;
    /// When a hit looks the level up; empty for the same text as a command's.
    std::string_view noLevelOnHit = {};
};

/// For every skill that this controller looks up.
constexpr MissingSkillText MissingSkillTexts[]{
    {PowerSlashId, "GetSkillInfo Find Error: Not Regist Skill", "Not Found Power_Slash -Level:"},
    {SkillID::Shock_Wave, "GetSkillInfo Find Error: Not Regist Skill", "Not Found Shock_Wave -Level;"},
    {SkillID::Fatal_Circle, "GetSkillInfo Find Error: Not Regist Skill",
     "Not Found Fatal_Circle -Level:", "Not Found Fatal_Circle - Level:"},
    {SkillID::Shadow_Dance, "GetSkillInfo Find Error:Not Regist Skill", "Not Found Shadow_Dance - Level:"},
    {SkillID::Whirl_Wind, "GetSkillInfo Find Error : Not Regist Skill", "Not Found Whirl_Wind -Level:"},
    {SkillID::Electric_Wind, "GetSkillInfo Find Error : Not Regist Skill", "Not Found Electric_Wind -Level:"},
};

} // namespace

void WarriorCtrl::Init(int id, std::string_view targetName) {
    MeleeCtrl::Init(id, targetName);
    // Read after the base's Init. The owner has to be a Warrior, because a cast to any other hero
    // gives null and CheckWhirlWindAttack calls through this pointer.
    m_Warrior = dynamic_cast<Warrior*>(GetOwner());
    RegisterStateHandler(Warrior::eState::WhirlWind, &WarriorCtrl::WhirlWind_Update);
}

void WarriorCtrl::OnUseActiveSkill(SkillID skillId) {
    MeleeCtrl::OnUseActiveSkill(skillId);
    switch (skillId) {
    case PowerSlashId: return Command(Send::SendMsg_PowerSlash);
    case SkillID::Shock_Wave: return Command(Send::SendMsg_ShockWave);
    case SkillID::Freeze_Slash: return Command(Send::SendMsg_FreezeSlash);
    case SkillID::Fatal_Circle:
        // The range travels inside the message, since the Warrior takes it from there and does not
        // look it up himself.
        if (const auto skill = FindSkill<FatalCircleInfo>(skillId))
            Command(Send::SendMsg_FatalCircle, skill->range);
        return;
    case SkillID::Shadow_Dance:
        // Kept for a Warrior who was not spawned as a team object.
        if (!m_bSpawnedTeamObj)
            FxManager::PlayHeroSkillEff();
        if (const auto skill = FindSkill<ShadowDanceInfo>(skillId))
            Command(Send::SendMsg_ShadowDance, skill->hitCount);
        return;
    case SkillID::Whirl_Wind:
    case SkillID::Electric_Wind:
        // Both skills need only their duration here, so one lookup type serves the two; the choice
        // of message tells them apart.
        if (const auto skill = FindSkill<LastingSkillInfo>(skillId))
            Command(skillId == SkillID::Whirl_Wind ? Send::SendMsg_WhirlWind : Send::SendMsg_ElectricWind, skill->time);
        return;
    default: return;
    }
}

void WarriorCtrl::OnSkillMissing(SkillID skillId, const HeroSkillInfo* entry, Lookup lookup) const {
    // The result is dereferenced at once, so every skill passed to FindSkill needs a row in
    // MissingSkillTexts.
    const MissingSkillText& text = *std::ranges::find(MissingSkillTexts, skillId, &MissingSkillText::skill);
    // Only Fatal Circle has a separate text for hits: at level 6 a hit logs "Not Found
    // Fatal_Circle - Level:6", while a command logs the text without the space after the dash.
    const bool hitText = lookup == Lookup::Hit && !text.noLevelOnHit.empty();
    if (entry)
        Log::Error("{}{}", hitText ? text.noLevelOnHit : text.noLevel, entry->level);
    else
        Log::Error("{}", text.noEntry);
}

// The combo and the dash

void WarriorCtrl::StunOn(float roll, Blow& blow) const {
    // A chance of 15 stuns on a roll of 15 but not on 16. The test for a chance above 0 matters
    // because a roll of exactly 0 would otherwise stun a Warrior who has no such option.
    if (const float chance = m_Hero->GetStatusOption(OptT::WR_NA_STUNR); chance > 0 && roll <= chance) {
        blow.attEffType = STN;
        blow.attackedEffTime = StunReactionTime;
    }
}

void WarriorCtrl::SetComboReaction(int attackIdx, Blow& blow) const {
    // The table's reaction goes in first, because StunOn must be able to replace it.
    blow.attEffType = HeroDefine::m_AttackedEffTypes[Index(JobType::WARRIOR)][attackIdx];
    StunOn(Engine::Random::Range(0, 100), blow);
}

void WarriorCtrl::OnDashAttackHit(BaseCharacter& enemy) {
    Blow blow{HeroDefine::m_DashAttackForce, HeroDefine::m_DashAttackMotionRate,
              HeroDefine::m_DashAttackAttackedEffType};
    // The dash's blow is complete before the roll; a stun changes only its reaction and that
    // reaction's time.
    StunOn(Engine::Random::Range(0.0f, 100.0f), blow);
    Strike(enemy, blow);
}

// Skills

void WarriorCtrl::OnPowerSlashHit(BaseCharacter& enemy) {
    if (const auto skill = FindSkill<PowerSlashInfo>(PowerSlashId, Lookup::Hit))
        StrikeWithSkill(enemy, {StrongPush, skill.DamageRate(), SLD});
}

void WarriorCtrl::OnShockWaveHit(BaseCharacter& enemy) {
    // These values are positional and follow the order of Blow's members, so None has to be
    // written out to hold the place before the last two.
    if (const auto skill = FindSkill<ShockWaveInfo>(SkillID::Shock_Wave, Lookup::Hit))
        StrikeWithSkill(enemy, {Push, skill.DamageRate(), DWN, DmgAttT::None, skill->damageAddRate, skill->debuffTime});
}

void WarriorCtrl::OnFatalCircleHit(BaseCharacter& enemy) {
    // Naming the members leaves those between the reaction and its time at their defaults.
    if (const auto skill = FindSkill<FatalCircleInfo>(SkillID::Fatal_Circle, Lookup::Hit))
        StrikeWithSkill(enemy, {.forceScalar = StrongPush,
                                .damageRate = skill.DamageRate(),
                                .attEffType = STN,
                                .attackedEffTime = skill->stunTime});
}

void WarriorCtrl::OnShadowDanceHit(int phase, BaseCharacter& enemy) {
    const auto skill = FindSkill<ShadowDanceInfo>(SkillID::Shadow_Dance, Lookup::Hit);
    if (!skill)
        return;
    const bool last = Warrior::IsLastDancePhase(phase);
    // This skill has two damage rates, so the right one is picked by phase and upgraded by hand
    // instead of through DamageRate(). With three clips, phases 0 and 1 draw the enemy in at -10,
    // and phase 2 throws him off at 30.
    const float rate = Upgraded(last ? skill->damageRateFinish : skill->damageRateNormal, skill.skillTreeId);
    StrikeWithSkill(enemy, {last ? StrongPush : Pull, rate, DWN});
}

void WarriorCtrl::OnWhirlWindHit(BaseCharacter& enemy) {
    if (const auto skill = FindSkill<WhirlWindInfo>(SkillID::Whirl_Wind, Lookup::Hit))
        StrikeWithSkill(enemy, {Pull, skill.DamageRate(), SLD});
}

void WarriorCtrl::OnElectricWindHit(BaseCharacter& enemy) {
    // The only blow here that names a damage type other than None, with its own rate from
    // GeneralDefine.
    if (const auto skill = FindSkill<ElectricWindInfo>(SkillID::Electric_Wind, Lookup::Hit))
        StrikeWithSkill(enemy, {Pull, skill.DamageRate(), SLD, DmgAttT::TD, GeneralDefine::m_ForceDmgAttRate});
}

void WarriorCtrl::OnShockWaveStart() {
    PlayerHelper::DoCriticalStiff(*m_Hero, HeroDefine::m_CriticalStiffAttackRange, ShockWaveRootTime);
}

void WarriorCtrl::OnFatalCircleStart() {
    PlayerHelper::DoCriticalStiff(*m_Hero, HeroDefine::m_CriticalStiffAttackRange, FatalCircleRootTime);
}

// Whirl Wind

void WarriorCtrl::WhirlWind_Update(float /*delta*/) {
    // A rush takes over from the whirl, so neither a move nor a hit check may follow it in this
    // update.
    if (TryRush())
        return;
    // The direction goes out on every update, but hits are checked only on each 0.3 pulse, so the
    // damage does not depend on the frame rate.
    Send::SendMsg_WhirlWindMove(HeroName(), HeroName(), HeroFacing(), HeroPosition(), WhirlWindDir());
    if (m_Hero->TakeStatePulse(WhirlWindTickTime))
        CheckWhirlWindAttack(WhirlWindRange);
}

Vec3 WarriorCtrl::WhirlWindDir() const {
    // The stick wins over the AI. With no stick input and no awake AI that has a direction, the
    // result is zero.
    if (IsAvailJoyDir())
        return GetJoyDir();
    const auto* ai = dynamic_cast<const WarriorAICtrl*>(m_HeroAiCtrl.Get());
    return ai && ai->IsAwake() && ai->isAvailWhirlWindDir() ? ai->GetWhirlWindDir() : Vec3(0);
}

void WarriorCtrl::CheckWhirlWindAttack(float range) {
    // By index, since whoever hears of a kill may issue more monsters.
    for (std::size_t i = 0; i < ObjectManager::m_Monsters.size(); ++i) {
        BaseMonster* enemy = ObjectManager::m_Monsters[i];
        // The slot may be null. Taking off the body radius measures to the enemy's edge: at range
        // 4, one whose centre is 4.5 away is hit with a radius of 0.6 (3.9) but not with 0.4
        // (4.1).
        if (enemy && enemy->IsPossibleAttacked() &&
            Engine::Distance(HeroPosition(), enemy->Position()) - enemy->GetBodyRadius() <= range) {
            // The sound comes before the blow, and the enemy is not touched again here after it,
            // since the blow may kill.
            m_Warrior->OnWhirlWindHit(*enemy);
            OnWhirlWindHit(*enemy);
        }
    }
}

} // namespace Quoril
