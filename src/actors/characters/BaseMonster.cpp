// A monster's life, states and answers to messages. Its stats are in BaseMonsterStats.cpp.
#include "actors/characters/BaseMonster.h"

#include "actors/effects/FxManager.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/pools/CtrlManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/monsters/MobCtrl.h"
#include "core/defines/EffDefine.h"
#include "core/defines/MonsterDefine.h"
#include "core/defines/SoundDefine.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "hud/UIHelper.h"
#include "hud/bars/MonHpBar.h"
#include "lobby/items/BaseItemData.h"
#include "scenes/BattleManager.h"
#include "scenes/StageManager.h"

namespace Quoril {
namespace {

constexpr float AdventTime = 0.8f;
// Used both for the stun itself and for the halo above the monster, so that the two last equally
// long.
constexpr float StunTime = 5.5f;
constexpr float HitFlashTime = 0.08f;
/// From the fall of the coins until their number rises.
constexpr float GoldNumberDelay = 1.4f;
/// What poison or fire takes from a monster in all, whatever the hit.
constexpr float DamageOverTime = -300;

/// "State" while a walk goes on, which asks for no new clip.
constexpr int KeepPose = -1;
/// The "Idle" parameter of a stunned monster.
constexpr int StunnedPose = 3;
constexpr std::string_view HitTrigger = "Hit";
constexpr std::string_view DownTrigger = "Hit-B";

// Moves a point by up to 1 along x and z and keeps its height. Two calls give different places, so
// a place that is needed twice has to be stored.
Vec3 Scattered(Vec3 around) {
    const float x = Engine::Random::Range(-1.0f, 1.0f);
    const float z = Engine::Random::Range(-1.0f, 1.0f);
    return around + Vec3(x, 0, z);
}

} // namespace

// Makes these members known to the engine under the given strings. The event methods are reached
// by these names, so a changed string cuts off whatever refers to it.
void BaseMonster::Describe(Engine::Type<BaseMonster>& type) {
    type.Field("m_HpPosition", &BaseMonster::m_HpPosition);
    type.Field("m_AdventSndId", &BaseMonster::m_AdventSndId);
    type.Field("m_DieSndId", &BaseMonster::m_DieSndId);
    type.Field("m_CustomSlideTime", &BaseMonster::m_CustomSlideTime);
    type.Field("m_CustomStiffTime", &BaseMonster::m_CustomStiffTime);
    type.Field("m_SkillMoveScalar", &BaseMonster::m_SkillMoveScalar);

    type.Method("SetStatus", &BaseMonster::SetStatus);
    type.Method("SetGrade", &BaseMonster::SetGrade);
    type.Method("SetMonStatusUI", &BaseMonster::SetMonStatusUI);
    type.Method("SetMonsterUp", &BaseMonster::SetMonsterUp);
    type.Method("OnAdventEvent", &BaseMonster::OnAdventEvent);
    type.Method("OnDieEvent", &BaseMonster::OnDieEvent);
    type.Method("OnDieEnd", &BaseMonster::OnDieEnd);
    type.Method("OnSkillMoveStart", &BaseMonster::OnSkillMoveStart);
    type.Method("OnSkillMoveEnd", &BaseMonster::OnSkillMoveEnd);
}

void BaseMonster::Init(int uid) {
    BaseCharacter::Init(uid);
    m_ObjType = ObjType::Mon;
    m_Grade = MonGrade::NORMAL;
    // The bar is optional. m_HpBar can be null, and each use of it has to test for that.
    if (auto* bar = GetNode().GetBelow<MonHpBar>(Engine::Search::All)) {
        m_HpBar = &bar->GetNode();
        bar->SetInfo(GetNode());
    }
    m_DummyCenter = GetNode().FindBelow("DummyNode");
    RegistStates();
    RegisterMsgHandlers();
}

void BaseMonster::RegistStates() {
    using M = BaseMonster;
    RegistState(eState::Sleep, &M::Sleep_Enter);
    RegistState(eState::Advent, &M::Advent_Enter, &M::Advent_Update, &M::Advent_Exit);
    RegistState(eState::Idle, &M::Idle_Enter);
    RegistState(eState::MoveTo, &M::Walk_Enter, &M::MoveTo_Update);
    RegistState(eState::Turn, &M::Walk_Enter, &M::Turn_Update);
    RegistState(eState::Stiff, &M::Stiff_Enter, &M::Stiff_Update);
    RegistState(eState::Slide, &M::Slide_Enter, &M::Slide_Update);
    RegistState(eState::Down, &M::Down_Enter, &M::Reaction_Update);
    // A stun can begin with a slide: it is entered like Slide, but its update leads on to Stun
    // instead of Idle.
    RegistState(eState::StunSlide, &M::Slide_Enter, &M::StunSlide_Update);
    RegistState(eState::Stun, &M::Stun_Enter, &M::Stun_Update, &M::Stun_Exit);
    // There is no update that leaves Die; the way out is OnDieEnd.
    RegistState(eState::Die, &M::Die_Enter);
}

void BaseMonster::RegisterMsgHandlers() {
    RegisterMsgHandler(eCmd::Idle, &BaseMonster::OnMsg_Idle);
    RegisterMsgHandler(eCmd::Turn, &BaseMonster::OnMsg_Turn);
    RegisterMsgHandler(eCmd::MoveTo, &BaseMonster::OnMsg_MoveTo);
    // A monster has no handler for AttackedEff as a hero has. Its reaction is part of the Attacked
    // message and is chosen in React.
    RegisterMsgHandler(eCmd::Attacked, &BaseMonster::OnMsg_Attacked);
    RegisterMsgHandler(eCmd::CreateBullet, &BaseMonster::OnMsg_CreateBullet);
    RegisterMsgHandler(eCmd::CreateBullets, &BaseMonster::OnMsg_CreateBullets);
    RegisterMsgHandler(eCmd::CreateMonsters, &BaseMonster::OnMsg_CreateMonsters);
    RegisterMsgHandler(eCmd::Die, &BaseMonster::OnMsg_Die);
    RegisterMsgHandler(eCmd::DeBuff, &BaseMonster::OnMsg_Debuff);
}

void BaseMonster::Spawn(MonGrade grade, int level, Vec3 pos, Vec3 dir) {
    // Grade, team and level are in place before Enable starts the Advent state.
    SetGrade(grade);
    SetTeamId(MonsterDefine::m_MonTeamId);
    SetLevel(level);
    Enable(pos);
    Look(dir);
    SetMonStatusUI();
    // The controller comes last, when the monster is fully set up, and is awake on the super peer
    // alone. Elsewhere the monster follows messages.
    if (BaseCtrl* ctrl = CtrlManager::IssueMonCtrl(*this))
        ctrl->SetAwake(PlayerHelper::IsSuperPeer());
}

void BaseMonster::Enable(Vec3 pos) {
    BaseCharacter::Enable(pos);
    // The object may have died in an earlier life. With the flag still set it would ignore all
    // hits and pay no reward.
    m_bKilled = false;
    HideHpBar();
    ChangeState(eState::Advent);
}

// The next life may be issued by somebody who sets none of these.
void BaseMonster::Disable() {
    m_Rates = {};
    SetKillRewards(UnsetReward, UnsetReward);
    m_SpawnLootIds.reset();
    // Raised last, so listeners meet a monster whose rates, rewards and loot are already cleared.
    Removed.Raise();
}

void BaseMonster::UpdateObj(float delta) {
    BaseCharacter::UpdateObj(delta);
    // OnMsg_Die only sets the flag. The return to the pool waits for this point, after the base
    // update, so the monster is not taken away in the middle of handling a message. The last
    // argument tells the pool whether this was an OBJECT, as with IssueMon.
    if (m_bRererveRemove)
        ObjectManager::PayBackMob(m_Id, *this, m_Grade == MonGrade::OBJECT);
}

void BaseMonster::SetKillRewards(int gold, int exp) {
    m_GoldReward = gold;
    m_ExpReward = exp;
}

void BaseMonster::SetMonStatusUI() { UIHelper::AddMonStatusUI(*this); }

void BaseMonster::HideHpBar() {
    if (m_HpBar)
        m_HpBar->SetActive(false);
}

// Model and collider are switched together, so that a hidden monster is not in the way of
// anything.
void BaseMonster::ShowBody(bool shown) {
    if (m_FBX)
        m_FBX->SetActive(shown);
    if (auto* collider = GetNode().Get<Engine::Collider>())
        collider->SetEnabled(shown);
}

void BaseMonster::OnSkillMoveStart() {
    // A scalar of 0 leaves the present velocity alone, and a negative one moves the monster
    // backwards.
    if (m_SkillMoveScalar != 0)
        SetVelocity(m_Direction * m_SkillMoveScalar);
}

// States

void BaseMonster::Sleep_Enter(const StateParam&) { SetVelocity({}); }

void BaseMonster::Advent_Enter(const StateParam&) {
    if (!m_bMute) {
        PlaySnd(m_AdventSndId);
        PlaySnd(Sound::MonSpawn);
    }
    PlayEff(Effect::MonsterBirth, Position());
    SetVelocity({});
    // Only the birth effect is seen during the advent; Advent_Exit brings the model back.
    ShowBody(false);
}

void BaseMonster::Advent_Update(float delta) { IdleAfter(AdventTime, delta); }

// However the state ends: a hidden model plays no clip, so a monster killed here would never finish dying.
void BaseMonster::Advent_Exit() { ShowBody(true); }

void BaseMonster::Idle_Enter(const StateParam&) {
    SetPose(StandingPose);
    SetVelocity({});
}

void BaseMonster::Walk_Enter() {
    // The status is a change in percent and becomes a factor for the speed of the clip: 20 gives
    // (20 + 100) / 100 = 1.2, and -50 gives 0.5.
    SetPose(RunningPose, (GetStatusBaseP(BaseStatT::MS, PlayerHelper::IsPvPMode()) + 100) / 100);
}

void BaseMonster::MoveTo_Update() {
    const Vec3 way = m_MoveToPos - Position();
    // Tested before the way is normalized, so a vector of almost no length never sets the
    // direction.
    if (Engine::Length(way) <= ArrivalDistance) {
        ChangeState(eState::Idle);
        return Log::Message("切换到待机");
    }
    // Set anew in every update, so the monster keeps heading for the target when something has
    // pushed it aside.
    SetVelocity(Engine::Normalized(way) * GetStatusBase(BaseStatT::MS));
    SetPose(KeepPose);
}

void BaseMonster::Turn_Update(float delta) { IdleAfter(m_TurnTimeMax, delta); }

void BaseMonster::Stiff_Enter() { PlayAnim(HitTrigger); }

void BaseMonster::Stiff_Update(float delta) {
    // A custom time of 0 or more replaces the time of the hit, and a negative one means that none
    // is set. 0 therefore counts as a real value. Slide_Update follows the same rule.
    IdleAfter(m_CustomStiffTime >= 0 ? m_CustomStiffTime : m_AttackedEffTimeMax, delta);
}

void BaseMonster::Slide_Enter(const StateParam& param) {
    SetVelocity(param.vValue);
    PlayAnim(HitTrigger);
}

void BaseMonster::Slide_Update(float delta) {
    IdleAfter(m_CustomSlideTime >= 0 ? m_CustomSlideTime : m_AttackedEffTimeMax, delta);
}

void BaseMonster::Down_Enter(const StateParam& param) {
    SetVelocity(param.vValue);
    PlayAnim(DownTrigger);
}

void BaseMonster::StunSlide_Update(float delta) {
    // The slide has a fixed length, whatever time the hit asked for. m_StunTimeMax, set in React,
    // applies only to the stun that follows.
    if (TickStateTimer(delta, MonsterDefine::m_StunSlideTimeMax))
        ChangeState(eState::Stun);
}

void BaseMonster::Stun_Enter(const StateParam& param) {
    PlayAnim(MonsterDefine::m_IdleAniName, 1, StunnedPose);
    SetVelocity(param.vValue);
    // The halo needs the bar for its place. It is then attached to the monster, so that it follows
    // when the monster is pushed.
    if (m_HpBar)
        m_StunEff = FxManager::PlayEff(Effect::BuffHalo, m_HpBar->Position(), m_Direction, StunTime);
    if (m_StunEff)
        m_StunEff->SetParent(&GetNode());
}

void BaseMonster::Stun_Update(float delta) { IdleAfter(m_StunTimeMax, delta); }

// Being hit

void BaseMonster::OnMsg_Attacked(const Attacked_MsgData& data) {
    // After the kill is paid, later hits change nothing, not even the position.
    if (m_bKilled)
        return;
    PlaceAt(data.pos);
    CountCombo(data);
    ShowHit(data);
    AddDebuffOf(data, DamageOverTime);
    // DieIfOutOfHp judges by this value, so it has to be stored first. The message carries the
    // result, and nothing is computed from the damage here.
    SetStatusBase(BaseStatT::HP, data.resultHp);
    // Only a survivor reacts. A flinch after a deadly blow would replace the Die state.
    if (!DieIfOutOfHp(data.force))
        React(data);
    PlaySnd(Sound::SwordHit);
}

void BaseMonster::ShowHit(const Attacked_MsgData& hit) {
    PlayAttackedEff(hit.forceOrigin, m_Grade == MonGrade::BOSS ? Effect::HeroHit1 : Effect::HeroHit2,
                    EffT::PublicEffect);
    if (!hit.isDOG)
        ShineEff(HitFlashTime);
    else if (m_HpBar)
        PlayEff(Effect::DodgeText, m_HpBar->Position());

    // The added damage is part of the number except for the attribute PS: with dmg 40 and admg 10
    // the number is 50, but 40 for PS.
    const int number = WholePoints(hit.attType == DmgAttT::PS ? hit.dmg : hit.dmg + hit.admg);
    // A critical number rises at the bar, others at the dummy node. A critical hit on a monster
    // without a bar falls through to the ordinary number, and without either node no number is
    // shown.
    if (hit.isCR && m_HpBar)
        FxManager::PlayNumber(Effect::CriticalNumber, m_HpBar->Position(), number);
    else if (m_DummyCenter)
        FxManager::PlayNumber(PlayerHelper::GetDamageNumEffId(m_ObjType, hit.attType), m_DummyCenter->Position(),
                              number);
}

void BaseMonster::React(const Attacked_MsgData& hit) {
    const auto flinch = [&](int state, float usualTime) {
        Flinch(state, TimeOr(hit.attackedEffTime, usualTime), hit.forceOrigin, hit.force);
    };
    switch (hit.attackedEffType) {
    case AttackedEffT::STF: return flinch(eState::Stiff, MonsterDefine::m_StiffTimeMax);
    case AttackedEffT::SLD: return flinch(eState::Slide, MonsterDefine::m_SlideTimeMax);
    case AttackedEffT::DWN: return flinch(eState::Down, MonsterDefine::m_DownTimeMax);
    case AttackedEffT::STN:
        // Stored before the change of state, because Stun_Update counts against it, whether the
        // stun begins now or after the slide.
        m_StunTimeMax = StunTime;
        // Only the NORMAL grade slides first; the other grades are stunned at once.
        return flinch(m_Grade == MonGrade::NORMAL ? eState::StunSlide : eState::Stun, 0);
    default: m_AttackedEffTimeMax = hit.attackedEffTime;
    }
}

void BaseMonster::SelfDamage(float damage, float resultHp, int effId, int numEffId) {
    BaseCharacter::SelfDamage(damage, resultHp, effId, numEffId);
    // A loss arrives negative and is shown positive: -12 appears as 12. One that comes to 0 whole
    // points is shown as 1, so that a small loss can still be seen.
    const int shown = WholePoints(-damage);
    FxManager::PlayNumber(numEffId, GetHpPosition().Position(), shown == 0 ? 1 : shown);
    SetStatusBase(BaseStatT::HP, resultHp);
    DieIfOutOfHp({});
}

// Dying

bool BaseMonster::DieIfOutOfHp(Vec3 force) {
    // The answer tells the caller whether the monster is dying, so that it can leave out the
    // reaction. The force travels in vValue, and Die_Enter turns it into the velocity of the body.
    if (!IsOutOfHp())
        return false;
    HideHpBar();
    ChangeState(eState::Die, {.vValue = force});
    return true;
}

// Kills without regard to hit points and without a push. The kill is still paid, as Die_Enter does
// that for each way of dying.
void BaseMonster::ForceDead() {
    if (!m_bKilled)
        ChangeState(eState::Die);
}

void BaseMonster::Die_Enter(const StateParam& param) {
    SetVelocity(param.vValue);
    PlayAnim(MonsterDefine::m_DieAniName);
    PlaySnd(m_DieSndId);
    // Paid on entering the state, not at the end of the clip, so the reward does not depend on the
    // animation.
    PayKill();
}

void BaseMonster::PayKill() {
    // Tests and sets the flag in one step, so a second entry into Die before the next Enable pays
    // nothing.
    if (std::exchange(m_bKilled, true))
        return;
    // Where only one of the two is the monster's own, the other is nothing.
    float gold = m_GoldReward == UnsetReward ? 0 : m_GoldReward;
    int exp = m_ExpReward == UnsetReward ? 0 : m_ExpReward;
    // The battle's own reward is used only when neither value was set. With a gold reward of 50
    // and no exp set, exactly 50 and 0 are applied.
    if (m_GoldReward == UnsetReward && m_ExpReward == UnsetReward)
        BattleManager::GetAndApplyRewardbyKill(m_Grade, gold, exp);
    else
        BattleManager::ApplyRewardByKill(gold, exp);

    for (const auto& item : BattleManager::GetLootByKill(m_Id, m_Grade, m_SpawnLootIds))
        PlayEff(item->EffectId, Scattered(Position()));
    DropGold(WholePoints(gold));
    // Raised last, when reward, loot and coins have been dealt with.
    Killed.Raise(*this);
}

void BaseMonster::DropGold(int gold) {
    // Chosen once, so that the number rises where the coins fell. The delayed call holds copies of
    // place and gold and nothing of the monster, which may be in its pool by then.
    const Vec3 place = Scattered(Position());
    PlayEff(Effect::CoinDrop, place);
    // Not a routine, which would end when the monster goes back to its pool.
    CallAfter(GoldNumberDelay, [place, gold] { FxManager::PlayNumber(Effect::GoldNumber, place, gold); });
}

void BaseMonster::OnDieEnd() {
    // Reached by its name in Describe when the death clip ends, not by a call from a state. An
    // awake controller decides what follows; otherwise the monster sends itself the Die message
    // that leads to its removal.
    ChangeState(eState::Sleep);
    if (auto* ctrl = AwakeCtrl<MobCtrl>())
        ctrl->OnDead();
    else
        SendObjMsgHelper::SendMsg_Die(m_Name, m_Name, m_Direction, Position());
}

void BaseMonster::OnMsg_Die(const Die_MsgData&) {
    m_bRererveRemove = true;
    PlayEff(Effect::MonsterDie, Position());
    PlaySnd(Sound::MonDie);
}

// Other commands

void BaseMonster::OnMsg_Turn(const Turn_MsgData& data) {
    if (!TakePose({data.dir, data.pos}))
        return;
    Turn(data.targetPos, data.turnTime);
    // Set before the state changes, because Turn_Update ends the turn by this time.
    m_TurnTimeMax = data.turnTime;
    ChangeState(eState::Turn, {.bValue = data.bLeftTurn});
}

// The value is stored as a loss, as for heroes, but is not halved between players.
void BaseMonster::OnMsg_Debuff(const Debuff_MsgData& data) { AddDebuff(data.debuffId, data.time, -data.value); }

void BaseMonster::OnMsg_CreateBullet(const CreateBullet_MsgData& data) {
    // The super peer owns the bullets of monsters, just as it alone has their controllers awake.
    FireBullet(data, data.pos, data.dir, PlayerHelper::IsSuperPeer(), data.dropDelay);
}

void BaseMonster::OnMsg_CreateBullets(const CreateBullets_MsgData& data) {
    for (const Vec3& dir : data.dirs)
        FireBullet(data, data.pos, dir, PlayerHelper::IsSuperPeer());
}

void BaseMonster::OnMsg_CreateMonsters(const CreateMonsters_MsgData& data) {
    // Called once for the whole group, before the first monster is issued.
    ObjectManager::LoadMonSource(data.monId, data.monCount);
    // A stage level of 1 or more overrides the level in the message; at 0 the message decides.
    const int level = BattleManager::m_StageMobLv >= 1 ? BattleManager::m_StageMobLv : data.monLv;
    for (int i = 0; i < data.monCount; ++i) {
        BaseMonster* summoned =
            ObjectManager::IssueMon(data.monId, ObjectManager::NextMonName(), data.monGrade == MonGrade::OBJECT);
        // When no monster can be issued the rest of the group is given up, while those already
        // spawned stay.
        if (!summoned)
            return;
        // Spreads the group evenly on a circle, starting in baseDir: four monsters stand at 0, 90,
        // 180 and 270 degrees. The float 360 keeps the division from being cut to whole numbers.
        // All of them face baseDir, not outwards.
        const Vec3 offset =
            Engine::AngleAxis(360.0f * i / data.monCount, Engine::Axis::Up) * data.baseDir * data.radius;
        summoned->Spawn(data.monGrade, level, data.basePos + offset, data.baseDir);
        // Raised after Spawn, so listeners get a monster that already has its level, place and
        // controller.
        StageManager::MonsterSpawned.Raise(*summoned);
    }
}

} // namespace Quoril
