/// What content says about a particle system. docs/rendering.md explains each field.
#pragma once

#include "engine/content/Resources.h"
#include "engine/render/effects/Ramp.h"

namespace Engine {

class Mesh;

struct ParticleSettings {
    enum class Shape { Sphere, Hemisphere, Cone, Ring, Disc, Box, Line };
    enum class Space { World, Local };
    enum class Facing { Camera, Stretched, Ground, Upright, Node };

    struct Burst {
        // Seconds from the start of the round, after the delay.
        float time;
        int count;
    };

    // When particles are born
    bool playOnEnable = true;
    bool loop = false;
    // Has an effect only together with `loop`.
    bool prewarm = false;
    bool unscaled = false;
    float delay = 0;
    float duration = 1;
    float rate = 0;
    // Particles for each unit of distance the node moves, on top of `rate`.
    float perUnit = 0;
    std::vector<Burst> bursts;
    // Births beyond it are dropped, not put off.
    int limit = 300;

    // Where, and which way they leave
    Shape shape = Shape::Sphere;
    float radius = 0;
    // The share of the radius left empty in the middle: 0 fills the shape, 1 leaves its rim.
    float hollow = 0;
    float angle = 0;
    float arc = 360;
    // Spaces `along` evenly instead of drawing it at random.
    bool even = false;
    Vec3 extent{1};
    Vec3 direction = Axis::Up;

    // How they move
    Space space = Space::World;
    Spread life{1};
    Spread speed{0};
    Vec3 velocity{0};
    float gravity = 0;
    float drag = 0;
    Spread orbit{0};
    float wander = 0;
    // A height in the world, below which no particle sinks.
    std::optional<float> floor;

    // How they look
    Spread size{0.3f};
    float aspect = 1;
    Spread rotation{0};
    Spread spin{0};
    Ramp<Color> color{Color::White()};
    Ramp<float> sizeOverLife{1.0f};
    // Without it, height follows `sizeOverLife` as width does.
    std::optional<Ramp<float>> heightOverLife;
    Ramp<Color> colorOverLife{Color::White()};
    Ramp<float> alphaOverLife{1.0f};
    Facing facing = Facing::Camera;
    float stretch = 0.05f;
    float pivot = 0;
    float nudge = 0;
    bool align = false;
    bool tumble = false;
    Asset<Mesh> mesh;
    Vec2 sheet{1};
    // 0 shows one random cell for the whole life.
    float cycles = 1;
};

} // namespace Engine
