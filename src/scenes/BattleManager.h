/// The books of one battle: what its kills pay, the levels and the loot that they bring, its clocks and its rank.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"
#include "core/util/Fraction.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Quoril {

class BaseItemData;

class BattleManager {
public:
    /// Each item with its count, in the order of its first drop.
    using LootList = std::vector<std::pair<const BaseItemData*, int>>;

    /// Divides the stage's gold and experience among the monsters of the loaded stage.
    static void InitBattleInfo(StageDifT stageDifT, int chapter, int stage);
    static void InitOpenWorldBattleInfo() { ResetBattle(); }
    static void Update(float delta);

    // Kills

    /// Pays a monster's share of the stage; the last boss pays whatever is left.
    static void GetAndApplyRewardbyKill(MonGrade grade, float& gold, int& exp);
    /// Pays a fixed reward. In the open world it reaches the save at once.
    static void ApplyRewardByKill(float gold, int exp);
    /// Rolls a kill's drops and puts them into the inventory. Without `spawnLootIds` the stage's ids count.
    static std::vector<const BaseItemData*> GetLootByKill(int monsterId, MonGrade monGrade,
                                                          const std::optional<std::vector<int>>& spawnLootIds);
    /// Gains at most one level.
    static void CheckLevelUp(std::uint64_t acumExp);
    /// The boss has appeared; the monsters grow stronger if the fight drags on.
    static void MonsterUpTimeStart() { m_MUAppearBoss = true; }
    static void Rank_AddTime(MonGrade grade);

    static inline Engine::Event<> LeveledUp;

    // The end of the battle

    static StageRankT CalcRank();
    /// Works out the level and the job of the result.
    static void SetHeroAndPartsExpForLocalTest();
    /// The same, and the gold and the experience that the profile will hold after this battle.
    static void CalcResultTotals();
    /// Writes the result into the profile and saves. From then on the battle is settled.
    static void ApplyRewardGoldAndExp();
    /// What the battle has brought is in the save, and whatever it brings later goes there at once.
    static bool IsSettled() { return m_bSettled; }
    /// Pays the battle's gold a second time, and returns that amount.
    static int DoubleGoldResult();
    /// Undoes what a stage battle that was neither won nor given up has brought: the hero's record is as it came
    /// in, the chests opened in it are shut, and its loot leaves the inventory. Nothing of it has reached the disk.
    static void Forfeit();

    static const LootList& GetSessionLootList() { return m_CurrentStageLoot; }
    static float GetGoldInBattleApplyAddPercent() { return static_cast<float>(m_GainGoldInBattle); }
    static float GetExpInBattleApplyAddPercent() { return static_cast<float>(m_GainExpInBattle); }
    /// The hero's whole experience at this moment, whether or not the battle's gains are in its record yet.
    static std::uint64_t GetAcumExp();
    /// The same for the player's gold.
    static int GetAcumGold();
    static int GetHeroLvInBattle() { return m_HeroLvInBattle; }
    static float GetPlayTime() { return m_PlayTime; }
    static float GetRankRemainTime() { return m_Rank_RemainTime; }
    static StageRankT GetRank() { return m_RankT; }
    static bool IsMonsterUpTime() { return m_MUOn; }

    /// The level of the loaded stage's monsters.
    static inline int m_StageMobLv = -1;
    static inline bool m_MUOn = false;
    /// A rebirth forfeits the part of the rank that hit points earn.
    static inline int m_RebirthCount = 0;
    /// Set while the stage holds the player up: between zones and during a boss's entrance.
    static inline bool m_TAMode_Stop = false;

    static inline int m_Result_TotalGold = 0;
    static inline std::uint64_t m_Result_TotalExp = 0;
    static inline int m_Result_CharLv = 0;
    static inline JobType m_Result_JobT = JobType::NONE;
    static inline int m_Result_RewardItemNum = 0;

private:
    template <class T>
    using PerGrade = std::array<T, Index(MonGrade::OBJECT) + 1>;

    static void ResetBattle();
    /// Holds the hero's record and the opened chests back from the saves until the battle is won, given up or
    /// forfeited.
    static void Stake();
    /// The guarded preference that repeats the job's level.
    static std::string LevelKey(JobType job) { return fmt::format("Hero{}", Index(job)); }
    static void DivideRewards();
    /// Takes a reward off what the stage still owes. Gives the whole coins that the hero gets of it, and leaves in
    /// `exp` the experience that it gets.
    static int Pay(Fraction gold, int& exp);
    static int PayTheRest(int& exp);
    /// Puts a reward into the save at once: in the open world, which has no result, and in a settled battle.
    static void Bank(int gold, int exp);
    /// Writes a level into the hero's records, which opens its skill slots.
    static void RecordLevel(int level);
    static void UpdateMonsterUp(float delta);

    static inline int m_HeroLvInBattle = 0;
    static inline PerGrade<int> m_RemainMonNum{};
    // Gold is exact: a stage pays what its data says, to the coin.
    static inline PerGrade<Fraction> m_RewardGold{};
    static inline PerGrade<int> m_RewardExp{};
    /// The stage's coins that no kill has paid yet; what the kills have carried is among them.
    static inline long long m_RemainGold = 0;
    static inline int m_RemainExp = 0;
    /// The fraction of a coin that is carried from kill to kill.
    static inline Fraction m_BackupGold;
    static inline int m_GainGoldInBattle = 0;
    static inline int m_GainExpInBattle = 0;
    /// The part of those gains that the profile holds already.
    static inline int m_BankedGold = 0;
    static inline int m_BankedExp = 0;
    static inline LootList m_CurrentStageLoot;
    static inline bool m_bSettled = false;

    static inline float m_PlayTime = 0;
    static inline float m_Rank_RemainTime = 0;
    static inline PerGrade<float> m_TAMode_AddTimeByMonKill{};
    static inline StageRankT m_RankT = StageRankT::None;
    static inline bool m_MUAppearBoss = false;
    static inline float m_MUPassTimeBoss = 0;
};

} // namespace Quoril
