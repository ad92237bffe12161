/*
 * Decides once per update, by the hero's state, whether to use a skill, walk or wish for an
 * attack. Walking goes out as a message, while the wish is only the flag m_bAttack, which HeroCtrl
 * reads through IsAttack in its own update. The stage's events switch m_bActive, without which the
 * idle and walking states do nothing. m_SerachTimer spaces out the walks toward an enemy, and
 * events preset it to make the next walk immediate or delayed.
 */
#include "combatants/heroes/HeroAICtrl.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/heroes/HeroCtrl.h"
#include "core/defines/HeroDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Type.h"
#include "hud/UIManager.h"
#include "hud/buttons/BaseSkillButton.h"

namespace Quoril {
namespace {

using State = BaseHero::eState;

/// The share of the automatic aim's range within which the AI attacks.
constexpr float AttackRadiusRate = 0.7f;
/// The hero is sent toward its enemy anew after this time.
constexpr float EnemySearchDelay = 0.5f;
/// A friend comes back to this far ahead of the player's hero.
constexpr float FollowDistance = 1.5f;

/// Below 0 when no enemy is within `range`.
float EnemyDistance(const BaseHero& hero, float range) {
    BaseMonster* enemy = nullptr;
    return PlayerHelper::GetNearEnemyDistance(hero, range, enemy);
}

} // namespace

void HeroAICtrl::Describe(Engine::Type<HeroAICtrl>& type) {
    type.Field("m_HeroStayTimeMax", &HeroAICtrl::m_HeroStayTimeMax);
    type.Field("m_HeroDistanceMin", &HeroAICtrl::m_HeroDistanceMin);
    type.Method("OnSpawned", &HeroAICtrl::OnSpawned);
}

void HeroAICtrl::Init(int id, std::string_view targetName) {
    BaseAICtrl::Init(id, targetName);
    m_Hero = dynamic_cast<BaseHero*>(GetOwner());
    // OnSpawned and TryActiveSkill use this controller without a check, so the hero must already
    // have its HeroCtrl when Init runs.
    m_HeroCtrl = m_Hero ? dynamic_cast<HeroCtrl*>(m_Hero->GetCtrl()) : nullptr;
    m_bActive = m_bAttack = false;
    m_SerachTimer = 0;
    m_SkillInfo.clear();
    // A run by the stick is left alone.
    RegistStateHandler(State::Idle, &HeroAICtrl::Idle_Update);
    RegistStateHandler(State::MoveTo, &HeroAICtrl::MoveTo_Update);
    RegistStateHandler(State::Attack, &HeroAICtrl::Attack_Update);
}

void HeroAICtrl::UpdateCtrl(float delta) {
    BaseAICtrl::UpdateCtrl(delta);
    // The time counts only while the hero's node is active, and a negative maximum stops the test
    // before anything is counted.
    if (m_HeroStayTimeMax >= 0 && m_Hero->GetNode().IsActive() && (m_HeroStayedTime += delta) >= m_HeroStayTimeMax)
        PlayerHelper::OnDeadSpawnedHero(*m_Hero);
}

// What the scene and the stage tell

void HeroAICtrl::OnSleep() {
    m_SerachTimer = 0;
    // A walk that is already under way would otherwise go on after the AI has gone to sleep.
    if (m_Hero && m_Hero->GetCurState() == State::MoveTo)
        SendObjMsgHelper::SendMsg_Idle(m_Hero->GetName(), m_Hero->GetName(), m_Hero->GetDirection(),
                                       m_Hero->Position());
}

// The delay counts as already served, so the first enemy out of reach is approached at once.
void HeroAICtrl::OnWake() { m_SerachTimer = EnemySearchDelay; }

void HeroAICtrl::OnMonClear(const MobClearCheckTrig*) {
    m_bActive = false;
    m_SerachTimer = 0;
}

void HeroAICtrl::OnMonClearActionTriggerd(const MobClearCheckTrig*) {
    m_bActive = true;
    m_SerachTimer = 0;
}

void HeroAICtrl::OnEnterWaypoint(const WaypointTrig*) {
    // Walks down the links from this AI to its child and onward, so the links must never form a
    // ring.
    for (HeroAICtrl* ai = this; ai; ai = ai->m_ChildAiCtrl)
        ai->m_SerachTimer = EnemySearchDelay;
}

void HeroAICtrl::OnSpawned() {
    m_bActive = true;
    m_HeroStayedTime = 0;
    // Turn first, then rush: a friend reads no stick, so OnUseRush takes the direction that it
    // faces, which is now the leader's.
    if (const BaseHero* leader = ObjectManager::m_MyHeroScript)
        m_Hero->Look(leader->GetDirection());
    m_HeroCtrl->OnUseRush();
}

// The hero's states. A skill takes the place of everything else in its frame.

void HeroAICtrl::Idle_Update(float delta) {
    // UsedSkill comes last because it acts: once it has used a skill, the hero must do nothing
    // else in this update.
    if (!m_bActive || !PlayerHelper::IsPlayerAllReady() || PlayerHelper::IsStageClear() || UsedSkill(delta))
        return;
    // The distance is 0 for the player's own hero and when there is no leader, so both go on to
    // fight. Past this line the leader exists, provided that m_HeroDistanceMin isn't negative.
    if (DistanceToLeader() <= m_HeroDistanceMin)
        return Engage(delta);
    const BaseHero& leader = *ObjectManager::m_MyHeroScript;
    m_bAttack = false;
    WalkTo(leader.Position() + Engine::Normalized(leader.GetDirection()) * FollowDistance);
}

void HeroAICtrl::MoveTo_Update(float delta) {
    if (!m_bActive || UsedSkill(delta))
        return;
    // A walking friend may fight as far from the leader as its automatic aim reaches, which is a
    // different limit from the one that Idle_Update uses.
    if (DistanceToLeader() > m_Hero->GetAutoAttackRange())
        m_bAttack = false;
    else
        Engage(delta);
}

void HeroAICtrl::Attack_Update(float delta) {
    // This state can only withdraw the wish. A negative distance means that no enemy is left
    // within the radius.
    if (!UsedSkill(delta) && EnemyDistance(*m_Hero, AttackRadius()) <= 0)
        m_bAttack = false;
}

void HeroAICtrl::Engage(float delta) {
    BaseMonster* enemy = nullptr;
    const float distance = PlayerHelper::GetNearEnemyDistance(*m_Hero, HeroDefine::m_EnemySearchRadius, enemy);
    if (!enemy)
        return;
    // With an aim range of 5 the radius is 3.5: an enemy at 3 raises the wish, while one at 4 is
    // walked to, with a new target position every half second. The timer stands still while the
    // enemy is within the radius.
    m_bAttack = distance <= AttackRadius();
    if (!m_bAttack && (m_SerachTimer += delta) >= EnemySearchDelay) {
        m_SerachTimer = 0;
        WalkTo(enemy->Position());
    }
}

void HeroAICtrl::WalkTo(Vec3 target) const {
    SendObjMsgHelper::SendMsg_MoveTo(m_Hero->GetName(), m_Hero->GetName(), m_Hero->Position(), target);
}

float HeroAICtrl::DistanceToLeader() const {
    const BaseHero* leader = ObjectManager::m_MyHeroScript;
    return leader ? Engine::Distance(m_Hero->Position(), leader->Position()) : 0;
}

// Shorter than the range in which HeroCtrl looks for a target, so an enemy that raises the wish
// also lies within the automatic aim.
float HeroAICtrl::AttackRadius() const { return m_Hero->GetAutoAttackRange() * AttackRadiusRate; }

// Skills

bool HeroAICtrl::UsedSkill(float delta) { return PlayerDataManager::IsBuyAutoSkillInBattleShop() && TrigSkills(delta); }

bool HeroAICtrl::IsPossibleSkill(SkillID skillId) const {
    const std::span<const SkillRule> rules = SkillRules();
    const auto rule = std::ranges::find(rules, skillId, &SkillRule::skill);
    if (rule == rules.end() || m_Hero->GetAccumAttackedRate() < HeroDefine::m_AutoSkillSensitive)
        return false;
    // Anywhere is tested before the distance, since as a range it would be negative. Other reaches
    // are cut to the search radius: a reach of 20 with a radius of 12 looks 12 far.
    return rule->reach == SkillRule::Anywhere ||
           EnemyDistance(*m_Hero, std::min(rule->reach, HeroDefine::m_EnemySearchRadius)) > 0;
}

bool HeroAICtrl::TrigSkills(float) {
    for (BaseSkillButton* button : UIManager::m_SkillBtnScript) {
        if (button && button->IsPossibleTrigger() && IsPossibleSkill(button->GetEnumID())) {
            // Going through the button gives the AI's skill the same path as a player's press.
            // Returning here limits it to one skill per update.
            button->OnPressBtn();
            return true;
        }
    }
    return false;
}

bool HeroAICtrl::TrigOwnSkills() {
    const auto suits = [this](SkillID id) { return IsPossibleSkillTrigger(id) && IsPossibleSkill(id); };
    const auto skill = std::ranges::find_if(m_SkillInfo, suits, &OwnSkill::id);
    if (skill == m_SkillInfo.end())
        return false;
    TryActiveSkill(skill->id);
    return true;
}

void HeroAICtrl::AddOwnSkill(SkillID skillId, float coolTime) {
    // The order of adding is the order of preference. Add after Init, which empties the list, and
    // add an id only once, because the lookups stop at its first entry.
    m_SkillInfo.push_back({{.m_CoolTimeMax = coolTime, .m_CurCoolTime = coolTime}, skillId});
}

bool HeroAICtrl::IsPossibleSkillTrigger(SkillID skillId) const {
    const auto skill = std::ranges::find(m_SkillInfo, skillId, &OwnSkill::id);
    return skill != m_SkillInfo.end() && skill->m_CurCoolTime <= 0 && m_Hero->IsCtrlAwake() &&
           !m_Hero->IsSkillState(skillId) && m_Hero->IsPossibleSkill() &&
           m_Hero->GetStatusBase(BaseStatT::MP) >= skill->m_MpCost;
}

void HeroAICtrl::TryActiveSkill(SkillID skillId) {
    const auto skill = std::ranges::find(m_SkillInfo, skillId, &OwnSkill::id);
    if (skill == m_SkillInfo.end() || !m_Hero->IsCtrlAwake())
        return;
    // Neither the cool-down nor the mana is tested here, so ask IsPossibleSkillTrigger first. A
    // cost of 15 with 10 left would simply leave 0.
    m_Hero->SetStatusBase(BaseStatT::MP, std::max(m_Hero->GetStatusBase(BaseStatT::MP) - skill->m_MpCost, 0.0f));
    m_HeroCtrl->OnUseActiveSkill(skillId);
    skill->m_CurCoolTime = skill->m_CoolTimeMax;
}

void HeroAICtrl::UpdateCoolTime(float delta) {
    // A skill's cool-down stands still while the hero is performing it. With 0.3 left, a step of
    // 0.5 ends at 0.
    for (OwnSkill& skill : m_SkillInfo)
        if (!m_Hero->IsSkillState(skill.id))
            skill.m_CurCoolTime = std::max(skill.m_CurCoolTime - delta, 0.0f);
}

} // namespace Quoril
