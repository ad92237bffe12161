// How a hero answers the object messages that all jobs share.
#include "actors/characters/BaseHero.h"

#include "actors/effects/FxManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/heroes/HeroCtrl.h"
#include "core/defines/EffDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/physics/CapsuleCollider.h"

#include <charconv>

namespace Quoril {
namespace {

constexpr float HitFlashTime = 0.15f;
/// A move whose `pos` is this near starts from where the hero stands.
constexpr float SamePlaceDistance = 0.01f;
/// Debuffs are this much as strong between players.
constexpr float PvpDebuffRate = 0.5f;
// The position in this array is the attackIdx of a message, so its size is also the upper bound
// that OnMsg_Attack checks.
constexpr std::array<std::string_view, 4> AttackTriggers{"DoAttack1", "DoAttack2", "DoAttack3", "DoAttack4"};

/// A hero is named after the account that it belongs to.
GamePlayerInfo* PlayerNamed(std::string_view name) {
    int accountId = 0;
    // The whole name has to be a number. For "12a" the parse stops at the 'a', so end is not the
    // end of the name and the result is null; an empty name fails with an error. Callers must be
    // ready for null.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), accountId);
    const bool isNumber = error == std::errc() && end == name.data() + name.size();
    return isNumber ? PlayerDataManager::GetGamePlayerInfoByAccountID(accountId) : nullptr;
}

} // namespace

void BaseHero::RegisterMsgHandlers() {
    RegisterMsgHandler(eCmd::Idle, &BaseHero::OnMsg_Idle);
    RegisterMsgHandler(eCmd::Rush, &BaseHero::OnMsg_Rush);
    RegisterMsgHandler(eCmd::Move, &BaseHero::OnMsg_Move);
    RegisterMsgHandler(eCmd::MoveTo, &BaseHero::OnMsg_MoveTo);
    RegisterMsgHandler(eCmd::Attack, &BaseHero::OnMsg_Attack);
    RegisterMsgHandler(eCmd::Attacked, &BaseHero::OnMsg_Attacked);
    RegisterMsgHandler(eCmd::AttackedEff, &BaseHero::OnMsg_AttackedEff);
    RegisterMsgHandler(eCmd::Buff, &BaseHero::OnMsg_Buff);
    RegisterMsgHandler(eCmd::DeBuff, &BaseHero::OnMsg_Debuff);
    RegisterMsgHandler(eCmd::LevelUp, &BaseHero::OnMsg_LevelUp);
    RegisterMsgHandler(eCmd::Die, &BaseHero::OnMsg_Die);
    RegisterMsgHandler(eCmd::Rebirth, &BaseHero::OnMsg_Rebirth);
    RegisterMsgHandler(eCmd::CreateBullet, &BaseHero::OnMsg_CreateBullet);
    RegisterMsgHandler(eCmd::CreateBullets, &BaseHero::OnMsg_CreateBullets);
}

// Commands

void BaseHero::OnMsg_Move(const Move_MsgData& data) {
    if (IsDead())
        return;
    // Far from the start point, the hero heads for data.pos and keeps only the length of data.dir.
    // With a pos 3 units away and a dir of length 0.5, m_MoveDirection points at pos with length
    // 0.5. The distance test also keeps a near-zero vector out of Normalized.
    const Vec3 way = data.pos - Position();
    if (Engine::Length(way) < SamePlaceDistance) {
        Look(data.dir);
        m_MoveDirection = data.dir;
    } else {
        Turn(data.pos, TurnTime);
        m_MoveDirection = Engine::Normalized(way) * Engine::Length(data.dir);
    }
    ChangeState(eState::Move);
}

void BaseHero::OnMsg_Rush(const Rush_MsgData& data) {
    if (!TakePose(data))
        return;
    m_MoveDirection = Engine::Normalized(data.dir);
    ChangeState(eState::Rush);
}

void BaseHero::OnMsg_Attack(const Attack_MsgData& data) {
    const int step = data.attackIdx;
    // The index is tested before TakePose, so a message with a bad step cannot move the hero.
    // Steps 0 to 3 pass.
    if (step < 0 || step >= std::ssize(AttackTriggers) || !TakePose({data.dir, data.pos}))
        return;
    SetVelocity({});
    // Set before ChangeState, so that code run by the change already sees the new step.
    m_CurAttackIdx = step;
    const float speed = HeroDefine::m_AttackAnimPlaySpeeds[0][step];
    PlayAnim(AttackTriggers[step], speed);
    ChangeState(eState::Attack);
    // Leaving a run has set the speed back to 1.
    if (animator)
        animator->SetSpeed(speed);
}

void BaseHero::OnMsg_Die(const Die_MsgData& data) {
    if (TakePose(data))
        ChangeState(eState::Die);
}

// Unlike most commands here, this one goes through neither TakePose nor a test for death, since it
// is meant for a dead hero. Place and direction are set before the state changes.
void BaseHero::OnMsg_Rebirth(const Rebirth_MsgData& data) {
    PlaceAt(data.pos);
    Look(data.dir);
    PlayerHelper::RefreshTrigs();
    ChangeState(eState::Rebirth);
    // A name that is no account number gives null, and then only the body is revived: no player
    // record is marked and OnRebirthHero is not called.
    if (auto* player = PlayerNamed(m_Name)) {
        player->m_bRevive = true;
        PlayerHelper::OnRebirthHero(m_Name);
    }
}

void BaseHero::OnMsg_LevelUp(const LevelUp_MsgData& data) {
    if (!TakePose({data.dir, data.pos}))
        return;
    // The level is kept twice, in the hero and in the player's record, and both are written here.
    // When TakePose refuses, neither changes.
    SetLevel(data.level);
    if (auto* player = PlayerDataManager::GetGamePlayerInfoByAccountID(m_AccountId))
        player->m_Lv = data.level;
    else
        Log::Error("Error: Not Found GamePlayerInfo AccountID:{}", m_AccountId);
}

// Being hit

void BaseHero::OnMsg_Attacked(const Attacked_MsgData& data) {
    // A blow dealt before the stage was won may still land after it, and must not undo the win.
    if (IsDead() || PlayerHelper::IsStageClear())
        return;
    CountCombo(data);
    PlayAttackedVoc();
    // The extra effect is for a hero whose controller is awake here, and not for a spawned team
    // object.
    if (IsCtrlAwake() && !IsSpawnedTeamObj())
        FxManager::PlayAttackedEff();
    if (data.isDOG)
        PlayEff(Effect::DodgeText, NumberPosition());
    else
        ShineEff(HitFlashTime);
    // A critical hit takes its own number style, whatever the attribute of the blow.
    const int numberEffId =
        data.isCR ? Effect::CriticalNumber : PlayerHelper::GetDamageNumEffId(m_ObjType, data.attType);
    FxManager::PlayNumber(numberEffId, NumberPosition(), WholePoints(data.dmg));
    AddDebuffOf(data, -data.admg);

    // Adds up the damage as shares of the maximum: 50 damage against 200 hit points adds 0.25. The
    // test of maxHp prevents a division by zero, and the tutorial is not counted.
    if (const float maxHp = GetStatusBase(BaseStatT::MHP);
        maxHp > 0 && PlayerDataManager::m_GameModeT != GameModeType::TUTORIAL)
        m_AccumAttackedRate += data.dmg / maxHp;
    // The message brings the hit points that remain, so nothing is subtracted here; dmg serves the
    // number and the rate above. This must come before IsOutOfHp, which decides between collapsing
    // and telling the controller of the hit.
    SetStatusBase(BaseStatT::HP, data.resultHp);
    if (IsOutOfHp())
        Collapse();
    else if (auto* ctrl = AwakeCtrl<HeroCtrl>())
        ctrl->OnAttacked(data);
}

void BaseHero::SelfDamage(float damage, float resultHp, int effId, int numEffId) {
    // After a win the loss is dropped whole: no number, no voice and no change of hit points.
    if (PlayerHelper::IsStageClear())
        return;
    BaseCharacter::SelfDamage(damage, resultHp, effId, numEffId);
    PlayAttackedVoc();
    const int shown = WholePoints(-damage);
    FxManager::PlayNumber(numEffId, NumberPosition(), shown == 0 ? -1 : shown);
    SetStatusBase(BaseStatT::HP, resultHp);
    if (IsOutOfHp())
        Collapse();
}

// Sleep puts the hero beyond further hits at once; whether it then dies is for the controller to say.
void BaseHero::Collapse() {
    ChangeState(eState::Sleep);
    // Without an awake controller the hero just stays in Sleep until another message, such as Die,
    // moves it on.
    if (auto* ctrl = AwakeCtrl<HeroCtrl>())
        ctrl->OnDead();
}

void BaseHero::PlayAttackedEff(Vec3 attackerPos, int effId, EffT) {
    const Vec3 center = m_CapsuleCol ? m_CapsuleCol->Center() : Vec3(0);
    // The effect sits on the side of the body that faces the attacker. With the hero at x = 0, the
    // attacker at x = 5 and a radius of 0.5, the normalized vector is -1, so the point is 0 + 0.5.
    // The collider's centre is added as an offset, or nothing when there is no collider.
    PlayEff(effId, Position() - Engine::Normalized(Position() - attackerPos) * GetBodyRadius() + center);
    ShineEff(HitFlashTime);
}

void BaseHero::PlayAttackedVoc() { PlaySnd(HeroDefine::m_AttackVocIds[Index(m_JobT)][Engine::Random::Range(0, 2)]); }

void BaseHero::OnMsg_AttackedEff(const AttackedEff_MsgData& data) {
    if (IsDead())
        return;
    const int job = Index(m_JobT);
    // Gives the cases below one way to choose a time: TimeOr weighs the time in the message
    // against the usual one for this job. The origin and force of the hit go along for the push.
    const auto flinch = [&](int state, float usualTime) {
        Flinch(state, TimeOr(data.attackedEffTime, usualTime), data.forceOrigin, data.force);
    };
    switch (data.attackedEffType) {
    case AttackedEffT::STF: return flinch(eState::Stiff, HeroDefine::m_StiffTimes[job]);
    case AttackedEffT::SLD: return flinch(eState::Slide, HeroDefine::m_SlideTimes[job]);
    case AttackedEffT::DWN: return flinch(eState::Down, HeroDefine::m_DownTimes[job]);
    case AttackedEffT::STN: return flinch(eState::StunSlide, 0);
    case AttackedEffT::CR_STF: return flinch(eState::CriticalStiff, HeroDefine::m_StiffTimes[job]);
    // Other types cause no change of state and only leave their time behind.
    default: m_AttackedEffTimeMax = data.attackedEffTime;
    }
}

// Buffs and debuffs

void BaseHero::OnMsg_Buff(const Buff_MsgData& data) {
    if (IsDead())
        return;
    using enum BaseStatT;
    switch (data.buffId) {
    // The value is a percentage of the maximum: 20 with a maximum of 500 gives 20 * 0.01 * 500 =
    // 100 points. The cases below take the value as plain points. All of them stop at the maximum
    // through Restore.
    case BuffType::HEAL: return Restore(HP, MHP, data.value * 0.01f * GetStatusBase(MHP));
    case BuffType::VAMPIRE:
    case BuffType::HPPORTION: return Restore(HP, MHP, data.value);
    case BuffType::MPPORTION: return Restore(MP, MMP, data.value);
    default: return AddBuff(data.buffId, data.time, data.value);
    }
}

void BaseHero::OnMsg_Debuff(const Debuff_MsgData& data) {
    // The value arrives positive and is stored as a loss: 30 becomes -30, or -15 between players.
    AddDebuff(data.debuffId, data.time, -data.value * (PlayerHelper::IsPvPMode() ? PvpDebuffRate : 1));
}

// Bullets

bool BaseHero::OwnsItsBullets() const { return PlayerHelper::IsMyHero(m_Name) || IsSpawnedTeamObj(); }

void BaseHero::OnMsg_CreateBullet(const CreateBullet_MsgData& data) {
    // Of a hero's shots only a fan can force an attribute.
    MsgFields::Shot shot = data;
    // The message is const, so the attribute is cleared on a copy of its shot fields.
    shot.forceDmgAttType = DmgAttT::None;
    FireBullet(shot, data.pos, data.dir, OwnsItsBullets(), data.dropDelay, data.scale);
}

void BaseHero::OnMsg_CreateBullets(const CreateBullets_MsgData& data) {
    // One bullet leaves from the same point for each direction, and an empty list fires nothing.
    // The shot goes on unchanged, with its forced attribute.
    for (const Vec3& dir : data.dirs)
        FireBullet(data, data.pos, dir, OwnsItsBullets());
}

} // namespace Quoril
