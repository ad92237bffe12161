/*
 * Walks the chapter map from the overview into a chapter, a stage's details and the fight, and
 * checks stars, locks and stage ids against the records. Tests that need progress write it into
 * the profile before the map is opened, since the map is built from it. Ids run on through all
 * chapters from 0, while the buttons count from 1 within each chapter, so many expected numbers
 * here come from turning one into the other.
 */
#include "data/FileManager.h"
#include "engine/base/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Inspection.h"
#include "lobby/MetaGameTest.h"
#include "lobby/map/SelectStageExUI.h"
#include "lobby/map/WaitRoom_SingleUI.h"

using namespace Quoril;

namespace {

class ChapterMap : public MetaGameTest {
protected:
    /// Opens the map with the first stages cleared, ranked D, C, B, A, S, SS in turn: twelve stars for every six.
    void OpenAfter(int clearedStages) {
        // The order matters: the game runs before records are written, and the map is visited last
        // so that it opens with them.
        Start();
        for (int id = 0; id < clearedStages; ++id)
            Profile::SetStageClear(JobType::WARRIOR, id, StageClearT::Normal,
                                   static_cast<StageRankT>(Index(StageRankT::D) + id % 6), 60);
        // The last cleared id is one less than the count; for a new hero it is -1, as 0 would
        // already mean the first stage.
        Profile::SetClearStageID(JobType::WARRIOR, clearedStages - 1);
        Visit(Keys::PushMap);
    }

    static bool IsShown(std::string_view path) { return NodeAt(path).IsActive(); }

    static int StarsBelow(const std::string& parent) {
        int stars = 0;
        for (const char* star : {"/Star1", "/Star2", "/Star3"})
            stars += IsShown(parent + star + "/Filled");
        return stars;
    }
};

TEST_F(ChapterMap, ANewHeroCanOnlyEnterTheFirstStage) {
    OpenAfter(0);
    // Fifteen stages of three stars each make 45.
    EXPECT_EQ(TextAt("Plaque1/Stars/Count"), "0/45");
    Tap({"Chapter_2"});
    m_Player->Wait(2);
    EXPECT_FALSE(IsShown("Camera/ChapterView"));

    // A locked stage does not open its details, so the tap on Stage2 must leave StageInfo hidden.
    Tap({"Chapter_1", "Stage2"});
    EXPECT_TRUE(IsShown("Stage1/Next"));
    EXPECT_FALSE(IsShown("ChapterView/Stage16"));
    EXPECT_FALSE(IsShown("Camera/StageInfo"));

    Tap({"Stage1"});
    m_Player->Expect("Greenwood 1");
    Tap({"Fight"});
    m_Player->WaitForScene(Keys::GameScene);
    EXPECT_EQ(Profile::GetStageID(), 0);
    EXPECT_EQ(Profile::m_GameModeT, GameModeType::MIN);
    EXPECT_EQ(Profile::m_StageClearT, StageClearT::Normal);
    EXPECT_EQ(Profile::m_FriendSpawnInfo->m_JobT, JobType::ASSASSIN);
}

TEST_F(ChapterMap, ShowsStarsAndLocksByTheRecords) {
    // Ids 0 to 28 are cleared. The first chapter's fifteen hold two full rounds of ranks and then
    // D, C and B: 12 + 12 + 4 = 28 stars. The second chapter runs from 15 to 29, so its last stage
    // is the open one and keeps the third chapter locked.
    OpenAfter(29);
    EXPECT_EQ(TextAt("Plaque1/Stars/Count"), "28/45");
    EXPECT_FALSE(IsShown("Plaque2/Lock"));
    EXPECT_TRUE(IsShown("Plaque3/Lock")) << "one stage of the second chapter has no rank";

    Tap({"Chapter_2", "Stage2"});
    // Stage1 here is id 15, and 15 % 6 = 3 gives rank A with two stars; Stage4 is id 18, which
    // starts a new round at D with one.
    EXPECT_EQ(StarsBelow("Stage1/Stars"), 2);
    EXPECT_EQ(StarsBelow("Stage4/Stars"), 1);
    EXPECT_EQ(StarsBelow("Stage15/Stars"), 0);
    EXPECT_TRUE(IsShown("Stage15/Next"));
    EXPECT_EQ(StarsBelow("StageInfo/Frame/Body"), 3);

    Tap({"StageInfo/Frame/Close", "Stage15"});
    m_Player->Expect("Crypt 15");
    EXPECT_EQ(StarsBelow("StageInfo/Frame/Body"), 0);
    EXPECT_EQ(NodeAt("Loot").Children().size(), FileManager::FindStageDataFromId(29)->LootIds.size() + 1);
}

TEST_F(ChapterMap, EveryStageHasItsButton) {
    OpenAfter(80);
    for (const LevelsStruct& stage : LevelsStructDataSet::Instance().Values()) {
        // Relies on the data listing each chapter's stages together from 0. For the first chapter
        // no view is open yet, so going back is only tried.
        if (stage.Stage == 0) {
            m_Player->TryTap("ChapterView/Back");
            m_Player->Wait(1);
            Tap({fmt::format("Chapter_{}", stage.Chapter)});
        }
        Tap({fmt::format("Stage{}", stage.Stage + 1)});
        EXPECT_EQ(TextAt("StageInfo/Frame/Ribbon/Title"), stage.Name);
        Tap({"StageInfo/Frame/Close"});
    }
}

TEST_F(ChapterMap, EveryChapterCanBeTappedOnceTheWindowHasTurnedTall) {
    // The game chooses a letterbox for a narrow window as it starts, so a window made tall later on has none.
    Start();
    Engine::Screen::Resize({640, 1200});
    Visit(Keys::PushMap);
    for (int chapter = 1; chapter <= 5; ++chapter)
        EXPECT_TRUE(m_Player->CanTap(fmt::format("Chapter_{}", chapter))) << chapter;
    EXPECT_THAT(Engine::Inspection::CrowdedTappables(), testing::IsEmpty());
}

TEST_F(ChapterMap, TapsInFlightDoNotLoseTheWayBack) {
    OpenAfter(15);
    const Node& camera = NodeAt("MainCamera");
    const Vec3 start = camera.Position();
    // Six steps from x = 60 to 260 with the finger held down make one drag.
    for (float x = 60; x < 300; x += 40) {
        m_Player->Place(Playtest::Finger::Tapping, Vec2(x, 80));
        m_Player->Step();
    }
    m_Player->LiftAll();
    m_Player->Wait(0.1f);
    // Taken after the drag, because the way back must lead to the view the player left, not to the
    // one the map opened with.
    const Vec3 overview = camera.Position();
    EXPECT_GT(glm::distance(overview, start), 10) << "a drag over the sea turns the map";

    const Vec2 middle = Vec2(m_Options.screenSize) / 2.0f;
    Tap({"Chapter_1"});
    // The camera is still flying to the chapter, so this tap lands on whatever passes under the
    // middle of the screen and must not open anything else.
    m_Player->Wait(0.7f);
    m_Player->TapAt(middle);
    m_Player->Wait(2);
    EXPECT_EQ(TextAt("ChapterView/Name"), "Greenwood");

    Tap({"ChapterView/Back"});
    m_Player->TapAt(middle);
    m_Player->Wait(2);
    EXPECT_THAT(camera.Position(), IsNear(overview, 0.01f));
    Tap({"BackToTown"});
    m_Player->WaitForScene(Keys::LobbyScene);
}

TEST_F(ChapterMap, TheWaitRoomNeedsAKeyAndKeepsItsStageForAnUnknownOne) {
    OpenAfter(3);
    auto& room = *NodeAt("Camera/Panel_UI_05_WaitRoom_Single").Get<WaitRoom_SingleUI>();
    room.SetStageID(2);
    // The last id is 79, so 80 is unknown and the room keeps stage 2, as the start below shows.
    room.SetStageID(80);
    Profile::m_PlayKey = 0;
    room.PushGameStartBtn();
    EXPECT_FALSE(Engine::Scenes::IsLoading());

    Profile::m_PlayKey = 1;
    room.PushGameStartBtn();
    EXPECT_EQ(Profile::GetStageID(), 2);
    // Starting needs a key, but the press itself does not take it.
    EXPECT_EQ(Profile::m_PlayKey, 1);
}

TEST_F(ChapterMap, TheOlderNodesOpenStagesOfTheCurrentChapter) {
    OpenAfter(80);
    auto& selector = *Node::FindFirst<SelectStageExUI>();
    // These node names count from 0: the last chapter has twenty stages, so Stage_19 is its last,
    // id 60 + 19 = 79, and Stage_20 lies beyond it.
    selector.CheckStageNodeTouch(Node::Create("Stage_20"));
    EXPECT_FALSE(IsShown("Camera/StageInfo"));
    selector.CheckStageNodeTouch(Node::Create("Stage_19"));
    m_Player->Expect("Volcano 20");
    selector.PushSinglePlayBtn();
    EXPECT_EQ(Profile::GetStageID(), 79);
}

} // namespace
