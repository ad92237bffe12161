/// Looks along its node's +z and draws what it sees to the screen or into a texture.
#pragma once

#include "engine/content/Resources.h"
#include "engine/math/Box2.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class RenderTexture;

/// Screen points are in pixels and viewport points run from 0 to 1, both from the bottom left. Their z is the distance
/// ahead of the camera, negative behind it.
class Camera : public Component {
public:
    /// What is wiped before the camera draws: the picture (to `background`) and the depth, the depth alone, or nothing.
    enum class Clear { Color, Depth, Nothing };

    static void Describe(Type<Camera>& type);

    /// The first running camera whose node is tagged "MainCamera", or null.
    static Camera* Main();
    /// The first running camera that draws this layer to the screen, or null.
    static Camera* ForLayer(int layer);
    /// The running cameras, in the order they are drawn.
    static std::span<Camera* const> All();

    /// The part of the screen or of the target that it draws into.
    Box2 PixelRect() const;
    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    bool Sees(const Bounds& bounds) const;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

    /// From the bottom of the picture to its top, in degrees, unless `holdWidthBelow` widens it.
    float fieldOfView = 60;
    bool orthographic = false;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 200;
    /// Width over height; without it the camera takes that of its rectangle.
    std::optional<float> aspect;
    /// A shape, as width over height. In a picture narrower than that the camera sees as wide as it would at that
    /// shape, and higher than `fieldOfView` instead, so that a tall window shows what a wide one shows at the sides.
    std::optional<float> holdWidthBelow;
    /// Cameras and overlays of a lower depth are drawn first.
    float depth = 0;
    LayerMask layers = LayerMask::All();
    Clear clear = Clear::Color;
    /// Without it, the colour of the fog.
    std::optional<Color> background;
    /// In shares of the screen or of the target.
    Box2 viewport = Box2::Unit();
    Asset<RenderTexture> target;
    /// Lights things as a portrait does, whatever the scene's light, fog and light map.
    bool studio = false;
};

} // namespace Engine
