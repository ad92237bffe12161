/*
 * Dresses the scene for day or night, switches between building and walking mode, and steps
 * between the chapter list, a chapter's page and the town. The static members outlive a scene
 * change, which lets the stage map show the daytime drawn in the town. Nodes are found by path or
 * name, and showing or hiding a missing child does nothing.
 */
#include "lobby/town/Menu.h"

#include "core/Keys.h"
#include "core/util/Numbers.h"
#include "data/FileManager.h"
#include "data/tables/OlderRecords.h"
#include "engine/base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "lobby/town/ChapterIntroduction.h"
#include "lobby/town/buildings/BuildingTrigger.h"
#include "lobby/town/zones/Zone.h"
#include "scenes/ResetScene.h"

namespace Quoril {

namespace {

/// What differs between day and night in one place.
struct Scenery {
    std::string_view root;
    std::string_view dayThings, nightThings;
    std::string_view dayLightMap, nightLightMap;
};

constexpr Scenery Town{"Maintown", "Day_thing", "Night_thing", "LightMaps/maintown_lm_day",
                       "LightMaps/maintown_lm_night"};
constexpr Scenery StageMap{"tower", "Day_thing01", "Night_thing01", "LightMaps/Tower_lm_day",
                           "LightMaps/Tower_lm_night"};

constexpr std::string_view ChapterList = "Chapter_1";
constexpr std::string_view ChapterPage = "Chapter_Sigle";
constexpr std::string_view ChapterButtonPrefix = "btn_PTchapt_";
// Chapter 1 is opened by OnPressBoss, so the numbered buttons start at chapter 2.
constexpr int FirstButtonChapter = 2;
constexpr float FlightBackSeconds = 1;

// A missing root or child is passed over, so a scene may lack some of its scenery.
void ShowBelow(const Node* root, std::string_view path, bool shown) {
    if (Node* node = root ? root->FindChild(path) : nullptr)
        node->SetActive(shown);
}

// Switches things and light map together, so that the lighting fits what is on show.
void Dress(const Scenery& scenery, bool night) {
    const Node* root = Node::Find(scenery.root);
    ShowBelow(root, scenery.dayThings, !night);
    ShowBelow(root, scenery.nightThings, night);
    const std::string_view lightMap = night ? scenery.nightLightMap : scenery.dayLightMap;
    Engine::RenderSettings::SetLightMap(Engine::Resources::Load<Engine::Texture>(lightMap));
}

} // namespace

void Menu::Describe(Engine::Type<Menu>& type) {
    type.Field("_zonesActivator", &Menu::_zonesActivator);
    type.Field("_triggersActivator", &Menu::_triggersActivator);
    type.Field("_castleUI", &Menu::_castleUI);
    type.Field("_heroUI", &Menu::_heroUI);
    type.Method("OnPressCamera", &Menu::OnPressCamera);
    type.Method("OnPressBoss", &Menu::OnPressBoss);
    type.Method("PressChaper", &Menu::PressChaper);
    type.Method("OnPressBack1", &Menu::OnPressBack1);
    type.Method("OnPressBox", &Menu::OnPressBox);
    type.Method("OnPressCloseBox", &Menu::OnPressCloseBox);
    type.Method("PressReturnLogin", &Menu::PressReturnLogin);
    type.Method("ReturnLobby", &Menu::ReturnLobby);
}

bool Menu::IsStageMap() { return Node::Find("_SceneRoot/UI Root(PF_StageMap)") != nullptr; }

void Menu::OnStart() {
    const bool onMap = IsStageMap();
    // On the map the value kept from the last town visit is used, or Day if there was none.
    if (!onMap)
        DayOrNight = Engine::Random::Pick(std::array{Daytime::Day, Daytime::Night});
    Dress(onMap ? StageMap : Town, DayOrNight == Daytime::Night);
}

// The mode starts as building, so the first press turns walking on. The outgoing set is put away
// before the incoming one is activated.
void Menu::OnPressCamera() {
    camerapos = !camerapos;
    if (camerapos) {
        _triggersActivator->DeactivateAll();
        _zonesActivator->ActivateAll();
    } else {
        _triggersActivator->ActivateAll();
        _zonesActivator->DeactivateAll();
    }
    _castleUI->SetActive(!camerapos);
    _heroUI->SetActive(camerapos);
}

// The number after the prefix is added to 2, so "btn_PTchapt_3" opens chapter 5. A name without
// the prefix is parsed whole, and one that gives no number is ignored.
void Menu::PressChaper(const Engine::Component& chapername) {
    std::string_view name = chapername.GetNode().Name();
    if (name.starts_with(ChapterButtonPrefix))
        name.remove_prefix(ChapterButtonPrefix.size());
    if (const auto number = ParseNumber<short>(name))
        ShowChapter(FirstButtonChapter + *number);
}

void Menu::ShowChapter(int chapter) {
    ShowChild(ChapterList, false);
    ShowChild(ChapterPage, true);
    // Stored first, because InitChaperIntroduction reads it.
    ChapterSelect = chapter;
    InitChaperIntroduction();
}

// Chapters count from 1 and rows from 0, so chapter 1 reads row 0; a chapter out of range leaves
// the page's content as it was.
void Menu::InitChaperIntroduction() {
    const std::vector<UIData>& chapters = FileManager::GetUIData();
    Node* page = GetNode().FindChild(ChapterPage);
    if (page && ChapterSelect >= 1 && ChapterSelect <= std::ssize(chapters))
        FillChapterIntroduction(*page, chapters[ChapterSelect - 1]);
}

// With the list open, the next step back is the town; otherwise the chapter's page gives way to
// the list.
void Menu::OnPressBack1() {
    const Node* list = GetNode().FindChild(ChapterList);
    if (list && list->IsActiveSelf())
        return CloseChapterList();
    ShowChild(ChapterList, true);
    ShowChild(ChapterPage, false);
}

// Turns the portal's collider back on and flies the camera in one second to the position kept in
// TempCameraPos. A missing portal or camera is skipped, and the list closes all the same.
void Menu::CloseChapterList() {
    if (const Node* portal = Node::Find("Maintown/chuansong/chuansongbox"))
        portal->Get<Engine::Collider>()->SetEnabled(true);
    ShowChild(ChapterList, false);
    ShowChild("btn_return", false);
    if (Node* camera = Node::Find("MainCamera/MainCamTarget"))
        Engine::Tweens::MoveLocal(*camera, TempCameraPos, FlightBackSeconds);
}

// Relies on Destroy taking the child off the list at once; if the removal were put off, the loop
// would not end.
void Menu::ClearChild(Node& rooticon) {
    while (!rooticon.Children().empty())
        rooticon.Children().back()->Destroy();
}

void Menu::ShowChild(std::string_view path, bool shown) { ShowBelow(&GetNode(), path, shown); }

void Menu::PressReturnLogin() { ResetScene::LoadLevel(Keys::Rolechoice, true); }

void Menu::ReturnLobby() { ResetScene::LoadLevel(Keys::LobbyScene, true); }

} // namespace Quoril
