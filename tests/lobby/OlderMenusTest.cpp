/*
 * Checks the older chapter page, town camera, music player and stage map on small node trees
 * written out in the tests. The trees carry the node names and paths that the components look up,
 * so a renamed node there can break a test. Handlers are called by name or through the component,
 * and the results are read back from the nodes. The chapter page also draws on a table that the
 * fixture writes before the game is set up.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"
#include "game_support/GameTest.h"
#include "lobby/map/older/OlderMap.h"
#include "lobby/options/MusicManager.h"
#include "lobby/town/Menu.h"
#include "lobby/town/cameras/MoveCamera.h"

using namespace Quoril;

namespace {

class OlderMenus : public GameTest {
protected:
    // The constructor runs before SetUp, so the table is in place by the time the game starts. The
    // first row fills each of the three lists and the second only one of them, which lets the icon
    // counts tell the chapters apart.
    OlderMenus() {
        WriteContent("Data/uidata_tbl.csv", "id,name,introduce,strength,times,monatla,bossalta,equipalta,lab_num\n"
                                            "1,First,,0,0,Archer;Wizard,Warrior,Archer,15\n"
                                            "2,Second,,0,0,,Wizard,,15\n");
    }
};

TEST_F(OlderMenus, TheChapterPageShowsOneChapterAtATime) {
    // The button's target climbs two levels, from the button over Chapter_1 to the root, where the
    // Menu component receives the call.
    Node& root = Spawn(R"({ "components": { "Menu": {} }, "children": [
        { "name": "Chapter_1", "children": [{ "name": "btn_PTchapt_0",
          "components": { "ClickTrigger": { "Clicked": [{ "target": "../..", "call": "PressChaper" }] } } }] },
        { "name": "Chapter_Sigle", "active": false, "children": [
          { "name": "Title_name", "children": [{ "name": "Lab_chaptername", "components": { "Text": {} } }] },
          { "name": "introduce", "children": [{ "each": ["Lab_squad", "Lab_spoil"], "name": "$item",
            "children": [{ "name": "Grid", "components": { "Grid": {} } }] }] }] }] })");
    const Node& squad = *root.FindBelow("Lab_squad")->FindChild("Grid");
    const Node& spoils = *root.FindBelow("Lab_spoil")->FindChild("Grid");

    // Shows the first row: Archer and Wizard from monatla and Warrior from bossalta make three
    // squad icons, and the Archer in equipalta makes the one spoil.
    root.Call("OnPressBoss");
    ASSERT_EQ(squad.Children().size(), 3u);
    EXPECT_EQ(squad.Children().back()->Get<Engine::Rect>()->Size(), Vec2(112));
    EXPECT_EQ(spoils.Children().size(), 1u);

    root.Call("OnPressBack1");
    EXPECT_FALSE(squad.IsActive());
    root.FindBelow("btn_PTchapt_0")->Call("Click");
    EXPECT_EQ(root.FindBelow("Lab_chaptername")->Get<Engine::Text>()->GetText(), "Second");
    // One icon and not four: the first chapter's three are taken away before the second's is
    // added. Its empty equipalta leaves no spoil.
    EXPECT_EQ(squad.Children().size(), 1u);
    EXPECT_TRUE(spoils.Children().empty());
}

TEST_F(OlderMenus, ADragAtTheCamerasCeilingOnlyTurnsIt) {
    Node& rig = Spawn(R"({ "name": "MainCamera", "components": { "MoveCamera": {} },
                           "children": [{ "name": "MainCamTarget", "position": [0, 69.95, 0] }] })");
    Step();
    const Node& camera = *rig.FindChild("MainCamTarget");
    // Fifty pixels turn the rig by 5 degrees, a tenth of a degree each. The one pixel upwards
    // would lift the camera by 0.1 to 70.05, past its ceiling, so its place stays as it was while
    // the turn still counts.
    rig.Get<MoveCamera>()->OnDrag({50, 1});
    EXPECT_NEAR(Engine::ToEuler(rig.Rotation()).y, 5, 0.01f);
    EXPECT_EQ(camera.LocalPosition(), Vec3(0, 69.95f, 0));
    // Ten pixels down lower the camera by 1 and move it forward by 1.
    rig.Get<MoveCamera>()->OnDrag({0, -10});
    EXPECT_THAT(camera.LocalPosition(), IsNear(Vec3(0, 68.95f, 1), 0.001f));
}

TEST_F(OlderMenus, TheMusicPlayerIsAloneAndDoesNotRestartItsTune) {
    const Node& first = Spawn(R"({ "components": { "MusicManager": {} } })");
    const Engine::Template copy(Engine::Document("Copy", R"({ "components": { "MusicManager": {} } })"), "Copy");
    // The first player keeps its place, so a second one made from a template comes back as
    // nothing.
    EXPECT_FALSE(copy.Instantiate());
    MusicManager& music = *MusicManager::Instance();
    EXPECT_EQ(&music.GetNode(), &first);

    music.PlayBG("BGM01", 0.5f);
    // The same tune is already playing, so this call adds no second play. After StopBG the same
    // call starts it anew and the count becomes 2.
    music.PlayBG("BGM01", 0.5f);
    EXPECT_EQ(Engine::Audio::CountPlays("BGM01"), 1);
    music.StopBG();
    music.PlayBG("BGM01", 0.5f);
    EXPECT_EQ(Engine::Audio::CountPlays("BGM01"), 2);
    music.StopBG();
    music.PlayClip("BGM01", true, 0.5f);
    EXPECT_TRUE(music.GetNode().Get<Engine::AudioSource>()->IsSpatial());

    const auto click = Engine::Resources::Require<Engine::AudioClip>("Sounds/SND_BtnClick");
    // A Ref turns false once its object is gone, so the two show which source outlives its clip:
    // the one played once is removed after its end, the looping one stays.
    const Ref<Engine::AudioSource> once = &MusicManager::Play(click, Vec3(0), {});
    const Ref<Engine::AudioSource> looping = &MusicManager::Play(click, music.GetNode(), {.loop = true});
    // A tenth of a second past the clip's length, so that the single play has ended.
    RunFor(click->Length() + 0.1f);
    EXPECT_FALSE(once);
    EXPECT_TRUE(looping);
}

TEST_F(OlderMenus, TheOlderStageMapClosesItsPopUpBeforeItsChapter) {
    // The camera starts away from the place it is to be sent back to, so that the last check
    // cannot hold by itself.
    Spawn(R"({ "name": "WorldRoot", "children": [{ "name": "MainCamObj", "children": [
        { "name": "CamShakeObj", "position": [5, 5, 5] }] }] })");
    Spawn(R"({ "name": "_SceneRoot", "children": [{ "name": "SelectLevelScene", "children": [{ "name": "tower",
        "children": [{ "name": "Island", "components": { "BoxCollider": { "enabled": false } } }] }] }] })");
    const Node& island = *Node::Find("_SceneRoot/SelectLevelScene/tower/Island");
    Node& ui = Spawn(R"({ "components": { "PushMapSenceUI": {} }, "children": [{ "name": "Camera", "children": [
        { "name": "Panel_UI_01_BaseMainUI" }, { "name": "PF_UI_StageInfo" },
        { "name": "PF_StageMap", "children": [{ "name": "ChapterRoot", "children": [{ "name": "Island" }] }] }] }] })");
    Step();
    // Names the open chapter, whose island is to be hidden in the interface and made solid again
    // in the world.
    PushMapSenceUI::chaptername = "Island";
    PushMapSenceUI::TempCameraPos = {1, 2, 3};
    PushMapSenceUI& map = *ui.Get<PushMapSenceUI>();

    // The first call closes only the pop-up. The main interface stays up, and the island's
    // collider stays off while the chapter is open.
    map.CloseStageMap();
    EXPECT_FALSE(ui.FindChild("Camera/PF_UI_StageInfo")->IsActiveSelf());
    EXPECT_TRUE(ui.FindChild("Camera/Panel_UI_01_BaseMainUI")->IsActiveSelf());
    EXPECT_FALSE(island.Get<Engine::BoxCollider>()->IsEnabled());

    // With the pop-up gone, the same call closes the chapter and puts the camera back to
    // TempCameraPos.
    map.CloseStageMap();
    EXPECT_FALSE(ui.FindChild("Camera/Panel_UI_01_BaseMainUI")->IsActiveSelf());
    EXPECT_FALSE(ui.FindChild("Camera/PF_StageMap/ChapterRoot/Island")->IsActiveSelf());
    EXPECT_TRUE(island.Get<Engine::BoxCollider>()->IsEnabled());
    EXPECT_EQ(Node::Find("WorldRoot/MainCamObj/CamShakeObj")->LocalPosition(), Vec3(1, 2, 3));
}

} // namespace
