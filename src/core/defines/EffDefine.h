/// The effects that all battles share: their ids, templates and pool sizes.
#pragma once

#include <array>
#include <string_view>

namespace Quoril {

namespace Effect {

// clang-format off
enum Id : int {
    None = -1,
    MonsterHurt = 0, MonsterDie, MonsterBirth, CoinDrop, GoldOver,
    SmallGold = 5, QteBoss1, QteBoss2, QteBoss3, QteBoss4,
    QteBoss5 = 10, QteBoss6, QteBoss7, QteBoss8, DamageNumber,
    DropStone = 15, LevelUp, DropZone, GoldNumber, HeroHit1,
    HeroHit2 = 20, Exp, SandBossSkill1, SandBossSkill2, AttackedPoison,
    PoisonNumber = 25, AttackedFire, FireNumber, CriticalNumber, DodgeText,
    FloorSpikes = 30, GoldOver2, AssassinSkill1, AssassinSkill2, AssassinSkill4,
    BuffHalo = 35, Frozen, BlueGemDrop, GreenGemDrop, OrangeGemDrop,
    PinkGemDrop = 40, YellowGemDrop, RedGemDrop, BlueReceiptDrop, GreenReceiptDrop,
    OrangeReceiptDrop = 45, PinkReceiptDrop, YellowReceiptDrop, RedReceiptDrop,
    Count
};
// clang-format on

} // namespace Effect

namespace EffDefine {

/// By effect id.
extern const std::array<std::string_view, Effect::Count> m_EffSrcPaths;
/// By effect id. These pools never grow: when one runs dry, its oldest effect is taken back.
extern const std::array<int, Effect::Count> m_EffPoolSizes;

/// The id of the effect "Effs/<name>", or Effect::None.
int FindEffId(std::string_view name);

} // namespace EffDefine

} // namespace Quoril
