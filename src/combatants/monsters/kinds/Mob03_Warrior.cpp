#include "combatants/monsters/kinds/Mob03_Warrior.h"

#include "actors/characters/BaseHero.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "actors/rules/PlayerHelper.h"
#include "combatants/CameraCues.h"
#include "combatants/monsters/MonsterSkill.h"
#include "combatants/monsters/controllers/MobCtrl03_Warrior.h"
#include "core/defines/EffDefine.h"
#include "engine/scene/Type.h"
#include "hud/UIHelper.h"
#include "hud/qte/QTEUI.h"

namespace Quoril {

/// One clip of the sequence.
struct Mob03_Warrior::QteStage {
    std::string_view trigger;
    int heroState;
    std::string_view camera;
    /// The boss's hit points from here on.
    std::optional<float> hp;
};

struct Mob03_Warrior::QteEffect {
    std::string_view event;
    int effId;
    /// The child of the boss at which it appears; the boss itself when empty.
    std::string_view anchor;
    std::optional<float> heading;
};

namespace {

using HeroState = BaseHero::eState;

constexpr Vec3 StagePosition{9, 0, -18};
constexpr Vec3 StageFacing{-1, 0, 0};
constexpr Vec3 VictoryPosition{15, 0, -20};
constexpr int WaveCount = 3, BreakOffEvent = 4;
/// A missed wave throws the hero down and leaves it these hit points.
constexpr Vec3 FailureForce{-40, 0, 0};
constexpr float FailureHp = 30;

bool IsInQte(const BaseHero& hero) {
    return hero.IsInState({HeroState::QteA, HeroState::QteB, HeroState::QteC, HeroState::QteD});
}

/// Shows the hero's model `distance` ahead of where the hero stands, looking back; 0 puts it in its place again.
void OffsetModel(const BaseHero& hero, float distance) {
    if (Node* model = hero.GetModel()) {
        model->SetLocalPosition(Engine::Axis::Forward * distance);
        model->SetLocalRotation(Engine::AngleAxis(distance > 0 ? 180 : 0, Engine::Axis::Up));
    }
}

} // namespace

void Mob03_Warrior::Describe(Engine::Type<Mob03_Warrior>& type) {
    static constexpr QteEffect Effects[]{
        {"QteEffMonsTriggerA", Effect::QteBoss1, "", {}},       {"QteEffMonsTriggerB", Effect::QteBoss2, "mpoint", -90},
        {"QteEffMonsTriggerC", Effect::QteBoss3, "point", -90}, {"QteEffMonsTriggerD", Effect::QteBoss4, "point", {}},
        {"QteEffMonsTriggerE", Effect::QteBoss5, "point", 90},  {"QteEffMonsTriggerF", Effect::QteBoss6, "", -90},
        {"QteEffMonsTriggerG", Effect::QteBoss7, "mpoint", {}}, {"QteEffMonsTriggerH", Effect::QteBoss8, "point", {}},
    };
    for (const QteEffect& effect : Effects)
        type.Method(effect.event,
                    [&effect](Mob03_Warrior& boss, const Engine::Argument&) { boss.PlayQteEffect(effect); });
    type.Method("QteTrigger", &Mob03_Warrior::QteTrigger);
    type.Method("MonQteTrigger", &Mob03_Warrior::MonQteTrigger);
    type.Method("QteHeroMove", &Mob03_Warrior::QteHeroMove);

    type.Field("m_RangeAttackSkillObj", &Mob03_Warrior::m_RangeAttackSkill);
    type.Field("m_DropBulletSkillObj", &Mob03_Warrior::m_DropBulletSkill);
    type.Field("m_QteHeroDistance", &Mob03_Warrior::m_QteHeroDistance);
}

void Mob03_Warrior::OnLoaded() { RequireSkills({m_RangeAttackSkill, m_DropBulletSkill}); }

void Mob03_Warrior::Init(int uid) {
    using M = Mob03_Warrior;
    FightingMonster::Init(uid);
    RegistState(eState::NearAttack, &M::NearAttack_Enter, nullptr, &M::HeavyAttack_Exit);
    RegistState(eState::DropBulletAttack, &M::DropBulletAttack_Enter);
    RegistState(eState::Qte, nullptr, &M::Qte_Update, &M::Qte_Exit);
    RegisterMsgHandler(eCmd::NearAttack, &M::OnMsg_NearAttack);
    RegisterMsgHandler(eCmd::DropBulletAttack, &M::OnMsg_DropBulletAttack);
}

// The fight

void Mob03_Warrior::NearAttack_Enter() {
    Log::Message("NearAttack_Enter");
    HeavyAttack_Enter(*m_RangeAttackSkill);
}

void Mob03_Warrior::DropBulletAttack_Enter() {
    Log::Message("Drop Bullet Attack");
    PlayAnim(m_DropBulletSkill->m_SkillAnim);
}

void Mob03_Warrior::OnSkillOn() {
    CameraCues::Shake(CameraCues::Jolt);
    if (m_CurSkillIdx == Strike)
        return Swing(*m_RangeAttackSkill, m_RangeAttackSkill->m_HitEffId);
    PlaySkillCues(*m_DropBulletSkill);
    if (auto* ctrl = AwakeCtrl<MobCtrl03_Warrior>())
        ctrl->OnDropBulletAttack(*m_DropBulletSkill);
}

// The sequence. It has a state of its own, so that neither the controller nor a friend's blow can cut its clips short.

bool Mob03_Warrior::IsPossibleAttacked() const {
    return m_CurState != eState::Qte && FightingMonster::IsPossibleAttacked();
}

void Mob03_Warrior::QteTrigger() {
    const BaseHero* hero = ObjectManager::m_MyHeroScript;
    if (!hero || hero->IsInState({HeroState::Sleep, HeroState::Die}) || !IsPossibleAttacked())
        return;
    for (BaseMonster* monster : std::vector(ObjectManager::m_Monsters))
        if (monster && monster != this && monster->GetGrade() != MonGrade::BOSS)
            monster->ForceDead();

    isClick = false;
    QTEUI::QTEindex = 1;
    ChangeState(eState::Qte);
    PlayerHelper::IgnoreCollisionToHeros(GetNode(), true);
    OffsetModel(*hero, m_QteHeroDistance);
    isRotate = true;
    Qte_Update();
    // The camera cuts to the stage, rather than sweeping across the field and through the boss.
    PlayerHelper::SetCameraChaseTarget(hero->GetNode(), false);
    PlayQteStage({"QTE-a", HeroState::QteA, "QTE_CAM_A+", {}});
}

void Mob03_Warrior::MonQteTrigger(int index) {
    static constexpr QteStage AfterWave[WaveCount]{
        {"QTE-b", HeroState::QteB, "QTE_CAM_B+", 934},
        {"QTE-c", HeroState::QteC, "QTE_CAM_C+", 667},
        {"QTE-d", HeroState::QteD, "QTE_CAM_D+", 0},
    };
    if (m_CurState != eState::Qte || index < 1 || index > BreakOffEvent)
        return;
    if (index == BreakOffEvent)
        return ChangeState(eState::Idle);
    if (!std::exchange(isClick, false))
        return FailQte();
    isRotate = index < WaveCount;
    PlayQteStage(AfterWave[index - 1]);
}

void Mob03_Warrior::PlayQteStage(const QteStage& stage) {
    PlayAnim(stage.trigger);
    MobCtrl03_Warrior::OnQteTriggerHero(stage.heroState);
    CameraCues::Play(stage.camera);
    if (stage.hp)
        SetStatusBase(BaseStatT::HP, *stage.hp);
}

void Mob03_Warrior::PlayQteEffect(const QteEffect& effect) {
    const Node* anchor = effect.anchor.empty() ? nullptr : GetNode().FindBelow(effect.anchor);
    Node* shown = PlayEff(effect.effId, anchor ? anchor->Position() : Position());
    if (shown && effect.heading)
        shown->SetLocalRotation(Engine::AngleAxis(*effect.heading, Engine::Axis::Up));
}

void Mob03_Warrior::Qte_Update() {
    if (!isRotate)
        return;
    for (BaseActor* actor : std::initializer_list<BaseActor*>{this, ObjectManager::m_MyHeroScript}) {
        if (!actor)
            continue;
        actor->SetVelocity({});
        actor->PlaceAt(StagePosition);
        actor->Look(StageFacing);
    }
}

void Mob03_Warrior::FailQte() {
    ChangeState(eState::Idle);
    PlayAnim("QTE-end");
    if (const BaseHero* hero = ObjectManager::m_MyHeroScript)
        SendObjMsgHelper::SendMsg_Attacked(hero->GetName(), m_Name,
                                           {.pos = Position(),
                                            .forceOrigin = Position(),
                                            .force = FailureForce,
                                            .attackedEffType = AttackedEffT::DWN,
                                            .resultHp = FailureHp});
    QTEUI::DismissTargets();
}

void Mob03_Warrior::QteHeroMove() {
    if (m_CurState != eState::Qte)
        return;
    ChangeState(eState::Sleep);
    if (const BaseHero* hero = ObjectManager::m_MyHeroScript) {
        SendObjMsgHelper::SendMsg_Idle(hero->GetName(), m_Name, hero->GetDirection(), VictoryPosition);
        // The hero stands somewhere else now; the camera cuts to him there.
        PlayerHelper::SetCameraChaseTarget(hero->GetNode(), false);
    }
    PayKill();
    m_bRererveRemove = true;
}

// However the sequence ends, the player gets the hero, the camera and the controls back.
void Mob03_Warrior::Qte_Exit() {
    isRotate = false;
    QTEUI::QTEindex = 1;
    ReleaseHero();
    PlayerHelper::IgnoreCollisionToHeros(GetNode(), false);
    CameraCues::Reset();
    UIHelper::SetActiveControlPad(true);
}

void Mob03_Warrior::ReleaseHero() {
    BaseHero* hero = ObjectManager::m_MyHeroScript;
    if (!hero)
        return;
    OffsetModel(*hero, 0);
    hero->PlaceAt(StagePosition + StageFacing * m_QteHeroDistance);
    hero->Look(-StageFacing);
    // The camera's target stayed at the stage while the hero's model stood off from it: the camera cuts back to the
    // hero, rather than sweeping over to him.
    PlayerHelper::SetCameraChaseTarget(hero->GetNode(), false);
    if (IsInQte(*hero))
        hero->ChangeState(HeroState::Idle);
}

} // namespace Quoril
