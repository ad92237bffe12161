#include "core/components/UITargetFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"

#include <algorithm>

namespace Quoril {

void UITargetFollower::Describe(Engine::Type<UITargetFollower>& type) {
    type.Field("_worldCamera", &UITargetFollower::_worldCamera);
    type.Field("_canvas", &UITargetFollower::_canvas);
    type.Field("_target", &UITargetFollower::_target);
    type.Field("_connectedText", &UITargetFollower::_connectedText);
    type.Field("_topMargin", &UITargetFollower::_topMargin);
    type.Method("SetTarget", &UITargetFollower::SetTarget);
    type.Method("ClearTarget", &UITargetFollower::ClearTarget);
}

void UITargetFollower::Init(Engine::Canvas* canvas, Engine::Camera* camera) {
    _canvas = canvas;
    _worldCamera = camera;
}

void UITargetFollower::SetTarget(Node* target) {
    if (!_canvas || !_worldCamera)
        Init(Node::FindFirst<Engine::Canvas>(), Engine::Camera::Main());
    _target = target;
    Follow();
}

void UITargetFollower::OnLateUpdate(float) { Follow(); }

Vec3 UITargetFollower::KeptBelowTop(Vec3 place) const {
    const float halfHeight = Engine::Rect::Of(GetNode()).Size().y * 0.5f;
    const float highest = Engine::Canvas::ScreenArea().max.y - *_topMargin - halfHeight;
    return {place.x, std::min(place.y, highest), place.z};
}

void UITargetFollower::Follow() {
    const Engine::Camera* camera = _worldCamera ? _worldCamera.Get() : Engine::Camera::Main();
    if (!_target || !camera)
        return;
    const Vec3 point = camera->WorldToScreen(_target->Position());
    Vec3 place = Engine::Canvas::ScreenToWorld(point);
    if (_topMargin)
        place = KeptBelowTop(place);
    GetNode().SetPosition(place);
    if (_connectedText)
        _connectedText->SetEnabled(point.z > 0);
}

} // namespace Quoril
