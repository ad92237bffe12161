/// What is fixed about the heroes: templates, the basic combo of each job, hit reactions and animation names.
#pragma once

#include "core/EnumDefine.h"
#include "core/defines/BulletDefine.h"
#include "core/defines/SoundDefine.h"

namespace Quoril::HeroDefine {

/// Indexed by JobType.
template <class T>
using PerJob = std::array<T, Index(JobType::MAX)>;

/// Indexed by the attack index: the blows of the combo, then the dash attack.
template <class T>
using PerBlow = std::array<T, 5>;
inline constexpr int DashAttackIndex = 4;

/// A stroke of at least this many pixels, made within this time, is a rush.
inline constexpr float m_RushCheckDistance = 150;
inline constexpr float m_RushCheckTimeMax = 0.5f;
/// The share of its hit points that a hero must have lost before the AI casts a skill.
inline constexpr float m_AutoSkillSensitive = 0;
inline constexpr float m_CriticalStiffAttackRange = 5;
inline constexpr int m_HeroPoolSize = 1;
inline constexpr int m_HeroReallocSize = 1;
inline constexpr int m_HeroDefaultTeamId = 0;
inline constexpr int m_FriendHeroBattleId = 1;
inline constexpr int m_TutorialHeroLv = 30;
inline constexpr float m_StunSlideTimeMax = 0.3f;
inline constexpr float m_DashAttackForce = 3;
inline constexpr float m_DashAttackMinDistance = 2;
inline constexpr float m_DashAttackMotionRate = 1;
inline constexpr float m_DashAttackRadius = 1.25f;
inline constexpr AttackedEffT m_DashAttackAttackedEffType = AttackedEffT::SLD;
inline constexpr float m_EnemySearchRadius = 8;
/// How long a revived hero cannot be hurt.
inline constexpr float m_IronTimeMax = 3;

inline constexpr PerJob<std::string_view> m_HeroSrcPaths{"Heros/Hero_Warrior", "Heros/Hero_Archer", "Heros/Hero_Wizard",
                                                         "Heros/Hero_Assassin"};
inline constexpr PerJob<std::string_view> m_HeroCtrlSrcPaths{"Heros/Ctrl/HeroCtrl_Warrior",
                                                             "Heros/Ctrl/HeroCtrl_Archer", "Heros/Ctrl/HeroCtrl_Wizard",
                                                             "Heros/Ctrl/HeroCtrl_Assassin"};

/// The attack index of the combo's last blow.
inline constexpr PerJob<int> m_AttackIdxMaxs{3, 3, 2, 2};
/// How long a reaction lasts when the hit names no time of its own.
inline constexpr PerJob<float> m_StiffTimes{0.2f, 0.5f, 0.5f, 0.5f};
inline constexpr PerJob<float> m_SlideTimes{0.2f, 0.5f, 0.5f, 0.5f};
inline constexpr PerJob<float> m_DownTimes{0.3f, 0.5f, 0.5f, 0.5f};
inline constexpr PerJob<int> m_RushSndIds{Sound::Rush, Sound::Rush, Sound::Rush, Sound::Rush};
inline constexpr PerJob<int> m_RushVocIds{Sound::VoiceWarriorCombo3, Sound::VoiceArcherCombo1, Sound::VoiceWizardRush1,
                                          Sound::VoiceWizardRush1};

/// The first two of a row are also what the hero cries when hit.
inline constexpr PerJob<PerBlow<int>> m_AttackVocIds{{
    {Sound::None, Sound::VoiceWarriorCombo1, Sound::None, Sound::VoiceWarriorCombo2, Sound::VoiceWarriorCombo3},
    {Sound::None, Sound::None, Sound::VoiceArcherCombo1, Sound::None, Sound::VoiceArcherCombo2},
    {Sound::VoiceWizardCombo2, Sound::None, Sound::VoiceWizardCombo1, Sound::None, Sound::None},
    {Sound::VoiceWizardCombo2, Sound::None, Sound::VoiceWizardCombo1, Sound::None, Sound::None},
}};
/// The Assassin has no row.
inline constexpr std::array<PerBlow<int>, 3> m_AttackSndIds{{
    {Sound::Combo1, Sound::Combo2, Sound::Combo1, Sound::Combo2, Sound::Combo3},
    {Sound::GoblinArcherAttack, Sound::GoblinArcherAttack, Sound::GoblinArcherAttack, Sound::GoblinArcherAttack,
     Sound::Combo3},
    {Sound::Combo1, Sound::Combo1, Sound::Combo2, Sound::None, Sound::None},
}};
/// The radius of the weapon's hit sphere.
inline constexpr PerJob<PerBlow<float>> m_AttackRadius{{
    {1, 1, 1.5f, 1.5f, 1.3f},
    {1, 1, 1.5f, 1.5f, 1.3f},
    {1, 1, 1.5f, 1.5f, 1.3f},
    {1, 1.5f, 1, 1.5f, 1.3f},
}};
/// The speed of the lunge that goes with a blow.
inline constexpr PerJob<PerBlow<float>> m_AttackMoveSpeeds{{
    {3, 3, 3, 3, 10},
    {3, 3, 3, 3, 10},
    {3, 3, 3, 3, 10},
    {3, 3, 3, 3, 10},
}};
/// The knock-back of a melee hit.
inline constexpr PerJob<PerBlow<float>> m_AttackForces{{
    {7, 7, 10, 20, 5},
    {7, 7, 10, 20, 5},
    {7, 7, 10, 20, 5},
    {3, 3, 5, 20, 5},
}};
/// Only the Warrior has a row.
inline constexpr std::array<PerBlow<AttackedEffT>, 1> m_AttackedEffTypes{{
    {AttackedEffT::SLD, AttackedEffT::SLD, AttackedEffT::DWN, AttackedEffT::DWN, AttackedEffT::DWN},
}};
/// The Assassin has no row.
inline constexpr std::array<PerBlow<int>, 3> m_AttackBulletIds{{
    {Bullet::HeroArrow, Bullet::HeroArrow, Bullet::HeroArrow, Bullet::HeroArrow, Bullet::Arrow},
    {Bullet::HeroArrow, Bullet::HeroArrow, Bullet::HeroArrow, Bullet::HeroArrow, Bullet::Stone},
    {Bullet::WizardBolt, Bullet::WizardBolt, Bullet::WizardBolt, Bullet::WizardBolt, Bullet::None},
}};
/// One row for all jobs, without the dash attack.
inline constexpr std::array<std::array<float, 4>, 1> m_AttackAnimPlaySpeeds{{{1.6f, 1.6f, 1.3f, 1.3f}}};

/// One of each row is chosen at random.
inline constexpr PerJob<std::array<int, 2>> m_DieVocIds{{
    {Sound::VoiceWarriorDie1, Sound::VoiceWarriorDie2},
    {Sound::VoiceArcherDie1, Sound::VoiceArcherDie2},
    {Sound::VoiceWizardDie1, Sound::VoiceWizardDie2},
    {Sound::VoiceWizardDie1, Sound::VoiceWizardDie2},
}};
inline constexpr PerJob<std::array<int, 3>> m_WinVocIds{{
    {Sound::VoiceSelectWarrior3, Sound::VoiceSelectWarrior4, Sound::VoiceSelectWarrior5},
    {Sound::VoiceSelectArcher2, Sound::VoiceSelectArcher4, Sound::VoiceArcherSkill6},
    {Sound::VoiceSelectWizard3, Sound::VoiceSelectWizard5, Sound::VoiceWizardSkill2},
    {Sound::VoiceSelectWizard3, Sound::VoiceSelectWizard5, Sound::VoiceWizardSkill2},
}};

inline constexpr std::string_view m_IdleAniName = "Idle";
inline constexpr std::string_view m_AttackedAniName = "Hurt";
inline constexpr std::string_view m_MoveAniName = "Run";
inline constexpr std::string_view m_WakeAniName = "Wake";
inline constexpr std::string_view m_DownAniName = "Hurt-f";
inline constexpr std::string_view m_RushAniName = "Rush";
inline constexpr std::string_view m_DieAniName = "Death";
inline constexpr std::string_view m_DashAttackAniName = "RushAttack";
inline constexpr std::string_view m_WinAniName = "Win";
inline constexpr std::string_view m_WhirlWindAniName = "Skill1";
inline constexpr std::string_view m_PowerSlashAniName = "Skill4";
inline constexpr std::string_view m_MultiShotAniName = "DoSkill1";
inline constexpr std::string_view m_ExitShotAniName = "DoSkill2";
inline constexpr std::string_view m_ArrowShowerAniName = "DoSkill3";
inline constexpr std::string_view m_LeopardTechAniName = "DoSkill4";
inline constexpr std::string_view m_IceWallAniName = "DoSkill1";
inline constexpr std::string_view m_ThunderBoltAniName = "DoSkill2";
inline constexpr std::string_view m_SpiritBombAniName = "DoSkill3";
inline constexpr std::string_view m_MeteoritesRainAniName = "DoSkill4";
inline constexpr std::array<std::string_view, 6> m_ShadowDanceAniName{"Skill3_1", "Skill3_2", "Skill3_3",
                                                                      "Skill3_4", "Skill3_5", "Skill3_6"};

} // namespace Quoril::HeroDefine
