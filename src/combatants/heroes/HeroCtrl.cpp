/*
 * Gathers input at the start of each update, then lets the handler of the hero's current state
 * turn it into messages; the hero itself is not moved here. The attack wish comes from the AI
 * while that is awake, and otherwise from the button. A blow held through the attack state is
 * reserved there and sent as the next combo step once the hero is idle. The lower half looks up
 * skills, builds shots and blows, and picks the reaction when the hero is hit.
 */
#include "combatants/heroes/HeroCtrl.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/CameraCues.h"
#include "combatants/heroes/HeroAICtrl.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/ui/widgets/Joystick.h"
#include "hud/buttons/AttackButton.h"
#include "lobby/skills/SkillUpgrader.h"
#include "scenes/battle/ChallengeModeManager.h"

namespace Quoril {
namespace {

using Send = SendObjMsgHelper;
using State = BaseHero::eState;

/// The least lengths that count as a direction.
constexpr float LeastTilt = 0.5f, LeastRush = 0.1f;

/// The stick also answers the keyboard, so hiding it takes both away.
Vec3 ReadJoystick() {
    const Engine::Joystick* stick = Engine::Joystick::Current();
    if (!stick || !stick->GetNode().IsActive())
        return {};
    const Vec2 tilt = stick->Direction();
    // The stick's vertical axis becomes z, so directions lie flat on the ground.
    return {tilt.x, 0, tilt.y};
}

bool IsStrongMonster(std::string_view name) {
    const Node* node = ObjectManager::FindObject(name);
    const BaseMonster* monster = node ? node->Get<BaseMonster>() : nullptr;
    // A name that isn't found, or that belongs to something other than a monster, counts as not
    // strong.
    return monster && monster->GetGrade() > MonGrade::NORMAL;
}

} // namespace

void HeroCtrl::Init(int id, std::string_view targetName) {
    BaseCtrl::Init(id, targetName);
    m_Hero = dynamic_cast<BaseHero*>(GetOwner());
    if (!m_Hero)
        return;
    // Looked up again in UpdateCtrl, so the hero's AI may be attached after this controller.
    m_HeroAiCtrl = nullptr;
    m_AttackIdxMax = HeroDefine::m_AttackIdxMaxs[Index(m_Hero->GetJobT())];
    m_MaxRushCoolTime = GeneralDefine::m_RushCoolTime;
    m_JoyDir = m_RushDir = {};
    ResetCombo();
    RegisterStateHandler(State::Idle, &HeroCtrl::Idle_Update);
    RegisterStateHandler(State::Move, &HeroCtrl::Move_Update);
    RegisterStateHandler(State::MoveTo, &HeroCtrl::MoveTo_Update);
    RegisterStateHandler(State::Attack, &HeroCtrl::Attack_Update);
}

void HeroCtrl::UpdateCtrl(float delta) {
    if (!m_HeroAiCtrl)
        m_HeroAiCtrl = dynamic_cast<HeroAICtrl*>(m_Hero->GetAiCtrl());
    // A friend takes no input from the player: the stick is not read for it, and with its AI
    // asleep it doesn't attack.
    if (!m_bSpawnedTeamObj) {
        m_CurRushCoolTime = std::max(m_CurRushCoolTime - delta, 0.0f);
        m_JoyDir = ReadJoystick();
    }
    if (m_HeroAiCtrl && m_HeroAiCtrl->IsAwake())
        m_bHoldAttack = m_HeroAiCtrl->IsAttack();
    else
        m_bHoldAttack = !m_bSpawnedTeamObj && AttackButton::IsHeld();
    BaseCtrl::UpdateCtrl(delta);
    // Cleared after the handlers have run, so a rush that the current state couldn't use doesn't
    // go off later.
    m_RushDir = {};
}

// The HUD's buttons

void HeroCtrl::OnUseActiveSkill(SkillID) {
    ResetCombo();
    // HeroAICtrl uses a skill only above a threshold of this rate, so the reset also holds back
    // its next one.
    m_Hero->ResetAccumAttackedRate();
    if (m_Hero->GetAccountId() == PlayerDataManager::m_AccountID)
        ChallengeModeManager::OnUseActiveSkill();
}

void HeroCtrl::OnUseRush() {
    ResetCombo();
    // The cool-down is not tested here; that is up to the caller. Both directions are long enough
    // to pass IsAvailRushDir, as a usable stick exceeds 0.5 and the facing has length 1.
    m_RushDir = IsAvailJoyDir() ? m_JoyDir : HeroFacing();
}

void HeroCtrl::ResetCombo() {
    m_CurAttackIdx = 0;
    // Dropping the reserved blow keeps it from following the rush or skill. The held flag is read
    // afresh in the next update.
    m_bHoldAttack = m_bReserveNextAttack = false;
}

// A tilt of 0.3 on both axes has a length of about 0.42 and is ignored; 0.4 on both gives about
// 0.57 and counts.
bool HeroCtrl::IsAvailJoyDir() const { return Engine::Length(m_JoyDir) > LeastTilt; }

bool HeroCtrl::IsAvailRushDir() const { return Engine::Length(m_RushDir) > LeastRush; }

// The hero's states

void HeroCtrl::Idle_Update(float) {
    if (m_bReserveNextAttack)
        return ContinueCombo();
    // No blow was reserved, so the combo is over. TryDashAttack relies on this 0, and it must come
    // before TryAttack, which would accept the held button at any distance.
    m_CurAttackIdx = 0;
    if (TryRush() || (m_Hero->GetJobT() == JobType::WARRIOR && TryDashAttack()) || TryAttack())
        return;
    if (IsAvailJoyDir())
        Send::SendMsg_Move(HeroName(), HeroName(), m_JoyDir, HeroPosition());
}

void HeroCtrl::Move_Update(float) {
    if (TryRush() || TryAttack())
        return;
    if (IsAvailJoyDir())
        Send::SendMsg_Move(HeroName(), HeroName(), m_JoyDir, HeroPosition());
    else
        Send::SendMsg_Idle(HeroName(), HeroName(), HeroFacing(), HeroPosition());
}

void HeroCtrl::MoveTo_Update(float) {
    if (!TryRush())
        TryAttack();
}

void HeroCtrl::Attack_Update(float) {
    // A rush breaks off the blow, and the combo starts over after it. Otherwise holding the button
    // at any update of the blow reserves the next one, even if it is released before the blow
    // ends.
    if (TryRush())
        ResetCombo();
    else if (m_bHoldAttack && m_CurAttackIdx < m_AttackIdxMax)
        m_bReserveNextAttack = true;
}

void HeroCtrl::ContinueCombo() {
    m_bReserveNextAttack = false;
    // With m_AttackIdxMax at 3 the steps are 0 to 3, four blows in all. Step 3 reserves nothing,
    // so the hero falls back to idle and starts again from 0.
    if (++m_CurAttackIdx > m_AttackIdxMax)
        m_CurAttackIdx = 0;
    else
        Command(Send::SendMsg_Attack, m_CurAttackIdx);
}

bool HeroCtrl::TryRush() {
    if (!IsAvailRushDir())
        return false;
    // Charged only when the rush is sent, so a dropped request costs no cool-down.
    m_CurRushCoolTime = m_MaxRushCoolTime;
    Send::SendMsg_Rush(HeroName(), HeroName(), m_RushDir, HeroPosition());
    return true;
}

bool HeroCtrl::TryAttack() {
    if (!m_bHoldAttack)
        return false;
    m_bReserveNextAttack = false;
    Command(Send::SendMsg_Attack, 0);
    return true;
}

bool HeroCtrl::TryDashAttack() {
    // The enemy must lie within the automatic aim's range but beyond the minimum distance; a
    // nearer one is left to TryAttack. The dash heads for the enemy even when the stick points
    // elsewhere.
    const BaseMonster* enemy = m_bHoldAttack && m_CurAttackIdx == 0 ? NearestEnemy() : nullptr;
    if (!enemy || Engine::Distance(enemy->Position(), HeroPosition()) <= HeroDefine::m_DashAttackMinDistance)
        return false;
    Send::SendMsg_DashAttack(HeroName(), HeroName(), DirectionTo(*enemy), HeroPosition(), enemy->Position());
    return true;
}

// Aiming

std::string_view HeroCtrl::HeroName() const { return m_Hero->GetName(); }

Vec3 HeroCtrl::HeroPosition() const { return m_Hero->Position(); }

Vec3 HeroCtrl::HeroFacing() const { return Engine::Normalized(m_Hero->GetDirection()); }

BaseMonster* HeroCtrl::NearestEnemy() const {
    BaseMonster* enemy = nullptr;
    PlayerHelper::GetNearEnemyDistance(*m_Hero, m_Hero->GetAutoAttackRange(), enemy);
    return enemy;
}

Vec3 HeroCtrl::DirectionTo(const BaseCharacter& enemy) const {
    return Engine::Normalized(enemy.Position() - HeroPosition());
}

Vec3 HeroCtrl::AutoAimDir() const {
    const BaseMonster* enemy = NearestEnemy();
    return enemy ? DirectionTo(*enemy) : HeroFacing();
}

// The stick's direction is returned as read, so its length need not be 1, unlike that of the other
// two.
Vec3 HeroCtrl::GetAttackDir() const { return IsAvailJoyDir() ? m_JoyDir : AutoAimDir(); }

// Hitting

HeroCtrl::Learned<SkillDefine::BaseActiveSkillInfo> HeroCtrl::FindLearned(SkillID skillId, Lookup lookup) const {
    const HeroSkillInfo* entry = m_Hero->GetSkillInfo(skillId);
    const auto* info = entry ? SkillDefine::FindActiveSkillInfo(skillId, entry->level) : nullptr;
    // A null entry means that the skill is not learned, while an entry without info means that its
    // level has no record. A record of another type than FindSkill asks for also comes back empty,
    // but is not reported here.
    if (!info)
        OnSkillMissing(skillId, entry, lookup);
    return {info, entry ? entry->skillTreeId : -1};
}

float HeroCtrl::Upgraded(float damageRate, int skillTreeId) {
    return SkillUpgrader::ProcessDamage(damageRate, skillTreeId);
}

void HeroCtrl::Strike(BaseCharacter& enemy, Blow blow) const {
    // The type is set on this copy, whatever the caller filled in. It matters to a hero that is
    // hit: IsInterruptedBy treats a combo blow differently from a skill.
    blow.attackerType = AttackerT::HeroAttack;
    Send::SendMsg_Attacked(enemy, *m_Hero, blow);
}

void HeroCtrl::StrikeWithSkill(BaseCharacter& enemy, Blow blow) const {
    blow.attackerType = AttackerT::HeroSkill;
    Send::SendMsg_Attacked(enemy, *m_Hero, blow);
}

MsgFields::Shot HeroCtrl::ComboShot(int attackIdx) const {
    // The index picks from the job's row of bullets and is not checked, so it must be a step that
    // the row contains.
    return {.bulletId = HeroDefine::m_AttackBulletIds[Index(m_Hero->GetJobT())][attackIdx],
            .attackerType = AttackerT::HeroAttack};
}

MsgFields::Shot HeroCtrl::SkillShot(SkillID skillId, int bulletId, float damageRate) {
    return {.bulletId = bulletId,
            .damageRate = damageRate,
            .attackerType = AttackerT::HeroSkill,
            .attackerSkillId = skillId};
}

void HeroCtrl::Fire(Vec3 dir, Vec3 pos, const MsgFields::Shot& shot, float dropDelay, float scale) const {
    Send::SendMsg_CreateBullet(HeroName(), HeroName(), dir, pos, shot, dropDelay, scale);
}

// Being hit

void HeroCtrl::OnAttacked(const Attacked_MsgData& data) {
    // Even a hit that doesn't interrupt the hero cancels the reserved blow.
    m_bReserveNextAttack = false;
    ShakeCamera(CameraCues::SmallShake);
    const AttackedEffT reaction = m_Hero->ResearchAttEffType(data.attackedEffType);
    if (IsInterruptedBy(data, reaction))
        Send::SendMsg_AttackedEff(HeroName(), HeroName(), HeroPosition(), data.forceOrigin, data.force, reaction,
                                  data.attackedEffTime, data.attackerType);
}

bool HeroCtrl::IsInterruptedBy(const Attacked_MsgData& hit, AttackedEffT reaction) const {
    if (reaction == AttackedEffT::None || reaction == AttackedEffT::NOR)
        return false;
    // During an attack only a monster above the normal grade interrupts. Another hero's stun
    // therefore works on an idle hero but not on an attacking one, as its sender is no monster.
    if (m_Hero->GetCurState() == State::Attack && !IsStrongMonster(hit.sender))
        return false;
    // Another hero's combo interrupts only by stunning.
    return reaction == AttackedEffT::STN || hit.attackerType != AttackerT::HeroAttack;
}

void HeroCtrl::OnDead() {
    // Once the stage is cleared, a death sends no message and shakes nothing.
    if (PlayerHelper::IsStageClear())
        return;
    ShakeCamera(CameraCues::HeavyShake);
    Send::SendMsg_Die(HeroName(), HeroName(), HeroFacing(), HeroPosition());
}

void HeroCtrl::ShakeCamera(std::string_view shake) const {
    if (!m_bSpawnedTeamObj)
        CameraCues::Shake(shake);
}

} // namespace Quoril
