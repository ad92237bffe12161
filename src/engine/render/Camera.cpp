/*
 * Keeps the running cameras in a list shared through RenderWorld and converts points between
 * world, viewport and screen. Switching a camera on or off adds it to the list or removes it, and
 * the lookups search that list. The conversions and the projection all rest on HalfView, so
 * picking and drawing agree on what the camera sees.
 */
#include "engine/render/Camera.h"

#include "engine/base/Failure.h"
#include "engine/base/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Type.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

/// Half the width and height that the camera sees at a distance.
Vec2 HalfView(const Camera& camera, float distance) {
    // An orthographic camera sees the same at every distance, while in perspective the view grows
    // in proportion to it.
    float half =
        camera.orthographic ? camera.orthographicSize : distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    const float shape = camera.Aspect();
    // With holdWidthBelow 1 and a shape of 0.5, a half height of 5 becomes 10 and the half width
    // stays 5, as it would be at shape 1.
    if (camera.holdWidthBelow && shape < *camera.holdWidthBelow)
        half *= *camera.holdWidthBelow / shape;
    return {half * shape, half};
}

template <class Test>
Camera* FirstCamera(Test test) {
    // The list stands in the order of switching on until All sorts it in place, so which match
    // comes first can depend on that.
    const auto found = std::ranges::find_if(RenderWorld::Cameras(), test);
    return found == RenderWorld::Cameras().end() ? nullptr : *found;
}

void ReadViewport(Camera& camera, const Reader& reader) {
    const auto box = reader.As<Vec4>();
    // Content gives the left, the bottom, the width and the height, while the box is kept as two
    // corners.
    camera.viewport = Box2::FromSize({box.x, box.y}, {box.z, box.w});
}

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("near", &Camera::nearClip);
    type.Field("far", &Camera::farClip);
    type.Field("aspect", &Camera::aspect);
    type.Field("holdWidthBelow", &Camera::holdWidthBelow);
    type.Field("depth", &Camera::depth);
    type.Field("layers", &Camera::layers);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
    type.Field("viewport", ReadViewport);
    type.Field("studio", &Camera::studio);
}

void Camera::OnLoaded() {
    // Only an orthographic camera may have its near plane at or behind itself; in perspective the
    // view there has no size.
    if (farClip <= nearClip || (!orthographic && nearClip <= 0))
        throw Failure("a camera needs near < far, and in perspective 0 < near");
    if (fieldOfView <= 0 || fieldOfView >= 180 || orthographicSize <= 0)
        throw Failure("a camera needs a fieldOfView between 0 and 180 and an orthographicSize above 0");
    if (holdWidthBelow && *holdWidthBelow <= 0)
        throw Failure("a camera's holdWidthBelow is a width over a height, above 0");
}

void Camera::OnEnable() { RenderWorld::Cameras().push_back(this); }

void Camera::OnDisable() { std::erase(RenderWorld::Cameras(), this); }

Camera* Camera::Main() {
    return FirstCamera([](const Camera* camera) { return camera->GetNode().Tag() == "MainCamera"; });
}

Camera* Camera::ForLayer(int layer) {
    return FirstCamera([layer](const Camera* camera) { return !camera->target && camera->layers.Has(layer); });
}

std::span<Camera* const> Camera::All() {
    // An insertion sort keeps equal depths in their order and allocates nothing.
    std::vector<Camera*>& cameras = RenderWorld::Cameras();
    // Everything before `next` is sorted already. Depths 0, 2, 1 become 0, 1, 2: the upper bound
    // of 1 is the place of the 2, and the rotation puts 1 there. The span returned looks into the
    // shared list, so switching a camera on or off can invalidate it.
    for (auto next = cameras.begin(); next != cameras.end(); ++next)
        std::rotate(std::ranges::upper_bound(cameras.begin(), next, (*next)->depth, {}, &Camera::depth), next,
                    next + 1);
    return cameras;
}

Box2 Camera::PixelRect() const {
    const Vec2 size = target ? Vec2(target->Size()) : Screen::Size();
    return {viewport.min * size, viewport.max * size};
}

float Camera::Aspect() const {
    // At least one pixel each way keeps an empty rectangle from causing a division by zero.
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    return aspect.value_or(size.x / size.y);
}

Mat4 Camera::ViewMatrix() const {
    // The view undoes the node's turn and position, but leaves its scale out. The conjugate of a
    // unit quaternion is its inverse.
    const Quat back = glm::conjugate(GetNode().Rotation());
    return Compose(back * -GetNode().Position(), back, Vec3(1));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(*this, nearClip);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    constexpr float Nearest = 1e-6f;
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // On the camera's own plane the perspective view has no size, so a tiny distance stands in for
    // zero. Behind the camera the half size turns negative, which mirrors the point through the
    // centre.
    const Vec2 half = HalfView(*this, std::abs(seen.z) < Nearest ? Nearest : seen.z);
    // With a half view of 4 by 2, a point seen at 2, 1 lands at 0.75, 0.75.
    return {Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 inViewport = WorldToViewport(point);
    return {PixelRect().At(inViewport), inViewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen{(Vec2(point) * 2.0f - 1.0f) * HalfView(*this, point.z), point.z};
    return GetNode().Position() + GetNode().Rotation() * seen;
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Box2 pixels = PixelRect();
    return ViewportToWorld({(Vec2(point) - pixels.min) / glm::max(pixels.Size(), 1.0f), point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Joining the points under one pixel on the near and far planes serves both projections:
    // orthographic rays come out parallel, perspective ones spread.
    const Vec3 origin = ScreenToWorld({point, nearClip});
    return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

bool Camera::Sees(const Bounds& bounds) const { return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(bounds); }

} // namespace Engine
