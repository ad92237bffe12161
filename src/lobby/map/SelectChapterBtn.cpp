/*
 * Turns a press on an island into a camera flight and then an open chapter. OnLoaded takes the
 * chapter's number from the node's name and finds the collider, which the view's events switch off
 * while a chapter is open. The pose before the flight goes into static fields, where
 * SelectStageExUI reads it for the way back.
 */
#include "lobby/map/SelectChapterBtn.h"

#include "core/util/Numbers.h"
#include "engine/base/Failure.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "lobby/map/ChapterView.h"

namespace Quoril {

using Engine::Tweens;

std::optional<int> NumberInName(const Node& node) {
    const std::string_view name = node.Name();
    // "Island_12" gives 12. Without a "_" rfind returns npos, adding 1 wraps it to 0, and the
    // whole name is parsed.
    return ParseNumber<int>(name.substr(name.rfind('_') + 1));
}

void SelectChapterBtn::Describe(Engine::Type<SelectChapterBtn>& type) {
    type.Field("_backToLobbyButton", &SelectChapterBtn::_backToLobbyButton);
    type.Field("_chaptersRoot", &SelectChapterBtn::_chaptersRoot);
    type.Field("_chapterView", &SelectChapterBtn::_chapterView);
    type.Field("_camera", &SelectChapterBtn::_camera);
    type.Field("_cameraPoint", &SelectChapterBtn::_cameraPoint);
    type.Field("_transitionDuration", &SelectChapterBtn::_transitionDuration);
}

void SelectChapterBtn::OnLoaded() {
    const std::optional<int> chapter = NumberInName(GetNode());
    m_Collider = GetNode().Get<Engine::Collider>();
    if (!chapter || !m_Collider)
        throw Engine::Failure("an island needs a collider, and a name that ends in \"_\" and its chapter");
    m_CurStage = *chapter;
}

void SelectChapterBtn::OnEnable() {
    _chapterView->Opened.Subscribe(this, [this] { m_Collider->SetEnabled(false); });
    _chapterView->Closed.Subscribe(this, [this] { m_Collider->SetEnabled(true); });
}

void SelectChapterBtn::OnDisable() {
    if (!_chapterView)
        return;
    _chapterView->Opened.Unsubscribe(this);
    _chapterView->Closed.Unsubscribe(this);
}

void SelectChapterBtn::OnPointerDown(const Engine::PointerEvent&) {
    // A press in mid-flight would remember a point in the air as the overview.
    if (m_Locked || Tweens::IsTweening(*_camera))
        return;
    _backToLobbyButton->SetActive(false);
    _chaptersRoot->SetActive(false);
    // Must come before the tweens, which change the pose. This is the local pose, while the
    // flight's target is a world one.
    TempCameraPos = _camera->LocalPosition();
    TempCameraRotation = _camera->LocalRotation();
    Tweens::Rotate(*_camera, Engine::ToEuler(_cameraPoint->Rotation()), _transitionDuration);
    // The chapter opens when the move ends. The callback has its own copies and does not use this
    // button.
    Tweens::Move(*_camera, _cameraPoint->Position(), _transitionDuration)
        .OnComplete([view = _chapterView, chapter = m_CurStage] { view->Open(chapter); });
}

} // namespace Quoril
