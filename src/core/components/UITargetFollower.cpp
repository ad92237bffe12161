#include "core/components/UITargetFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void UITargetFollower::Describe(Engine::Type<UITargetFollower>& type) {
    type.Field("_worldCamera", &UITargetFollower::_worldCamera);
    type.Field("_canvas", &UITargetFollower::_canvas);
    type.Field("_target", &UITargetFollower::_target);
    type.Field("_connectedText", &UITargetFollower::_connectedText);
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

void UITargetFollower::Follow() {
    const Engine::Camera* camera = _worldCamera ? _worldCamera.Get() : Engine::Camera::Main();
    if (!_target || !camera)
        return;
    const Vec3 point = camera->WorldToScreen(_target->Position());
    GetNode().SetPosition(Engine::Canvas::ScreenToWorld(point));
    if (_connectedText)
        _connectedText->SetEnabled(point.z > 0);
}

} // namespace Quoril
