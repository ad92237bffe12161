/// A finished map: its plan, the props on it, its colliders and its light.
#pragma once

#include "bake/map/Site.h"
#include "bake/model/Model.h"
#include "bake/raster/Studio.h"

namespace Bake {

struct Placement {
    const Model* model = nullptr;
    glm::vec3 position;
    float yaw = 0;
    float scale = 1;

    glm::mat4 Matrix() const { return Compose(position, FromEuler({0, yaw, 0}), glm::vec3(scale)); }
};

/// An upright box on the ground.
struct Barrier {
    glm::vec2 center;
    glm::vec2 size;
    float yaw = 0;
};

/// A named place for the game to find, or a template to show there.
struct Marker {
    std::string name;
    glm::vec3 position;
    float yaw = 0;
    std::string source;
};

/// What the light map multiplies the light by.
struct Shading {
    glm::vec3 open{1};                     ///< Under the open sky.
    glm::vec3 shadow{0.62f, 0.68f, 0.82f}; ///< Out of the sun.
    glm::vec3 gloom{0.6f, 0.66f, 0.75f};   ///< Far beyond the walls.
    float occlusion = 0.7f;
    float clouds = 0.1f;
    float dapple = 0; ///< How dark the shadows of unseen leaves are, which thin out away from the walls.
};

struct Map {
    std::string name;
    FloorPlan plan;
    std::vector<Site> sites;
    std::vector<Polyline> walls;
    Model ground;
    std::vector<Placement> props;
    std::vector<Barrier> barriers;
    std::vector<Marker> markers;
    std::vector<PointLight> lights;
    Lighting lighting;
    Shading shading;
};

} // namespace Bake
