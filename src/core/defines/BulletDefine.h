/// The projectiles: their ids and templates.
#pragma once

#include <array>
#include <string_view>

namespace Quoril {

namespace Bullet {

enum Id : int {
    None = -1,
    Arrow,
    Stone,
    EliteArrow,
    HeroArrow,
    PowerArrow,
    ArrowShower,
    WizardBolt,
    SpiritBomb,
    Meteorite,
    Punch,
    PlantSpit,
    Count
};

} // namespace Bullet

namespace BulletDefine {

/// By bullet id.
inline constexpr std::array<std::string_view, Bullet::Count> m_BulletSrcPaths{
    "Bullets/PF_Bullet_ArcherBasic",  "Bullets/PF_Bullet_Stone",        "Bullets/PF_Bullet_ArcherElite",
    "Bullets/PF_Hero02_ArcherBasic",  "Bullets/PF_Bullet_ArcherPower",  "Bullets/PF_Bullet_ArrowShower",
    "Bullets/pf_Bullet_WizardAttack", "Bullets/pf_Bullet_WizardSkill1", "Bullets/pf_Bullet_WizardSkill4",
    "Bullets/PF_Bullet_Punch",        "Bullets/PF_Bullet_Shirenhua"};
inline constexpr std::array<std::string_view, 1> m_BulletCtrlSrcPaths{"Bullets/Ctrl/PF_BulletCtrl"};
/// The first size of every bullet pool and of the controllers' pool.
inline constexpr int m_BulletPoolSize = 10;

} // namespace BulletDefine

} // namespace Quoril
