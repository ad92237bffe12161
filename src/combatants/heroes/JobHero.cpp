/*
 * Runs what the jobs' heroes have in common, from the start of a skill to the contact of a weapon.
 * A command leads to StartSkill, which takes the pose, changes the state and plays the clip; the
 * clip's events then come back by name to move the hero or open his weapon. RunningSkill ties this
 * together by looking the current state up in the job's table, and movement, new skills and
 * immunity depend on it.
 */
#include "combatants/heroes/JobHero.h"

#include "actors/effects/FxManager.h"
#include "combatants/CameraCues.h"
#include "combatants/Contacts.h"
#include "core/defines/HeroDefine.h"
#include "engine/animation/Animator.h"
#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {

// The pointers to virtual methods still dispatch at run time, so an event registered here reaches
// the job's own override.
void JobHero::Describe(Engine::Type<JobHero>& type) {
    type.Method("OnAttackOn", &JobHero::OnAttackOn);
    type.Method("OnSkillOn", &JobHero::OnSkillOn);
    type.Method("OnSkillMoveStart", &JobHero::OnSkillMoveStart);
    type.Method("OnSkillMoveEnd", &JobHero::OnSkillMoveEnd);
    type.Method("OnSkillSlowStart", &JobHero::OnSkillSlowStart);
    type.Method("OnSkillSlowEnd", &JobHero::OnSkillSlowEnd);
    type.Method("OnTimeScaleChange", &JobHero::OnTimeScaleChange);
    type.Method("OnTimeScaleChangeEnd", &JobHero::OnTimeScaleChangeEnd);
}

void JobHero::OnLoaded() {
    if (!m_Weapon || !m_Weapon->Get<Engine::SphereCollider>())
        throw Engine::Failure("m_Weapon must name a node with a SphereCollider");
    if (!m_BulletWeapon || !m_BulletWeapon->Get<Engine::BoxCollider>())
        throw Engine::Failure("m_BulletWeapon must name a node with a BoxCollider");
}

void JobHero::Enable(Vec3 pos) {
    BaseHero::Enable(pos);
    ChangeState(eState::Idle);
}

void JobHero::OnTriggerEnter(Engine::Collider& other) {
    if (BaseCharacter* enemy = Contacts::Enemy(other, m_TeamId))
        OnEnemyContact(*enemy);
    else if (OpensBoxes())
        Contacts::OpenBox(other);
}

// Goes by m_CurState and not by m_CurSkillId, which keeps its value after a skill has ended. An
// Archer in state 23 gets the Arrow Shower entry; in Idle she gets null.
const JobHero::Skill* JobHero::RunningSkill() const {
    const std::span<const Skill> skills = Skills();
    const auto found = std::ranges::find(skills, m_CurState, &Skill::state);
    return found == skills.end() ? nullptr : &*found;
}

bool JobHero::IsSkillState(SkillID id) const {
    const Skill* skill = RunningSkill();
    return skill && skill->id == id;
}

// Asks RunningSkill and not IsSkillState, because the Archer overrides the latter to say false and
// would lose her immunity.
AttackedEffT JobHero::ResearchAttEffType(AttackedEffT src) const {
    const bool immune = RunningSkill() || IsInState({eState::QteA, eState::QteB, eState::QteC, eState::QteD});
    return immune ? AttackedEffT::None : BaseHero::ResearchAttEffType(src);
}

// The id must be in the job's table, since the result of the search is used unchecked. A refused
// pose leaves state, velocity and clip as they were.
void JobHero::StartSkill(SkillID id, const MsgFields::Pose& pose) {
    if (!TakePose(pose))
        return;
    const Skill& skill = *std::ranges::find(Skills(), id, &Skill::id);
    SetVelocity({});
    SetBlur(false);
    // Set before the clip starts, because the jobs' OnSkillOn picks the skill by it.
    m_CurSkillId = id;
    ChangeState(skill.state);
    PlayAnim(skill.trigger);
    if (!skill.camera.empty() && CuesCamera())
        CameraCues::Play(skill.camera);
}

void JobHero::StartDash(const MsgFields::AimedPose& aim, int state) {
    if (IsDead())
        return;
    SetVelocity({});
    SetBlur(false);
    m_CurAttackIdx = HeroDefine::DashAttackIndex;
    // The turn leaves the whole way in the direction, so the farther the enemy, the faster the dash.
    HeadFor({aim.pos, aim.targetPos}, state);
    PlayAnim(HeroDefine::m_DashAttackAniName);
}

void JobHero::OnSkillSlowStart(float animSpeed) {
    SetAnimSpeed(animSpeed);
    FxManager::PlayHeroSkillEff();
}

// The scale belongs to the engine's clock and not to this hero, so it stays changed until the end
// event sets it back to 1.
void JobHero::OnTimeScaleChange(float scale) { Engine::Time::SetScale(scale); }

void JobHero::Shake(std::string_view shake) const {
    if (CuesCamera())
        CameraCues::Shake(shake);
}

void JobHero::SetAnimSpeed(float speed) {
    if (animator)
        animator->SetSpeed(speed);
}

void JobHero::PlayComboSounds() const {
    PlaySnd(HeroDefine::m_AttackVocIds[Index(m_JobT)][m_CurAttackIdx]);
    PlaySnd(HeroDefine::m_AttackSndIds[Index(m_JobT)][m_CurAttackIdx]);
}

// The radius goes in before the collider is enabled, so that it does not open with the reach of an
// earlier blow.
void JobHero::OpenWeapon(float radius) {
    m_WeaponCol->SetRadius(radius);
    m_WeaponCol->SetEnabled(true);
}

void JobHero::OpenComboWeapon() { OpenWeapon(HeroDefine::m_AttackRadius[Index(m_JobT)][m_CurAttackIdx]); }

// The result can be null when no effect was shown, so callers must check it before they use the
// node.
Node* JobHero::PlayFacingEff(int effId, Vec3 position, EffT effT) const {
    Node* effect = FxManager::PlayEff(effId, position, m_Direction, 0, effT);
    if (effect)
        effect->Call("Look", m_Direction);
    return effect;
}

} // namespace Quoril
