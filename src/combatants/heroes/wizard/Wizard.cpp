/*
 * Plays the Wizard's casts and splits the striking between him and WizardCtrl. Bolts, bomb and
 * meteors are handed to the controller when the clip's event fires, while the ice wall and the
 * thunder place a collider here and report its contacts back. Nothing strikes unless the
 * controller is awake, though the main sounds still play. The meteors' points are gathered once in
 * Init, and then moved together by moving their parent marker.
 */
#include "combatants/heroes/wizard/Wizard.h"

#include "combatants/CameraCues.h"
#include "combatants/heroes/wizard/WizardCtrl.h"
#include "combatants/monsters/MonsterSkill.h"
#include "core/defines/HeroDefine.h"
#include "engine/base/Failure.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Type.h"

namespace Quoril {
namespace {

// Compared with m_CurAttackIdx, both for the shake and for the bolt that cannot be interrupted.
constexpr int FinishingBolt = 2;

} // namespace

void Wizard::Describe(Engine::Type<Wizard>& type) {
    type.Field("m_LaunchSkillPoint", &Wizard::m_LaunchSkillPoint);
    type.Field("m_ThunderBoltPos", &Wizard::m_ThunderBoltPos);
    type.Field("m_ThunderBoltRadius", &Wizard::m_ThunderBoltRadius);
    type.Field("m_IceWallPos", &Wizard::m_IceWallPos);
    type.Field("m_IceWallScale", &Wizard::m_IceWallScale);
    type.Field("m_DropBulletSkill", &Wizard::m_DropBulletSkill);
    type.Field("m_Position", &Wizard::m_Position);
}

std::span<const JobHero::Skill> Wizard::Skills() const {
    // Static, because the span that is returned only points into it.
    static constexpr Skill Table[]{
        {SkillID::Meteorites_Rain, eState::MeteoritesRain, HeroDefine::m_MeteoritesRainAniName, "Ani_CAM_MeteoRain"},
        {SkillID::Spirit_Bomb, eState::SpiritBomb, HeroDefine::m_SpiritBombAniName, "Ani_CAM_SpiritBomb"},
        {SkillID::Ice_Wall, eState::IceWall, HeroDefine::m_IceWallAniName, "Ani_CAM_IceWall"},
        {SkillID::Thunder_Bolt, eState::ThunderBolt, HeroDefine::m_ThunderBoltAniName, "Ani_CAM_ThunderBolt"},
    };
    return Table;
}

void Wizard::OnLoaded() {
    JobHero::OnLoaded();
    // Init and the two getters use these references without a check, so a template that lacks one
    // is stopped here with a message that names all three.
    if (!m_LaunchSkillPoint || !m_DropBulletSkill || !m_Position)
        throw Engine::Failure("a Wizard needs m_LaunchSkillPoint, m_DropBulletSkill and m_Position");
}

void Wizard::Init(int uid) {
    m_JobT = JobType::WIZARD;
    JobHero::Init(uid);
    // Taken before any cast can move the marker; AimDropPositions returns to it when there is no
    // target.
    m_OriginalPosition = m_Position->LocalPosition();
    FindDropPos();
    RegistState(eState::MeteoritesRain, &Wizard::MeteoritesRain_Enter);
    RegistState(eState::SpiritBomb, &Wizard::SpiritBomb_Enter);
    RegistState(eState::IceWall, &Wizard::IceWall_Enter);
    RegistState(eState::ThunderBolt, &Wizard::ThunderBolt_Enter);

    RegisterSkillMsg<MeteoritesRain_Data>(SkillID::Meteorites_Rain);
    RegisterSkillMsg<SpiritBomb_MsgData>(SkillID::Spirit_Bomb);
    RegisterSkillMsg<IceWall_MsgData>(SkillID::Ice_Wall);
    RegisterSkillMsg<ThunderBolt_MsgData>(SkillID::Thunder_Bolt);
}

void Wizard::FindDropPos() {
    // The list's size is the next number to look for, so the search ends at the first gap: with
    // Pos_0, Pos_1 and Pos_3, only two points are found. Running it again adds no duplicates.
    while (Node* point = m_Position->FindChild(fmt::format("Pos_{}", m_DropPositions.size())))
        m_DropPositions.emplace_back(point);
}

std::span<const Ref<Node>> Wizard::AimDropPositions(const BaseCharacter* target) {
    // With a target the marker moves to a world position, otherwise back to its place relative to
    // its parent. The points are its children and follow, so their spacing is kept and the list
    // itself never changes here.
    if (target)
        m_Position->SetPosition(target->Position());
    else
        m_Position->SetLocalPosition(m_OriginalPosition);
    return m_DropPositions;
}

AttackedEffT Wizard::ResearchAttEffType(AttackedEffT src) const {
    // The index alone is not enough, since it may outlast the combo; the state has to be Attack as
    // well.
    const bool finishing = m_CurState == eState::Attack && m_CurAttackIdx == FinishingBolt;
    return finishing ? AttackedEffT::NOR : JobHero::ResearchAttEffType(src);
}

void Wizard::MeteoritesRain_Enter() { PlaySnd(Sound::VoiceWizardSkillMeteo); }

void Wizard::SpiritBomb_Enter() { PlaySnd(Sound::VoiceWizardSkillEnergyBall); }

void Wizard::IceWall_Enter() { PlaySnd(Sound::VoiceWizardSkillBlizzard); }

void Wizard::ThunderBolt_Enter() { PlaySnd(Sound::VoiceWizardSkillThunderStorm); }

void Wizard::OnAttackOn(int) {
    PlayComboSounds();
    if (m_CurAttackIdx == FinishingBolt)
        Shake(CameraCues::SmallShake);
    // The bolt leaves only through an awake controller; the sounds and the shake request above
    // come regardless.
    if (auto* ctrl = AwakeCtrl<WizardCtrl>())
        ctrl->OnAttackShoot(m_CurAttackIdx);
}

void Wizard::OnSkillOn(int effId) {
    // May be null, so each use below is guarded while the sounds still play.
    auto* ctrl = AwakeCtrl<WizardCtrl>();
    switch (m_CurSkillId) {
    case SkillID::Spirit_Bomb:
        PlaySnd(Sound::Combo3);
        if (ctrl)
            ctrl->OnSpiritBombHit();
        return Shake(CameraCues::HeavyShake);
    case SkillID::Meteorites_Rain:
        PlaySnd(Sound::Combo3);
        if (ctrl)
            ctrl->OnMeteoritesRainHit();
        return;
    case SkillID::Ice_Wall: return RaiseIceWall(effId);
    case SkillID::Thunder_Bolt: return CallThunder(effId);
    default: return;
    }
}

void Wizard::RaiseIceWall(int effId) {
    PlaySnd(Sound::AttackedIce);
    if (!IsCtrlAwake())
        return;
    // The collider is placed and sized before it is enabled, so that it cannot touch anything at
    // its old place. The effect below also reads the moved position.
    m_BulletWeapon->SetLocalPosition(m_IceWallPos);
    m_BulletWeaponCol->SetSize(m_IceWallScale);
    m_BulletWeaponCol->SetEnabled(true);
    Shake(CameraCues::HeavyShake);
    // The effect may be missing, in which case the wall still strikes but there is no "skill_over"
    // child to show.
    if (Node* effect = PlayFacingEff(effId, m_BulletWeapon->Position()))
        Run(WizardCtrl::IceWallShow(effect->FindChild("skill_over")));
}

void Wizard::CallThunder(int effId) {
    PlaySnd(Sound::AttackedThunder);
    if (!IsCtrlAwake())
        return;
    // The weapon's node moves to the thunder's place and the sphere's centre is set to zero, so
    // the area lies exactly on the node, where the effect is played too. Opening comes after both.
    m_Weapon->SetLocalPosition(m_ThunderBoltPos);
    m_WeaponCol->SetCenter({});
    OpenWeapon(m_ThunderBoltRadius);
    PlayFacingEff(effId, m_Weapon->Position());
    Shake(CameraCues::HeavyShake);
}

// Only the wall and the thunder are handled here; a contact in any other state does nothing.
void Wizard::OnEnemyContact(BaseCharacter& enemy) {
    auto* ctrl = AwakeCtrl<WizardCtrl>();
    if (ctrl && m_CurState == eState::IceWall)
        ctrl->OnIceWallHit(enemy);
    else if (ctrl && m_CurState == eState::ThunderBolt)
        ctrl->OnThunderBoltHit(enemy);
}

} // namespace Quoril
