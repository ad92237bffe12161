/*
 * Brings the game into a known state, the town or a chosen battle, by writing to the profile
 * directly and loading the scene, without going through the menus. Each start waits for the boot
 * to finish first, since the profile is not initialised before that, and returns once the wanted
 * scene has loaded.
 */
#include "playtest/Staging.h"

#include "core/GameGlobal.h"
#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "data/FileManager.h"
#include "engine/base/Failure.h"
#include "engine/base/Text.h"
#include "scenes/BattleManager.h"
#include "scenes/ResetScene.h"

namespace Playtest {

using namespace Quoril;
using Engine::Failure;

namespace {

constexpr float BootSeconds = 20;

// Without a level the hero's record stays untouched. With one, the experience is set to the
// AcumExp of that level's row, so that both agree.
void Grant(JobType job, std::optional<int> level) {
    ServerData::SavesData().BoughtJobs[job] = true;
    ServerData::SavesData().ShowedTips[std::string(Keys::GameScene)] = true;
    GameGlobal::islogin = true;
    GameGlobal::HeroName = Engine::EnumName(job);
    PlayerDataManager::SetActiveJobT(job);
    if (level) {
        const Ch_expStruct* row = FileManager::FindChExpFromId(*level);
        if (!row)
            throw Failure(fmt::format("there is no level {}", *level));
        PlayerDataManager::RegistHeroInfo(job, *level, row->AcumExp);
    }
    PlayerDataManager::UnlockSkill();
}

} // namespace

JobType ParseJob(std::string_view name) {
    for (const JobType job : PlayableJobs)
        if (Engine::Lowered(Engine::EnumName(job)) == Engine::Lowered(name))
            return job;
    throw Failure(fmt::format("the job is warrior, archer or wizard, not \"{}\"", name));
}

// Returns without playing a frame if the start-up is already done, so each start may call it
// again.
void Boot(Player& player, const std::function<void()>& draw) {
    if (!player.WaitFor([] { return PlayerDataManager::m_bInit; }, BootSeconds, draw))
        throw Failure("the game did not finish its start-up");
}

void StartTown(Player& player, JobType job, int level) {
    Boot(player);
    // A save that already has an active job keeps it, and the given job and level are then
    // ignored.
    if (PlayerDataManager::GetActiveJobT() == JobType::NONE)
        Grant(job, level);
    ServerData::SavesData().ShowedTips[std::string(Keys::LobbyScene)] = true;
    ResetScene::LoadLevel(Keys::LobbyScene, false);
    player.WaitForScene(Keys::LobbyScene);
}

void StartBattle(Player& player, JobType job, int stageId, std::optional<int> level) {
    Boot(player);
    // Checked before anything changes, so a wrong stage leaves a running battle as it was.
    if (!FileManager::FindStageDataFromId(stageId))
        throw Failure(fmt::format("there is no stage {}", stageId));
    // A battle being left gives its hero record back as it leaves; that must happen before the new one is granted.
    BattleManager::Forfeit();
    Grant(job, level);
    PlayerDataManager::SetStageID(stageId);
    PlayerDataManager::m_GameModeT = GameModeType::MIN;
    PlayerDataManager::m_GameRoomT = GameRoomType::LOCAL;
    PlayerDataManager::m_StageClearT = StageClearT::Normal;
    PlayerDataManager::m_FriendSpawnInfo = GamePlayerInfo::OfflineFriend();
    // A finger still held from before would otherwise reach into the new scene.
    player.LiftAll();
    ResetScene::LoadLevel(Keys::GameScene, false);
    player.WaitForScene(Keys::GameScene);
}

} // namespace Playtest
