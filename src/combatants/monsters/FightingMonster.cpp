/*
 * Manages the weapon spheres of an attacking monster and passes their touches on. Init gathers the
 * spheres, Swing opens one, and OnSkillOff shuts them all. Entering Idle or Advent and leaving a
 * heavy attack also call OnSkillOff, so an attack that is cut short does not leave a sphere
 * striking. A touch on a hero is handed to the ChasingCtrl, which sends the hit.
 */
#include "combatants/monsters/FightingMonster.h"

#include "actors/effects/BaseEff.h"
#include "actors/effects/FxManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/Contacts.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/controllers/ChasingCtrl.h"
#include "engine/base/Failure.h"
#include "engine/scene/Type.h"

namespace Quoril {

// Content and animation events use these strings, so they must stay as they are when a member is
// renamed.
void FightingMonster::Describe(Engine::Type<FightingMonster>& type) {
    type.Field("m_AttackSight", &FightingMonster::m_AttackSight);
    type.Field("m_ChaseSight", &FightingMonster::m_ChaseSight);
    type.Method("OnSkillOn", &FightingMonster::OnSkillOn);
    type.Method("OnSkillOff", &FightingMonster::OnSkillOff);
    type.Method("OnSkillEnd", &FightingMonster::OnSkillEnd);
}

void FightingMonster::RequireSkills(std::initializer_list<const MonsterSkill*> skills) {
    if (std::ranges::count(skills, nullptr) > 0)
        throw Engine::Failure("each of the monster's skill fields must name a child with that skill");
}

void FightingMonster::Init(int uid) {
    BaseMonster::Init(uid);
    for (MonsterSkill* skill : GetNode().GetAllBelow<MonsterSkill>(Engine::Search::All)) {
        skill->Init();
        // Only these skills own a sphere to open and shut. A RushAttackSkill is set up above but
        // not listed.
        if (auto* weapon = dynamic_cast<RangeAttackSkill*>(skill))
            m_Weapons.emplace_back(weapon);
    }
}

void FightingMonster::Enable(Vec3 pos) {
    BaseMonster::Enable(pos);
    m_CurSkillIdx = 0;
}

void FightingMonster::Idle_Enter(const StateParam& param) {
    BaseMonster::Idle_Enter(param);
    OnSkillOff();
}

void FightingMonster::Advent_Enter(const StateParam& param) {
    BaseMonster::Advent_Enter(param);
    OnSkillOff();
}

void FightingMonster::StartAttack(const MsgFields::MonsterSkill& command, int state) {
    // A command can reach a monster that has died; it must not be moved or leave its dead state.
    if (IsDead())
        return;
    // The monster is moved to the commanded position first, so that the turn starts from there.
    PlaceAt(command.pos);
    Turn(command.targetPos, TurnTime);
    // Set before the state changes, so that code run on entering the state finds the new index.
    m_CurSkillIdx = command.skillIdx;
    ChangeState(state);
}

void FightingMonster::HeavyAttack_Enter(const MonsterSkill& skill, float speed) {
    // HeavyAttack_Exit undoes this, so a state that calls one on entry must call the other on
    // leaving.
    PlayerHelper::IgnoreCollisionToHeros(GetNode(), true);
    PlayAnim(skill.m_SkillAnim, speed);
}

void FightingMonster::HeavyAttack_Exit() {
    PlayerHelper::IgnoreCollisionToHeros(GetNode(), false);
    OnSkillOff();
}

void FightingMonster::PlaySkillCues(const MonsterSkill& skill) const {
    if (skill.m_HitEffId >= 0)
        PlayEff(skill.m_HitEffId, Position());
    PlaySnd(skill.m_HitSndId);
}

void FightingMonster::Swing(RangeAttackSkill& skill, int effId) {
    skill.SetOpen(true);
    PlaySnd(skill.m_HitSndId);
    if (Node* effect = effId >= 0 ? FxManager::PlayEff(effId, Position(), m_Direction, 0, EffT::HeroEffect) : nullptr) {
        effect->Call("Look", m_Direction);
        if (const BaseEff* eff = effect->Get<BaseEff>())
            eff->SetTint(m_EffTint);
    }
}

void FightingMonster::OnSkillOff() {
    // Which sphere is open is not recorded, so all are shut; shutting a closed one changes
    // nothing.
    for (RangeAttackSkill* weapon : m_Weapons)
        weapon->SetOpen(false);
}

void FightingMonster::OnTriggerEnter(Engine::Collider& other) {
    const RangeAttackSkill* skill = TouchSkill();
    BaseCharacter* hero = skill ? Contacts::Hero(other, m_TeamId) : nullptr;
    if (!hero)
        return;
    PlaySnd(skill->m_AttackedSndId);
    // The sound above plays in any case, but the hit is sent only if this finds a controller.
    if (auto* ctrl = AwakeCtrl<ChasingCtrl>())
        ctrl->OnNearAttackHit(*hero, *skill);
}

AttackedEffT FightingMonster::WithoutFlinch(AttackedEffT reaction) {
    using enum AttackedEffT;
    // STN, for example, passes through unchanged, while SLD becomes NOR.
    return reaction == STF || reaction == SLD || reaction == DWN ? NOR : reaction;
}

} // namespace Quoril
