/// The meshes that need no model file. Each is one unit across and centred on the origin.
#pragma once

#include "engine/render/assets/Mesh.h"

namespace Engine::Shapes {

/// Upright, facing -z: toward a camera that has the same rotation.
Asset<Mesh> Quad();
/// A quad that lies on the ground, with the top of its texture toward +z.
Asset<Mesh> Plane();
Asset<Mesh> Cube();
Asset<Mesh> Sphere();
/// Lies on the ground.
Asset<Mesh> Disc();

/// A strip between two circles about the y axis: a ring, a slash arc, a cone or a column of light.
struct Band {
    static Band Read(const Reader& reader);

    /// Of the first circle, where v is 1, and of the second, where v is 0.
    Vec2 radius{0.25f, 0.5f};
    /// How far the second circle lies above the first.
    float height = 0;
    /// In degrees, centred on +z; u runs along it from left to right.
    float arc = 360;
    /// The vertices' alpha on the two circles.
    Vec2 alpha{1};
    /// The band narrows to a point on the second circle at both ends, like a crescent.
    bool taper = false;
};

Asset<Mesh> Make(const Band& band);

/// The shape called "Quad", "Plane", "Cube", "Sphere" or "Disc"; null for any other name.
Asset<Mesh> Find(std::string_view name);

} // namespace Engine::Shapes
