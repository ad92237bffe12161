/*
 * A tap or a direct call claims the main camera through CameraFlight, then turns it and moves it
 * to the portal's place. When the move ends, a routine hides the title, waits and loads the map.
 * Nothing here takes the flight mark off, so the camera stays claimed during that wait as well.
 */
#include "lobby/town/buildings/LevelSelector.h"

#include "core/Keys.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "lobby/town/cameras/CameraFlight.h"
#include "scenes/ResetScene.h"

namespace Quoril {

using Engine::Tweens;

void LevelSelector::Describe(Engine::Type<LevelSelector>& type) {
    type.Field("_mainCameraRoot", &LevelSelector::_mainCameraRoot);
    type.Field("_mainCamera", &LevelSelector::_mainCamera);
    type.Field("_buildingHeadWord", &LevelSelector::_buildingHeadWord);
    type.Field("_place", &LevelSelector::_place);
    type.Field("_duration", &LevelSelector::_duration);
    type.Field("_afterMovedDelay", &LevelSelector::_afterMovedDelay);
    type.Event("TransitionStarted", &LevelSelector::TransitionStarted);
    type.Method("StartMovingCamera", &LevelSelector::StartMovingCamera);
}

void LevelSelector::OnPointerClick(const Engine::PointerEvent&) {
    // In walking mode the player looks through another camera, and enters the portal on foot.
    if (_mainCamera->IsActive())
        StartMovingCamera();
}

void LevelSelector::StartMovingCamera() {
    // This comes before any change, so that a refused call leaves the running flight and the
    // root's rotation alone.
    if (!CameraFlight::Begin(*_mainCamera))
        return;
    _mainCameraRoot->SetLocalRotation({});
    // With the default values the turn takes 0.5 seconds of the 1 second move, and loading starts
    // about 1.5 seconds after the tap.
    Tweens::Rotate(*_mainCamera, Engine::ToEuler(_place->Rotation()), _afterMovedDelay);
    Tweens::StartSequence(*this).Append(Tweens::Move(*_mainCamera, _place->Position(), _duration)).OnComplete([this] {
        Run(OpenMap());
    });
    TransitionStarted.Raise();
}

Engine::Routine LevelSelector::OpenMap() {
    _buildingHeadWord->SetActive(false);
    co_await Engine::Seconds(_afterMovedDelay);
    ResetScene::LoadLevel(Keys::PushMap, true);
}

} // namespace Quoril
