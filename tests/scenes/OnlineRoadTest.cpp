/*
 * Takes the title scene and the patch scene through their steps by setting or calling those steps
 * directly. The title is loaded once the start-up has reached the hero choice, while the patch
 * test stops at its scene on the way and fetches its bundles from a local server.
 */
#include "net/NetworkHelper.h"
#include "scenes/BattleTest.h"
#include "scenes/ResetScene.h"
#include "scenes/road/AssetBundleManager.h"
#include "scenes/road/PatchScene.h"
#include "scenes/road/TitleScene.h"
#include "support/LoopbackServer.h"

namespace Quoril {
namespace {

using OnlineRoad = BattleTest;

TEST_F(OnlineRoad, TheTitleWaitsForATouchAndLeadsToTheTown) {
    Play().WaitForScene(Keys::Rolechoice);
    ResetScene::LoadLevel("TitleScene", false);
    Play().WaitForScene("TitleScene");
    TitleScene& title = *Node::FindFirst<TitleScene>();
    // The process is set and its delay run by hand, and the wait lets the prompt appear before the
    // touch.
    title.SetProcess(TitleScene::eProcess::PushReady);
    title.Run(title.PushReady_Delay());
    Play().Wait(4);
    Play().Expect("Dev Ver:");
    Play().Expect("Touch to start");
    Play().TapAt({100, 100});
    EXPECT_EQ(TitleScene::GetReservedProcess(), TitleScene::eProcess::CheckChnum);

    title.RecvLoginInfoEnd();
    Play().WaitForScene(Keys::LobbyScene);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(OnlineRoad, ThePatchStepFetchesEveryBundleBeforeItEnds) {
    const HttpServer server([](const HttpServer::Request&) { return "contents"; });
    Play().WaitForScene(Keys::PatchScene);
    NetworkHelper::patchUrl = server.Url();
    AssetBundleManager::AddBundleInfo("Maps", 1);
    AssetBundleManager::AddBundleInfo("Sounds", 2);
    PatchScene& patch = *Node::FindFirst<PatchScene>();
    // Game time stands still, so that the progress step cannot end the scene first.
    Engine::Time::SetScale(0);
    patch.PatchOK();
    ASSERT_TRUE(
        Eventually([&] { return patch.GetProcess() == PatchScene::eProcess::Patch_End; }, [this] { Play().Step(); }));
    EXPECT_EQ(patch.GetDownloadNum(), 3);
    // A bundle is looked up by its full address together with the version it was registered with.
    EXPECT_TRUE(AssetBundleManager::GetAssetBundle(server.Url() + "Sounds", 2));
}

} // namespace
} // namespace Quoril
