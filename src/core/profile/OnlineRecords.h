/// The profile's records of other players and of events. None of them is saved.
#pragma once

#include "actors/items/BaseItem.h"
#include "core/profile/HeroInfo.h"

#include <optional>

namespace Quoril {

/// A player of a party or a match, or the friend hero.
struct GamePlayerInfo {
    /// The Assassin who can be called into an offline battle.
    static GamePlayerInfo OfflineFriend() {
        return {
            .m_AccountId = 8718, .m_JobT = JobType::ASSASSIN, .m_Lv = 10, .m_NickName = "hadow", .m_GuildName = "yyyy"};
    }

    int m_AccountId = 0;
    int m_BattleId = 0;
    int m_TeamId = 0;
    bool m_bHost = false;
    bool m_bRevive = false;
    bool m_bShowProfile = false;
    JobType m_JobT = JobType::WARRIOR;
    int m_Lv = 0;
    std::string m_ProfilePath, m_NickName, m_GuildName, m_VictoryMsg;
    std::array<std::optional<BaseItem>, Index(ChEquipT::MAX_COSTUME)> m_CostumeEqipInfo;
    std::array<std::optional<BaseItem>, Index(ChEquipT::Max)> m_EquipInfo;
    std::vector<int> m_BuffIds;
    std::vector<SkillInfo> m_EquipSkillInfo, m_SkillInfo, m_GuildSkillInfo;
};

struct FriendBase {
    float m_FriendSpawnCooltime = 0;
    bool m_MessageBlocked = false;
    std::string m_Name, m_ProfilePath;
    bool m_ShowProfile = false;
};

struct GameFriendInfo : FriendBase {
    int m_Id = 0;
    int m_FriendState = 0;
    int m_Level = 0;
    int m_PvpLevel = 1;
    int m_OnOff = 0;
    int m_LastConnectSec = 0;
    int m_EmblemLayer1 = 0;
    int m_EmblemLayer2 = 0;
    JobType m_JobT = JobType::WARRIOR;
    std::string m_GuildName;
};

struct PlatformFirendInfo : GameFriendInfo {
    int m_FriendShipCoolTime = 0;
    float m_BattleInviteCoolTime = 0;
    std::string m_PlatformID;
};

struct SSeasonEvent {
    SeasonEventT m_EventT = SeasonEventT::None;
    double m_RemainTimeSec = 0;
};

struct STimeEvent {
    TimeEventT m_EventT = TimeEventT::None;
    float m_RemainTimeSec = 0;
};

} // namespace Quoril
