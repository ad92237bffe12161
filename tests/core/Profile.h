/// The fixture for tests of the profile and its saved record: the start-up's own steps, on the store as it is.
#pragma once

#include "core/GameGlobal.h"
#include "core/SPlayerPrefs.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "data/FileManager.h"
#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

#include <sys/wait.h>

namespace Quoril {

inline constexpr std::string_view HandWrittenSave =
    R"({"idSave":0,"isFirstSession":true,"language":"ru","promptDone":false,"HeroesInfo":[{"m_bEnable":true,)"
    R"("m_ClearStageID":0,"m_CostumeEquip":[0,0,0,0,0,0],"m_Equip":[0,1,0,2,3,4,0,0,0],"m_Exp":150,"m_JobT":0,)"
    R"("m_WeaponAdditionalDamage":2.1,"m_UpgradesLeft":1,"m_PvpExp":0,"m_PvpLv":1,"m_SkillUpgrades":{"10001":2},)"
    R"("m_SkillInfoList":[{"m_Id":10001,"m_Lv":1}],"m_SkillSlotInfo":[{"m_Id":10001,"m_Lv":1},{"m_Id":0,"m_Lv":0},)"
    R"({"m_Id":0,"m_Lv":0},{"m_Id":0,"m_Lv":0}],"m_StageClearInfoList":[{"m_bNClear":true,"m_bTClear":false,"m_ID":0,)"
    R"("m_NClearTime":61.5,"m_TClearTime":0.0,"ChapterId":1,"m_NRankT":5,"m_TRankT":0}],"m_Lv":2}],"Gold":70,"Ruby":0,)"
    R"("FSPoint":0,"ActiveJob":0,"SavedInventorySlots":[{"ItemDataIndex":3,"Count":9}],"BoughtJobs":{"WARRIOR":true},)"
    R"("RewardStreak":1,"RewardLastClaimTime":null,"SpinsCount":3,"OpenedBoxes":[4],"ShowedTips":{"04_PushMap":true}})";

struct Profile : EngineTest {
    /// What the start-up does, on the store as it is.
    static void Start() {
        SPlayerPrefs::InitKeys();
        FileManager::init();
        FileManager::InitBundle();
        GameGlobal::islogin = !ServerData::SavesData().BoughtJobs.empty();
        PlayerDataManager::Init();
    }

    static void StartOn(std::string_view save) {
        Engine::Preferences::SetString("SavesData", save);
        Start();
    }

    /// The profile is built once in a process, so each further one needs a process of its own.
    void InAnotherProcess(const std::function<void()>& body) {
        m_Runtime.reset();
        if (const pid_t child = fork()) {
            int status = 0;
            waitpid(child, &status, 0);
            EXPECT_EQ(status, 0);
            return;
        }
        Restart();
        body();
        m_Runtime.reset();
        std::fflush(stdout);
        _exit(HasFailure() ? 1 : 0);
    }

    static std::vector<int> Slots(JobType job) {
        std::vector<int> ids;
        for (const SkillInfo& slot : PlayerDataManager::GetHeroInfo(job)->m_SkillSlotInfo)
            ids.push_back(slot.m_Id);
        return ids;
    }
};

} // namespace Quoril
