/*
 * Steps through the start-up as a small process machine: SetProcess stores the step and runs its
 * routine, and each routine names the next. OnStart enters UpdateInfo_Check, which fills the bar
 * and goes to Patch_End; PatchOK enters the download step, which ends there too. PatchEnd builds
 * tables, parts, inventory and profile in a fixed order before it leaves the scene.
 */
#include "scenes/road/PatchScene.h"

#include "actors/items/PartsManager.h"
#include "core/GameGlobal.h"
#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "core/profile/ServerData.h"
#include "data/FileManager.h"
#include "data/TableCheck.h"
#include "engine/base/Time.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"
#include "lobby/items/Inventory.h"
#include "net/NetworkHelper.h"
#include "scenes/InitScene.h"
#include "scenes/road/AssetBundleManager.h"

namespace Quoril {
namespace {

constexpr int ProgressSteps = 10;
// Ten steps of 0.1 seconds fill the bar in about one second.
constexpr float ProgressStepTime = 0.1f;

/// The pop-up outlives the scene, and stays until the player has read it; until then every start shows it again.
void ReportDamagedSave() {
    const ServerData::Damage damage = ServerData::GetDamage();
    if (damage == ServerData::Damage::None)
        return;
    Log::Message("The player is told of the saved game: {}", Engine::EnumName(damage));
    // This case has a title of its own; the remaining ones share "save.damaged" and differ in
    // whether an earlier save was used or a new one begun.
    if (damage == ServerData::Damage::LatestSaveMissing)
        return UIHelper::PopupUI_SmallOk("save.missing", "save.missing.restored", ServerData::Told);
    const bool restored = damage == ServerData::Damage::EarlierSaveUsed;
    UIHelper::PopupUI_SmallOk("save.damaged", restored ? "save.damaged.restored" : "save.damaged.new",
                              ServerData::Told);
}

} // namespace

void PatchScene::Describe(Engine::Type<PatchScene>& type) {
    type.Field("_percentText", &PatchScene::_percentText);
    type.Field("_loadbarImage", &PatchScene::_loadbarImage);
    type.Method("PatchOK", &PatchScene::PatchOK);
    type.Method("ApplicationEnd", &PatchScene::ApplicationEnd);
}

void PatchScene::OnCreate() { SetEnabled(InitScene::CheckSystemInit()); }

void PatchScene::OnStart() {
    Engine::Time::SetScale(1);
    SetProcess(eProcess::UpdateInfo_Check);
}

void PatchScene::SetProcess(eProcess process) {
    // Stored before the routine starts, so GetProcess already gives the new step while it runs.
    // Values without a branch are stored and start nothing.
    m_CurProcess = process;
    if (process == eProcess::UpdateInfo_Check)
        Run(UpdateInfoCheck());
    else if (process == eProcess::Patch_Start)
        Run(PatchStart());
    else if (process == eProcess::Patch_End)
        Run(PatchEnd());
}

void PatchScene::ApplicationEnd() { Engine::Application::Quit(); }

Engine::Routine PatchScene::UpdateInfoCheck() {
    for (int step = 1; step <= ProgressSteps; ++step) {
        co_await Engine::Seconds(ProgressStepTime);
        // At step 3 the text reads 30% and the fill is 0.3; the cast keeps the division below from
        // being cut to zero.
        _percentText->Format("{0}%", step * 100 / ProgressSteps);
        _loadbarImage->SetFill(static_cast<float>(step) / ProgressSteps);
    }
    SetProcess(eProcess::Patch_End);
}

Engine::Routine PatchScene::PatchStart() {
    // A copy, since the list may grow during a download.
    const std::vector<AssetBundleManager::BundleInfo> bundles = AssetBundleManager::GetBundleInfoList();
    for (const AssetBundleManager::BundleInfo& bundle : bundles) {
        // Bundles are fetched one at a time, since IsLoadSuccess tells of the latest download and
        // has to be read before the next begins. A failed bundle is not counted, and the loop goes
        // on.
        co_await AssetBundleManager::downLoadAssetBundle(NetworkHelper::patchUrl + bundle.name, bundle.version);
        if (AssetBundleManager::IsLoadSuccess())
            ++m_CurDownloadNum;
    }
    SetProcess(eProcess::Patch_End);
}

Engine::Routine PatchScene::PatchEnd() {
    // A reference, not a copy, so the ActiveJob read further down is the one left after
    // PlayerDataManager::Init.
    const SavesQB& save = ServerData::SavesData();
    // A save without any bought job counts as a new player, which decides the scene loaded at the
    // end.
    GameGlobal::islogin = !save.BoughtJobs.empty();
    FileManager::InitBundle();
    RequireRows();
    PartsManager::Init();
    // Before the profile's first save, which then takes along whatever the inventory could not read.
    Inventory::Instance();
    PlayerDataManager::Init();
    // Named after the profile is built, which may have had to choose another active job than the save names.
    GameGlobal::HeroName = Engine::EnumName(save.ActiveJob);
    ReportDamagedSave();
    co_await Engine::NextFrame();
    Engine::Scenes::Load(GameGlobal::islogin ? Keys::LobbyScene : Keys::Rolechoice);
}

} // namespace Quoril
