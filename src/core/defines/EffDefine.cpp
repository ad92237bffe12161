/*
 * Keeps one table with the template path and pool size of every shared effect, and derives from it
 * the arrays that are indexed by effect id. ById spreads a column of the table into such an array
 * at compile time, while FindEffId searches the table itself by path.
 */
#include "core/defines/EffDefine.h"

#include <algorithm>
#include <string>

namespace Quoril::EffDefine {
namespace {

struct Entry {
    Effect::Id id;
    std::string_view path;
    int poolSize;
};

// The rows may stand in any order, since ById places them by id, but each id must appear exactly
// once. Two ids may share a template: GoldOver and GoldOver2 name the same path and keep pool
// sizes of 10 and 5.
constexpr Entry Entries[]{
    {Effect::MonsterHurt, "effectPrefab/effect_hurt_wildpig", 10},
    {Effect::MonsterDie, "effectPrefab/effect_die", 10},
    {Effect::MonsterBirth, "effectPrefab/effect_birth", 10},
    {Effect::CoinDrop, "Effs/PF_Eff_CoinDrop", 10},
    {Effect::GoldOver, "effectPrefab/public_effect/eff_Gold_Over", 10},
    {Effect::SmallGold, "effectPrefab/public_effect/eff_small_gold", 10},
    {Effect::QteBoss1, "effectPrefab/eff_QTE_Boss/QTE_Boss02_01", 1},
    {Effect::QteBoss2, "effectPrefab/eff_QTE_Boss/QTE_Boss02_02", 1},
    {Effect::QteBoss3, "effectPrefab/eff_QTE_Boss/QTE_Boss02_03", 1},
    {Effect::QteBoss4, "effectPrefab/eff_QTE_Boss/QTE_Boss02_04", 1},
    {Effect::QteBoss5, "effectPrefab/eff_QTE_Boss/QTE_Boss02_05", 1},
    {Effect::QteBoss6, "effectPrefab/eff_QTE_Boss/QTE_Boss02_06", 1},
    {Effect::QteBoss7, "effectPrefab/eff_QTE_Boss/QTE_Boss02_07", 1},
    {Effect::QteBoss8, "effectPrefab/eff_QTE_Boss/QTE_Boss02_08", 1},
    {Effect::DamageNumber, "Effs/PF_Eff_MonDamageNum", 10},
    {Effect::DropStone, "Effs/PF_Eff_DropStone", 5},
    {Effect::LevelUp, "effectPrefab/public_effect/eff_levelUp", 1},
    {Effect::DropZone, "Effs/PF_Eff_DropZone", 5},
    {Effect::GoldNumber, "Effs/PF_Eff_GoldNum", 10},
    {Effect::HeroHit1, "effectPrefab/effect_hurt_hero_0_0001", 5},
    {Effect::HeroHit2, "effectPrefab/effect_hurt_hero_0_0002", 5},
    {Effect::Exp, "Effs/PF_Eff_Exp", 2},
    {Effect::SandBossSkill1, "effectPrefab/eff_boss05/eff_boss_skill1", 2},
    {Effect::SandBossSkill2, "effectPrefab/eff_boss05/eff_boss_skill2", 6},
    {Effect::AttackedPoison, "Effs/PF_Eff_AttackedPoison", 5},
    {Effect::PoisonNumber, "Effs/PF_Eff_MonDamageNum_Poision", 10},
    {Effect::AttackedFire, "Effs/PF_Eff_AttackedFire", 2},
    {Effect::FireNumber, "Effs/PF_Eff_MonDamageNum_Fire", 10},
    {Effect::CriticalNumber, "Effs/PF_Eff_MonDamageNum_Critical", 10},
    {Effect::DodgeText, "Effs/PF_Eff_MonDamageNum_Dodge", 10},
    {Effect::FloorSpikes, "effectPrefab/public_effect/eff_changjing_dici", 30},
    {Effect::GoldOver2, "effectPrefab/public_effect/eff_Gold_Over", 5},
    {Effect::AssassinSkill1, "effectprefab/hero_04/eff_hero04_skill01", 1},
    {Effect::AssassinSkill2, "effectprefab/hero_04/eff_hero04_skill02", 1},
    {Effect::AssassinSkill4, "effectprefab/hero_04/eff_hero04_skill04_01", 1},
    {Effect::BuffHalo, "effectPrefab/public_effect/eff_buff_Halo", 5},
    {Effect::Frozen, "effectPrefab/public_effect/eff_buff_ice_02", 5},
    {Effect::BlueGemDrop, "Effs/PF_Eff_BlueGemDrop", 10},
    {Effect::GreenGemDrop, "Effs/PF_Eff_GreenGemDrop", 10},
    {Effect::OrangeGemDrop, "Effs/PF_Eff_OrangeGemDrop", 10},
    {Effect::PinkGemDrop, "Effs/PF_Eff_PinkGemDrop", 10},
    {Effect::YellowGemDrop, "Effs/PF_Eff_YellowGemDrop", 10},
    {Effect::RedGemDrop, "Effs/PF_Eff_RedGemDrop", 10},
    {Effect::BlueReceiptDrop, "Effs/PF_Eff_BlueReceiptDrop", 10},
    {Effect::GreenReceiptDrop, "Effs/PF_Eff_GreenReceiptDrop", 10},
    {Effect::OrangeReceiptDrop, "Effs/PF_Eff_OrangeReceiptDrop", 10},
    {Effect::PinkReceiptDrop, "Effs/PF_Eff_PinkReceiptDrop", 10},
    {Effect::YellowReceiptDrop, "Effs/PF_Eff_YellowReceiptDrop", 10},
    {Effect::RedReceiptDrop, "Effs/PF_Eff_RedReceiptDrop", 10},
};
// Catches an id that was added without a row. It compares only the counts: a row with a repeated
// id in place of another would pass, and leave the other with an empty path and a pool size of 0.
static_assert(std::size(Entries) == Effect::Count);

// The member pointer picks the column, and its type becomes the element type: path gives string
// views, poolSize gives ints.
template <class T>
constexpr std::array<T, Effect::Count> ById(T Entry::*column) {
    std::array<T, Effect::Count> values{};
    for (const Entry& entry : Entries)
        values[entry.id] = entry.*column;
    return values;
}

} // namespace

// A constexpr variable at namespace scope would be private to this file, but the extern
// declaration in the header comes first and gives it external linkage.
constexpr std::array<std::string_view, Effect::Count> m_EffSrcPaths = ById(&Entry::path);
constexpr std::array<int, Effect::Count> m_EffPoolSizes = ById(&Entry::poolSize);

int FindEffId(std::string_view name) {
    // Only effects under "Effs/" can be found, and the case must match. "PF_Eff_Exp" gives
    // Effect::Exp, while a name from effectPrefab gives Effect::None, which is -1 and must not be
    // used as an index.
    const auto found = std::ranges::find(Entries, "Effs/" + std::string(name), &Entry::path);
    return found == std::end(Entries) ? Effect::None : found->id;
}

} // namespace Quoril::EffDefine
