/// Says where the scene's light map lies: it is projected straight down onto a rectangle in the node's x and z.
#pragma once

#include "engine/content/Resources.h"
#include "engine/scene/Component.h"

namespace Engine {

class Texture;

/// Of several that run, the one enabled last counts. The map multiplies the lit colour, with 128 for "unchanged".
class LightMapArea : public Component {
public:
    static void Describe(Type<LightMapArea>& type);

    /// Takes a point in the world to the light map's coordinates, in x and y.
    Mat4 WorldToMap() const;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The x and z of the picture's top left corner, and of its bottom right.
    Vec2 m_Min{-1}, m_Max{1};
    /// Becomes the scene's light map when the area is enabled.
    Asset<Texture> m_Texture;
    ListPlace m_Place;
};

} // namespace Engine
