/*
 * Copies the saved hero into GameGlobal at the start, and uses it on enter to choose the next
 * scene. The choice of an area only changes the label on the screen.
 */
#include "lobby/extras/Login.h"

#include "core/CommonHelper.h"
#include "core/GameGlobal.h"
#include "core/Keys.h"
#include "core/profile/ServerData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

namespace {

// The path must exist below "UI Root", since the result is dereferenced at once.
Node& ScreenPart(std::string_view path) { return *Node::Find("UI Root")->FindChild(path); }

} // namespace

void Login::Describe(Engine::Type<Login>& type) {
    type.Field("cam3dobj", &Login::cam3dobj);
    type.Field("cam2dobj", &Login::cam2dobj);
    type.Method("PressChangeArea", &Login::PressChangeArea);
    type.Method("PressAreaBtn", &Login::PressAreaBtn);
    type.Method("PressEnter", &Login::PressEnter);
}

void Login::OnStart() {
    CommonHelper::SetScreenAdjust(cam3dobj, cam2dobj);
    const SavesQB& save = ServerData::SavesData();
    GameGlobal::HeroName = Engine::EnumName(save.ActiveJob);
    // True as soon as one job has been bought; with none, PressEnter leads to Keys::Rolechoice.
    GameGlobal::islogin = !save.BoughtJobs.empty();
}

void Login::PressChangeArea() { ScreenPart("Load").SetActive(true); }

void Login::PressAreaBtn(const Engine::Component& PABtn) {
    ScreenPart("entergame/AreaLabel").Get<Engine::Text>()->SetText(PABtn.GetNode().GetBelow<Engine::Text>()->GetText());
    ScreenPart("Load").SetActive(false);
}

void Login::PressEnter() { Run(loadScene(GameGlobal::islogin ? Keys::LobbyScene : Keys::Rolechoice)); }

// The name is read after the wait, so the characters behind the view must outlive the end of the
// frame.
Engine::Routine Login::loadScene(std::string_view name) {
    co_await Engine::EndOfFrame();
    Engine::Scenes::LoadAsync(name);
}

} // namespace Quoril
