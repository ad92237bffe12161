// What a kill brings: its share of the stage's gold and experience, a new level, and loot.
#include "scenes/BattleManager.h"

#include "actors/characters/BaseHero.h"
#include "actors/effects/FxManager.h"
#include "actors/pools/ObjectManager.h"
#include "actors/sound/SoundManager.h"
#include "core/CommonHelper.h"
#include "core/SPlayerPrefs.h"
#include "core/defines/EffDefine.h"
#include "core/defines/SoundDefine.h"
#include "core/logging/DebugLog.h"
#include "core/profile/PlayerDataManager.h"
#include "core/util/Numbers.h"
#include "data/FileManager.h"
#include "data/sets/MonsterSets.h"
#include "data/sets/TuningSets.h"
#include "engine/base/Random.h"
#include "hud/UIHelper.h"
#include "lobby/items/Inventory.h"
#include "lobby/items/PossibleItems.h"
#include "scenes/StageManager.h"

#include <cmath>
#include <limits>

namespace Quoril {
namespace {

/// A part of the stage's rewards, in percent.
struct Share {
    float gold = 0, exp = 0;

    void operator+=(Share other) { gold += other.gold, exp += other.exp; }
};

// DivideRewards walks this order, so it decides who inherits a missing grade's share: without
// NORMAL monsters it goes to ELITE, and without those to BOSS.
constexpr std::array Grades{MonGrade::NORMAL, MonGrade::ELITE, MonGrade::BOSS, MonGrade::OBJECT};

// A missing tuning row counts as 0 percent.
float Percent(std::string_view code) {
    const Global_refStruct* row = Global_refStructDataSet::Instance().GetKey(code);
    return row ? row->Max : 0;
}

Share ShareOf(MonGrade grade) {
    switch (grade) {
    case MonGrade::NORMAL: return {Percent("GRNMIS"), Percent("ERNMIS")};
    case MonGrade::ELITE: return {Percent("GREMIS"), Percent("EREMIS")};
    case MonGrade::BOSS: return {Percent("GRBMIS"), Percent("ERBMIS")};
    default: return {};
    }
}

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
}

bool IsHeroAlive() { return ObjectManager::m_MyHeroScript && !ObjectManager::m_MyHeroScript->IsDead(); }

bool IsOpenWorld() { return PlayerDataManager::m_GameModeT == GameModeType::OPEN_WORLD; }

std::span<const int> StageLootIds(MonGrade grade) {
    const LevelsStruct* row = FileManager::FindStageDataFromId(PlayerDataManager::GetStageID());
    if (!row)
        return {};
    return grade == MonGrade::BOSS ? row->BossLootIds : row->LootIds;
}

// The id doubles as the index into the monster's chance table, and an id outside the table has no
// chance. The test for exactly 1 makes a certain drop independent of the roll.
bool Drops(std::span<const float> chances, int lootId) {
    const float chance = lootId >= 0 && lootId < std::ssize(chances) ? chances[lootId] : 0;
    return Engine::Random::Value() < chance || chance == 1;
}

} // namespace

void BattleManager::DivideRewards() {
    // The shares of the grades that the stage lacks all go to the first that it has.
    Share carry;
    for (MonGrade grade : Grades)
        if (StageManager::GetMonNum(grade) == 0)
            carry += ShareOf(grade);

    // Grades without monsters are skipped below, so without this they would keep the last battle's
    // rewards.
    m_RewardGold = {};
    m_RewardExp = {};
    for (MonGrade grade : Grades) {
        const int count = m_RemainMonNum[Index(grade)] = StageManager::GetMonNum(grade);
        if (count <= 0)
            continue;
        // The exchange empties the carry, so later grades get just their own share.
        Share share = std::exchange(carry, {});
        share += ShareOf(grade);
        // Shares are in percent, taken to a hundredth.
        constexpr long long Whole = 100 * 100;
        // With 1000 gold, a share of 50 percent and 3 monsters this is 5000 * 1000 / 30000, or 166
        // 2/3 coins each. Experience is cut to 166 instead; the 2 points lost stay in m_RemainExp
        // for the last boss.
        m_RewardGold[Index(grade)] = Fraction::Of(std::llround(share.gold * 100) * m_RemainGold, Whole * count);
        m_RewardExp[Index(grade)] = static_cast<int>(std::llround(share.exp * 100) * m_RemainExp / (Whole * count));
    }
}

void BattleManager::GetAndApplyRewardbyKill(MonGrade grade, float& gold, int& exp) {
    gold = 0;
    exp = 0;
    const bool endsWithBoss = PlayerDataManager::m_GameModeT != GameModeType::Infinity_Tower;
    // This is a reference, so the decrement below shows in the second test of `bosses`.
    const int& bosses = m_RemainMonNum[Index(MonGrade::BOSS)];
    if (grade == MonGrade::None || grade == MonGrade::OBJECT || (endsWithBoss && bosses == 0))
        return;
    if (m_RemainMonNum[Index(grade)] < 1)
        return DebugLog::LogError("Error: Kill Mon Over");

    --m_RemainMonNum[Index(grade)];
    Rank_AddTime(grade);
    // The first test has already turned away a count of 0, so it can only be 0 here if this very
    // kill was the last boss.
    if (endsWithBoss && bosses == 0) {
        gold = static_cast<float>(PayTheRest(exp));
    } else {
        // The experience must be set before the call, because Pay takes it off the stage and
        // clears it if the hero is dead.
        exp = m_RewardExp[Index(grade)];
        gold = static_cast<float>(Pay(m_RewardGold[Index(grade)], exp));
    }
    // Experience above 0 also means that the hero exists, since both ways of paying clear it
    // otherwise.
    if (exp > 0) {
        FxManager::PlayNumber(Effect::Exp, ObjectManager::m_MyHeroScript->Position() + Engine::Axis::Up, exp);
        CheckLevelUp(GetAcumExp());
    }
    if (m_bSettled && (gold > 0 || exp > 0))
        Bank(static_cast<int>(gold), exp);
}

// This reward comes out of the same remainder as the kills' shares, so in a stage it lowers what
// the last boss pays.
void BattleManager::ApplyRewardByKill(float gold, int exp) {
    const int coins = Pay(Fraction::Near(gold), exp);
    if (exp > 0)
        CheckLevelUp(GetAcumExp());
    if (IsOpenWorld() || m_bSettled)
        Bank(coins, exp);
}

// Fractions add up until they make a coin. Three kills at 166 2/3 pay 166, 167 and 167, which is
// exactly 500, and leave nothing carried.
int BattleManager::Pay(Fraction gold, int& exp) {
    m_BackupGold = m_BackupGold + gold.Rest();
    long long coins = gold.Whole() + m_BackupGold.Whole();
    m_BackupGold = m_BackupGold.Rest();

    // The stage is charged before the hero is looked at, so what a dead hero misses is lost and
    // does not pass to the last boss.
    m_RemainGold -= coins;
    m_RemainExp -= exp;
    if (!IsHeroAlive()) {
        coins = 0;
        exp = 0;
    }
    m_GainGoldInBattle = ClampToInt(m_GainGoldInBattle + coins);
    m_GainExpInBattle += exp;
    return ClampToInt(coins);
}

int BattleManager::PayTheRest(int& exp) {
    int coins = 0;
    exp = 0;
    if (IsHeroAlive()) {
        // Rich treasure boxes may have overdrawn the stage, but the boss takes nothing back.
        coins = ClampToInt(std::max(m_RemainGold, 0LL));
        exp = std::max(m_RemainExp, 0);
        m_GainGoldInBattle = ClampToInt(0LL + m_GainGoldInBattle + coins);
        m_GainExpInBattle += exp;
    }
    // These are cleared even if the hero is dead. The carried fraction was never taken off
    // m_RemainGold, so keeping it would pay it twice.
    m_RemainGold = 0;
    m_BackupGold = {};
    m_RemainExp = 0;
    return coins;
}

// Pay or PayTheRest has already counted the reward among the battle's gains. Raising the banked
// amounts along with the profile marks it as held there, so that it is not counted as still owed.
void BattleManager::Bank(int gold, int exp) {
    m_BankedGold += gold;
    m_BankedExp += exp;
    std::uint64_t& total = PlayerDataManager::ActiveHero().m_Exp;
    // A negative amount is cut to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number.
    total = SaturatingAdd(total, static_cast<std::uint64_t>(std::max(exp, 0)));
    PlayerDataManager::AddGold(gold);
    PlayerDataManager::SaveHeroes();
}

void BattleManager::CheckLevelUp(std::uint64_t acumExp) {
    if (!CommonHelper::HeroLevelUpCheck(m_HeroLvInBattle, acumExp))
        return;
    // Without a hero no level is recorded, but the sound, the cooldown reset and the save still
    // follow.
    if (BaseHero* hero = ObjectManager::m_MyHeroScript) {
        hero->SetLevel(m_HeroLvInBattle);
        FxManager::PlayEff(Effect::LevelUp, hero->Position(), hero->GetDirection());
        SPlayerPrefs::SetInt(LevelKey(PlayerDataManager::m_ActiveJobT), m_HeroLvInBattle);
        RecordLevel(m_HeroLvInBattle);
        // Listeners are told after RecordLevel, so they find the new level already in the records.
        LeveledUp.Raise();
    }
    SoundManager::PlaySnd(Sound::LevelUp);
    UIHelper::ResetCoolTime();
    PlayerDataManager::SaveHeroes();
}

void BattleManager::RecordLevel(int level) {
    PlayerDataManager::ActiveHero().m_Lv = level;
    if (GamePlayerInfo* player = PlayerDataManager::GetGamePlayerInfoByAccountID(PlayerDataManager::m_AccountID))
        player->m_Lv = level;
    PlayerDataManager::UnlockSkill();
}

std::vector<const BaseItemData*> BattleManager::GetLootByKill(int monsterId, MonGrade monGrade,
                                                              const std::optional<std::vector<int>>& spawnLootIds) {
    std::vector<const BaseItemData*> droppedLoot;
    const Mob_lis_tblstruct* monster = Mob_lis_tblstructDataSet::Instance().Get(monsterId);
    if (!monster)
        return droppedLoot;

    // An empty list is not the same as none: it drops nothing, while a missing one falls back to
    // the stage's ids. An id listed twice is rolled twice.
    for (const int id : spawnLootIds ? *spawnLootIds : StageLootIds(monGrade)) {
        const BaseItemData* item = Drops(monster->LOOT_CHANCE, id) ? PossibleItems::Get(id) : nullptr;
        if (!item)
            continue;
        droppedLoot.push_back(item);
        Inventory::Instance().AddItem(item, 1);
        auto entry = std::ranges::find(m_CurrentStageLoot, item, &LootList::value_type::first);
        // A new item starts at 0 and the increment below makes it 1, so first and repeated drops
        // share one path. The iterator is taken anew because emplace may move the list's storage.
        if (entry == m_CurrentStageLoot.end())
            entry = m_CurrentStageLoot.emplace(entry, item, 0);
        ++entry->second;
    }
    // In a stage battle that is still open the loot stays unsaved, so that Forfeit can take it
    // back.
    if ((IsOpenWorld() || m_bSettled) && !droppedLoot.empty())
        Inventory::Instance().Save();
    return droppedLoot;
}

} // namespace Quoril
