/*
 * Makes its node follow a target, either as the target's child in the world or by moving over its
 * place on the screen. OnStart chooses the camera and disables the component if there is no target
 * yet.
 */
#include "hud/older/UIFollowTarget.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"

namespace Quoril {

void UIFollowTarget::Describe(Engine::Type<UIFollowTarget>& type) {
    type.Field("mTarget", &UIFollowTarget::mTarget);
    type.Field("disableIfInvisible", &UIFollowTarget::disableIfInvisible);
    type.Field("mIs3D", &UIFollowTarget::mIs3D);
    type.Method("SetTarget", &UIFollowTarget::SetTarget);
}

void UIFollowTarget::OnStart() {
    if (!mTarget) {
        Log::Error("Expected to have 'target' set to a valid transform");
        return SetEnabled(false);
    }
    gameCamera = Engine::Camera::ForLayer(mTarget->Layer());
    if (!gameCamera)
        gameCamera = Engine::Camera::Main();
}

void UIFollowTarget::OnLateUpdate(float) {
    if (!mTarget)
        return;
    if (!mIs3D)
        return FollowOnScreen();
    // Done only while the parent differs, so a local place or scale set later is kept.
    if (Node& node = GetNode(); node.Parent() != mTarget) {
        node.SetParent(mTarget);
        node.SetLocalPosition(Vec3(0));
        node.SetLocalScale(Vec3(1));
    }
}

void UIFollowTarget::FollowOnScreen() {
    if (!gameCamera)
        return;
    const Vec3 point = gameCamera->WorldToViewport(mTarget->Position());
    const bool inside = point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
    // A point behind a perspective camera can still project inside the picture, so its depth is
    // tested too. A node that fails the test stays where it was.
    mIsVisible = (point.z > 0 || gameCamera->orthographic) && (inside || !disableIfInvisible);
    if (!mIsVisible)
        return;
    Node& node = GetNode();
    node.SetPosition(Engine::Canvas::ScreenToWorld(gameCamera->WorldToScreen(mTarget->Position())));
    // Snaps the local place that the move has just produced: (10.7, -3.2) becomes (10, -4), with a
    // depth of 0.
    node.SetLocalPosition({glm::floor(Vec2(node.LocalPosition())), 0});
}

} // namespace Quoril
