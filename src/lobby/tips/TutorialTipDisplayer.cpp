/*
 * Looks up the current scene's tip, opens the popup with it and records it in the save, at start
 * or when called by name.
 */
#include "lobby/tips/TutorialTipDisplayer.h"

#include "core/profile/ServerData.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "lobby/tips/TipPopup.h"

namespace Quoril {

void TutorialTipDisplayer::Describe(Engine::Type<TutorialTipDisplayer>& type) {
    type.Field("_showOnStart", &TutorialTipDisplayer::_showOnStart);
    type.Field("_data", &TutorialTipDisplayer::_data);
    type.Field("_popup", &TutorialTipDisplayer::_popup);
    type.Event("Displayed", &TutorialTipDisplayer::Displayed);
    type.Method("Display", &TutorialTipDisplayer::Display);
}

void TutorialTipDisplayer::OnStart() {
    if (_showOnStart)
        Display();
}

void TutorialTipDisplayer::Display() {
    const std::string& sceneName = Engine::Scenes::Current();
    const auto tipText = _data.TryGetTipData(sceneName);
    if (!tipText)
        return;
    // Set before the event, so that listeners that ask WasDisplayed get true.
    m_WasDisplayed = true;
    _popup->Show(*tipText);
    // With this mark TryGetTipData finds nothing more for the scene, so a second Display returns
    // early and leaves m_WasDisplayed true.
    ServerData::SavesData().ShowedTips[sceneName] = true;
    ServerData::Save();
    Displayed.Raise();
}

} // namespace Quoril
