/*
 * Sends a command when a skill is used, and resolves that skill later in a separate hit method,
 * which fires shots or strikes one enemy. Damage rates are looked up with FindSkill at the moment
 * of the hit, and an empty result ends the method without effect. Launch point, drop points and
 * meteor numbers come from the Wizard that Init binds, so Init has to run before a hit method that
 * fires.
 */
#include "combatants/heroes/wizard/WizardCtrl.h"

#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "combatants/heroes/wizard/Wizard.h"
#include "combatants/monsters/MonsterSkill.h"
#include "core/defines/BulletDefine.h"

namespace Quoril {
namespace {

using namespace SkillDefine;
using Send = SendObjMsgHelper;

constexpr float Push = 30;
// The ice debuff of 6 outlasts the reaction to the ice, which is 2.
constexpr float ThunderReactionTime = 1, IceReactionTime = 2, IceDebuffTime = 6;
constexpr float MeteorInterval = 0.2f;
constexpr int PillarCount = 5;
constexpr float PillarInterval = 0.05f, WallTime = 1.5f;

} // namespace

void WizardCtrl::Init(int id, std::string_view targetName) {
    HeroCtrl::Init(id, targetName);
    m_Wizard = dynamic_cast<Wizard*>(GetOwner());
}

void WizardCtrl::OnUseActiveSkill(SkillID skillId) {
    HeroCtrl::OnUseActiveSkill(skillId);
    switch (skillId) {
    case SkillID::Ice_Wall: return Command(Send::SendMsg_IceWall);
    case SkillID::Thunder_Bolt: return Command(Send::SendMsg_ThunderBolt);
    case SkillID::Spirit_Bomb:
    case SkillID::Meteorites_Rain:
        // These two are commanded only if their skill data is found; the wall and the bolt are
        // commanded without that check.
        if (FindSkill<DamageSkillInfo>(skillId))
            Command(skillId == SkillID::Spirit_Bomb ? Send::SendMsg_SpiritBomb : Send::SendMsg_MeteoritesRain);
        return;
    default: return;
    }
}

void WizardCtrl::OnAttackShoot(int attackIdx) { Fire(HeroFacing(), m_Wizard->GetLaunchPoint(), ComboShot(attackIdx)); }

void WizardCtrl::OnSpiritBombHit() {
    if (const auto skill = FindSkill<SpiritBombInfo>(SkillID::Spirit_Bomb))
        Fire(HeroFacing(), m_Wizard->GetLaunchPoint(),
             SkillShot(SkillID::Spirit_Bomb, Bullet::SpiritBomb, skill.DamageRate()));
}

void WizardCtrl::OnMeteoritesRainHit() {
    const auto skill = FindSkill<MeteortiesRainInfo>(SkillID::Meteorites_Rain);
    const std::span<const Ref<Node>> points = m_Wizard->AimDropPositions(NearestEnemy());
    // Leaving on an empty list also protects the modulo below from a zero divisor.
    if (!skill || points.empty())
        return;
    const DropBulletSkill& rain = m_Wizard->GetDropBulletSkill();
    const MsgFields::Shot shot = SkillShot(SkillID::Meteorites_Rain, rain.m_BulletId, skill.DamageRate());
    for (int i = 0; i < rain.m_BulletCount; ++i) {
        // Points are reused in turn when there are more meteors than points: 3 points and 5
        // meteors give 0, 1, 2, 0, 1.
        const Vec3 point = points[i % points.size()]->Position();
        // Only x and z come from the point, since the skill sets the height. The times run 0.2,
        // 0.4, 0.6, so the first meteor has a delay too.
        Fire(-Engine::Axis::Up, {point.x, rain.m_Height, point.z}, shot, MeteorInterval * (i + 1));
    }
}

void WizardCtrl::OnThunderBoltHit(BaseCharacter& enemy) {
    if (const auto skill = FindSkill<ThunderBoltInfo>(SkillID::Thunder_Bolt))
        StrikeWithSkill(enemy, {.forceScalar = Push,
                                .damageRate = skill.DamageRate(),
                                .attEffType = AttackedEffT::STN,
                                .attackedEffTime = ThunderReactionTime});
}

void WizardCtrl::OnIceWallHit(BaseCharacter& enemy) {
    if (const auto skill = FindSkill<IceWallInfo>(SkillID::Ice_Wall))
        StrikeWithSkill(enemy,
                        {Push, skill.DamageRate(), AttackedEffT::SLD, DmgAttT::IC, 0, IceDebuffTime, IceReactionTime});
}

// With all five pillars the first stands for 1.75 seconds (5 * 0.05 + 1.5) and the last for 1.55.
// `ice` is tested again after each wait, and a pillar that is not found costs no wait.
Engine::Routine WizardCtrl::IceWallShow(Ref<Node> ice) {
    std::array<Ref<Node>, PillarCount> pillars;
    for (int i = 0; i < PillarCount && ice; ++i) {
        pillars[i] = ice->FindChild(fmt::format("skill1_0{}", i + 1));
        if (!pillars[i])
            continue;
        pillars[i]->SetActive(true);
        co_await Engine::Seconds(PillarInterval);
    }
    co_await Engine::Seconds(WallTime);
    // Slots that the loop skipped or never reached are still null here.
    for (Node* pillar : pillars)
        if (pillar)
            pillar->SetActive(false);
}

} // namespace Quoril
