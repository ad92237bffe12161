/*
 * Turns the Archer's skills into commands and, once her clips reach the right moment, into arrows
 * and blows. A used skill goes out as a message that her own handlers answer; she then calls back
 * here to shoot or to report an enemy touched by one of her areas. Each callback looks the skill
 * up again for its damage and does nothing if it is not found.
 */
#include "combatants/heroes/archer/ArcherCtrl.h"

#include "actors/characters/BaseMonster.h"
#include "actors/messages/SendObjMsgHelper.h"
#include "combatants/heroes/archer/Archer.h"
#include "combatants/monsters/MonsterSkill.h"
#include "core/defines/BulletDefine.h"
#include "engine/base/Random.h"

namespace Quoril {
namespace {

using namespace SkillDefine;
using Engine::Random;
using Send = SendObjMsgHelper;

constexpr float ArrowScale = 3;
/// The degrees between the arrows of Multi Shot.
constexpr float FanAngle = 15;
/// How long Multi Shot burns and Exit Shot poisons.
constexpr float DebuffTime = 6;
constexpr float ShowerPush = 15, BlastPush = 30;

} // namespace

void ArcherCtrl::Init(int id, std::string_view targetName) {
    HeroCtrl::Init(id, targetName);
    // The owner must be an Archer: the cast gives null for any other type, and later calls go
    // through this reference unchecked.
    m_Archer = dynamic_cast<Archer*>(GetOwner());
    RegisterStateHandler(Archer::eState::ArrowShower, &ArcherCtrl::ArrowShower_Update);
}

void ArcherCtrl::OnUseActiveSkill(SkillID skillId) {
    HeroCtrl::OnUseActiveSkill(skillId);
    switch (skillId) {
    case SkillID::Multi_Shot: return Command(Send::SendMsg_MultiShot);
    case SkillID::Leopard_Tech: return Command(Send::SendMsg_LeopardTech);
    case SkillID::Arrow_Shower:
        // The lookup only confirms that she has the skill; the duration comes from her
        // ArrowShowerSkill.
        if (FindSkill<ArrowShowerInfo>(skillId))
            Command(Send::SendMsg_ArrowShower, m_Archer->GetArrowShowerSkill().m_time);
        return;
    case SkillID::Exit_Shot:
        if (const auto skill = FindSkill<ExitShotInfo>(skillId))
            Command(Send::SendMsg_ExitShot, skill->range);
        return;
    default: return;
    }
}

// A rush takes precedence, and no turn is sent in that update. With the stick at rest the zero
// vector tells her to stay in place and keep her facing.
void ArcherCtrl::ArrowShower_Update() {
    if (!TryRush())
        Send::SendMsg_ArrowShowerTurn(HeroName(), HeroName(), HeroFacing(), HeroPosition(),
                                      IsAvailJoyDir() ? GetJoyDir() : Vec3(0));
}

void ArcherCtrl::OnAttackShoot(int attackIdx) {
    Fire(HeroFacing(), HeroPosition(), ComboShot(attackIdx), 0, ArrowScale);
}

void ArcherCtrl::OnMultiShotShoot() {
    const auto skill = FindSkill<MultiShotInfo>(SkillID::Multi_Shot);
    if (!skill)
        return;
    MsgFields::Shot shot = SkillShot(SkillID::Multi_Shot, Bullet::PowerArrow, skill.DamageRate());
    shot.forceDmgAttType = DmgAttT::FR;
    shot.forceDebuffTime = DebuffTime;
    // The angle lies between neighbouring arrows, so an arrowCount of 5 makes 4 gaps and a fan of
    // 60 degrees.
    Send::SendMsg_CreateBullets(HeroName(), HeroName(), HeroFacing(), HeroPosition(), shot, skill->arrowCount,
                                FanAngle);
}

void ArcherCtrl::OnExitDropBulletHit() {
    const auto skill = FindSkill<ExitShotInfo>(SkillID::Exit_Shot);
    if (!skill)
        return;
    const DropBulletSkill& volley = m_Archer->GetDropBulletSkill();
    const MsgFields::Shot shot = SkillShot(SkillID::Leopard_Tech, volley.m_BulletId, skill.DamageRate());
    const BaseMonster* enemy = NearestEnemy();
    // All arrows share this one aim: the nearest enemy, or a point m_HeroRange ahead of her if
    // there is none.
    const Vec3 aim = enemy ? enemy->Position() : HeroPosition() + HeroFacing() * volley.m_HeroRange;
    for (int i = 0; i < volley.m_BulletCount; ++i) {
        const float dropDelay = Random::Range(0.0f, volley.m_DropDelay);
        const Vec3 point = volley.Scattered(aim);
        // Only x and z come from the scattered point. The height is absolute, so with an m_Height
        // of 10 an arrow scattered to (2, 0, 5) starts at (2, 10, 5) and flies straight down.
        Fire(-Engine::Axis::Up, {point.x, volley.m_Height, point.z}, shot, dropDelay);
    }
}

// Does not look for repeated hits; the Archer has already filtered them by her list.
void ArcherCtrl::OnArrowShowerHit(BaseCharacter& enemy) {
    if (const auto skill = FindSkill<ArrowShowerInfo>(SkillID::Arrow_Shower))
        StrikeWithSkill(enemy, {ShowerPush, skill.DamageRate(), AttackedEffT::SLD});
}

void ArcherCtrl::OnExitShotHit(BaseCharacter& enemy) {
    if (const auto skill = FindSkill<ExitShotInfo>(SkillID::Exit_Shot))
        StrikeWithSkill(enemy, {BlastPush, skill.DamageRate(), AttackedEffT::SLD, DmgAttT::PS, 0, DebuffTime});
}

} // namespace Quoril
