/// The player's profile: what scenes hand to each other, and working copies of the saved currencies and hero records.
#pragma once

#include "core/profile/OnlineRecords.h"

#include <span>

namespace Quoril {

class PlayerDataManager {
public:
    /// Builds the profile from the save record, once, and repairs what does not fit the tables.
    static void Init();
    /// Saves the currencies and the active job.
    static void Save();
    static void SaveHeroes();

    // Currencies and the active job: each setter saves.

    static inline int m_Gold = 0;
    static inline int m_Ruby = 0;
    static inline int m_FSPoint = 0;
    static inline JobType m_ActiveJobT = JobType::NONE;

    static int GetGold() { return m_Gold; }
    static int GetRuby() { return m_Ruby; }
    static int GetFSPoint() { return m_FSPoint; }
    static JobType GetActiveJobT() { return m_ActiveJobT; }
    static void SetGold(int gold);
    /// Stops at 0 and at the largest int.
    static void AddGold(long long amount);
    static void SetRuby(int ruby);
    static void SetFSPoint(int fsPoint);
    static void SetActiveJobT(JobType jobT);

    // The next battle

    static inline GameModeType m_GameModeT = GameModeType::NONE;
    static inline GameRoomType m_GameRoomT = GameRoomType::LOCAL;
    static inline StageClearT m_StageClearT = StageClearT::Normal;
    static inline int m_SuperPeerId = 0;
    static inline std::optional<GamePlayerInfo> m_FriendSpawnInfo;
    static inline std::array<int, 4> m_MiniShopBuffID{};

    static int GetStageID() { return m_StageID; }
    static void SetStageID(int id) { m_StageID = id; }
    static int GetMiniShopBuffID(int num) { return m_MiniShopBuffID.at(num); }
    static bool IsBuyAutoSkillInBattleShop() { return true; }
    static float GetGoldInBattleApplyAddPercent() { return 10; }

    // Hero records. Lookups give null, or 0, for a job without one.

    /// The records themselves lie in the save record, so that any save carries their latest state.
    static std::span<HeroInfo> HeroInfoList();

    static HeroInfo* GetHeroInfo(JobType jobT);
    /// The active job's record, which always exists after Init.
    static HeroInfo& ActiveHero();
    static void RegistHeroInfo(JobType jobT, int level, std::uint64_t exp);
    static SkillInfo* GetHeroSkillInfo(JobType jobT, int skillID);
    static std::vector<SkillInfo>* GetHeroSkillInfoList(JobType jobT);
    static SkillInfo* AddHeroSkillInfo(JobType jobT, int skillID, int skillLv);
    static void UpdateHeroSkillLevel(JobType jobT, int skillId, int skillLv);
    static void SetSkillSlotInfo(JobType jobT, int slotNum, int skillId, int skillLv);
    static SkillInfo* GetSkillSlotInfo(JobType jobT, int slotNum);
    /// Opens one skill slot for each level, for every job, and saves.
    static void UnlockSkill();

    // Stage clears

    /// True for the first clear of the stage in either mode. Saves.
    static bool SetStageClear(JobType jobT, int clearID, StageClearT clearT, StageRankT rank, float clearTime);
    static void SetClearStageID(JobType jobT, int stageId);
    static int GetClearStageID(JobType jobT);
    static int GetClearStagesCount(JobType jobT, int chapter);
    static std::vector<StageClearInfo>& GetStageClearInfoList(JobType jobT);
    static StageClearInfo* GetStageClearInfo(JobType jobT, int stageID);
    static StageClearInfo* GetStageClearInfo(JobType jobT, int relativeStageID, int chapter);
    static int GetStarsCount(StageRankT rank);

    // Play keys

    static inline int m_PlayKey = 1;
    static inline float m_PlayKeySecMax = 0;
    static inline float m_RemainPlayKeySec = 0;
    /// Keys come back up to this number. The offline game spends none, and leaves it at 0.
    static inline int m_MaxTorchNum = 0;

    static void UpdateRemainPlayKeySecNew(float deltaTime);

    // The older item system, by unique id

    static inline int m_InvenSize = 0;
    static inline std::map<int, BaseItem> m_ItemList, m_CostumeItemList;

    // Identity and the online layer

    static inline bool m_bInit = false;
    static inline int m_AccountID = 0;
    static inline std::string m_NickName;
    static inline std::string m_GCMRegistID;
    static inline bool m_FirstLogin = false;
    static inline bool m_recvLoginPacket = false;
    static inline int m_ChatChannel = 0;
    static inline int m_MajorVersion = 0, m_MiddleVersion = 0, m_MinorVersion = 0;
    static inline int m_Horn = 0;
    static inline float m_RemainHornSec = 0;
    static inline int m_MonthlyRuby_RemainDay = 0;
    static inline std::vector<GamePlayerInfo> m_GamePlayerInfoList;
    static inline std::vector<GameFriendInfo> m_GameFriendInfoList;
    static inline std::vector<PlatformFirendInfo> m_PlatformFriendInfoList;
    static inline std::vector<SSeasonEvent> m_SeasonEventList;
    static inline std::vector<STimeEvent> m_TimeEventList;
    static inline std::vector<std::string> m_FirstPayList;

    static bool GetRecvLoginPacket() { return true; }
    static GamePlayerInfo* GetGamePlayerInfoByAccountID(int accountID);
    /// Drops the players of other teams than the player's own.
    static void ClearEnemyGamePlayerInfo();
    static void AddFirstPay(const std::string& sKey);
    static void AddSeasonEvent(SeasonEventT event, double remainTimeSec);
    static bool IsOnSeasonEvent(SeasonEventT event);
    static void ResetSeasonEventList() { m_SeasonEventList.clear(); }
    static void AddTimeEvent(TimeEventT event, float remainTimeSec);
    static bool IsOnTimeEvent(TimeEventT event);
    static void ResetTimeEventList() { m_TimeEventList.clear(); }
    static void ResetInfoForNetwork();
    /// The same, and the hero records too.
    static void ResetInfoForNetWork();

private:
    static inline int m_StageID = 0;
};

} // namespace Quoril
