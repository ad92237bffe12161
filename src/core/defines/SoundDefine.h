/// The game's sounds: their ids, which content and calls carry as plain numbers, and the clip behind each.
#pragma once

#include <array>
#include <string_view>

namespace Quoril {

namespace Sound {

// clang-format off
enum Id : int {
    // Not an index: the arrays in SoundDefine start at 0, so test for this value before looking up
    // a clip. The hero tables use it for a blow without a sound.
    None = -1,
    // 0 is a real sound, so a check for zero or for truth would drop Combo1 and let None through.
    Combo1 = 0, Combo2, Combo3, VoiceWarriorCombo1, VoiceWarriorCombo2,
    // Each row of five restates its first number. A name inserted mid-row leaves the later rows
    // alone, but the row then runs into the next one without a compile error: a sixth name in this
    // row would be 10, the same as Rush.
    VoiceWarriorCombo3 = 5, SkillShockwave, VoiceWarriorSkill1, SkillPowerSlash, VoiceWarriorSkill2,
    Rush = 10, AxeHit1, AxeHit2, AxeHit3, VoiceWarriorAttacked1,
    RunLeft = 15, RunRight, VoiceWarriorDie1, MonDie, VoiceGoblinArcherDie,
    VanisherAttackHit = 20, AttackedFire, HeadhunterAttackHit, HeadhunterDie, DarkKnightDie,
    // GoblinArcherAttack is 28 and also serves as the sound of the Archer's four combo blows in
    // HeroDefine.
    DarkKnightSwing = 25, GetCoin, VoiceDarkKnightAttack, GoblinArcherAttack, MusicBattle1,
    DoorOpen1 = 30, SkillFatalCircle, VoiceWarriorSkillFatalCircle, OpenWindow, ButtonClick,
    GameStart = 35, MusicLobby, MusicWin, MonSpawn, VoiceWarriorSkill4,
    VoiceWarriorSkill5 = 40, SkillWhirlWind, SkillCryOfWarrior, VoiceWarriorSkill6, VoiceArcherAttacked1,
    VoiceArcherCombo1 = 45, ArrowHit1, VoiceArcherSkill1, VoiceArcherSkill2, VoiceArcherSkill3,
    VoiceArcherSkill4 = 50, SkillPhoenixBomb, VoiceArcherDie1, VoiceMonDie1, VoiceArcherSkill5,
    MusicBoss = 55, VoiceHeadhunterDie1, VoiceSelectWarrior1, VoiceSelectArcher1, MusicBattle2,
    Rebirth = 60, MusicTitle, VoiceSelectWizard1, ItemEquip, LevelUp,
    ItemUnequip = 65, ItemStrength, ItemStrengthSuccess, ItemStrengthFail, AttackedIce,
    AttackedThunder = 70, VoiceMonShout1, VoiceMonShout2, DoorOpen2, VoiceWizardCombo1,
    VoiceWizardCombo2 = 75, VoiceWizardAttacked1, VoiceWizardDie1, VoiceWizardSkill1, VoiceWizardSkill2,
    VoiceWizardSkill3 = 80, VoiceWizardSkill4, VoiceWizardSkill5, VoiceWizardSkill6, VoiceWizardSkill7,
    DebuffCurse = 85, MusicBattle3, VoiceWarriorSkillPower, VoiceWarriorSkillSlash, VoiceWarriorSkillShockwave,
    VoiceWarriorAttacked2 = 90, VoiceWarriorDie2, VoiceWarriorSkillFreeze, VoiceArcherCombo2, VoiceArcherSkillMultiShot,
    // The row runs on into the indented line, which ends at 99 with SkillMedusaBomb.
    VoiceArcherSkillExitShot = 95, VoiceArcherSkillLeopardTech, VoiceArcherSkill6,
        VoiceArcherSkillFlameShot, SkillMedusaBomb,
    // VoiceWizardRush1 is 102. The Assassin shares it with the Wizard as a rush cry.
    VoiceArcherAttacked2 = 100, VoiceArcherDie2, VoiceWizardRush1,
        VoiceWizardSkillEnergyBall, VoiceWizardSkillPoisonBall,
    VoiceWizardSkillMeteo = 105, VoiceWizardSkillThunderStorm, VoiceWizardSkillBlizzard,
        VoiceWizardSkill8, VoiceWizardAttacked2,
    VoiceWizardDie2 = 110, VoiceSelectWarrior2, VoiceSelectWarrior3, VoiceSelectArcher2, VoiceSelectArcher3,
    VoiceSelectWizard2 = 115, VoiceSelectWizard3, Alarm2, VoiceIntro1, VoiceIntro2,
    VoiceIntro3 = 120, VoiceIntro4, VoiceIntro5, VoiceIntro6, VoiceIntro7,
    VoiceIntro8 = 125, VoiceIntro9, VoiceHalvexa, VoiceWarriorDashAttack, Alarm1,
    VoiceInviteParty = 130, VoiceInviteRaid, VoiceLearnMove, VoiceLearnRush, VoiceLearnNavi,
    VoiceLearnAttack = 135, VoiceLearnSkill, VoiceLearnSkillTip, VoiceSelectArcher4, VoiceSelectArcher5,
    VoiceSelectWarrior4 = 140, VoiceSelectWarrior5, VoiceSelectWizard4, VoiceSelectWizard5, SkillFatalCircleAttack,
    VoiceHeadhunterDie2 = 145, VoiceHeadhunterDie3, ArrowHit2, CloseWindow, MusicBattle4,
    // m_SndBundleData ends in this row, at VoiceAssassinSkill1 with 151. From VoiceAssassinSkill2
    // on, an id must not index it, though it still indexes m_SndSrcPaths.
    SwordHit = 150, VoiceAssassinSkill1, VoiceAssassinSkill2, VoiceAssassinSkill3, VoiceAssassinSkill4,
    VoiceAssassinSkillMillionStab = 155, VoiceAssassinSkillHelmBreaker, VoiceAssassinSkillSwordStinger,
        VoiceAssassinSkillSwordDive, MusicTown1,
    MusicTown2 = 160, Trade, BlacksmithCharge, Reward, Roulette,
    // Must stay last: it comes out as 165, one past Roulette, and sizes m_SndSrcPaths. A new sound
    // goes before it and needs its clip path at the same position.
    Count
};
// clang-format on

} // namespace Sound

namespace SoundDefine {

/// By sound id.
extern const std::array<std::string_view, Sound::Count> m_SndSrcPaths;

/// The only music that does not loop.
inline constexpr int m_WinBgMId = Sound::MusicWin;

/// By sound id: whether the clip belongs to the sound bundle. The later ids have no flag.
extern const std::array<bool, 152> m_SndBundleData;

} // namespace SoundDefine

} // namespace Quoril
