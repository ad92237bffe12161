/// One particle. All is decided at its birth and its place is a formula of its age, so that simulating it is one
/// addition, the same at any frame rate, and the rest is paid for only when it is drawn.
#pragma once

#include "engine/render/effects/ParticleSettings.h"

namespace Engine {

class DrawList;

/// Where an emitter is in the world.
struct EmitterFrame {
    Vec3 position;
    Quat rotation;
    float scale = 1;
};

struct Particle {
    /// `along` runs from 0 to 1 round a ring or along a line.
    static Particle Born(const ParticleSettings& settings, RandomStream& random, float along);

    Vec3 PlaceAt(float time, const ParticleSettings& settings, const EmitterFrame& emitter) const;
    /// Adds it to the flat geometry that the list has begun.
    void Draw(DrawList& list, const ParticleSettings& settings, const EmitterFrame& emitter) const;

    float age = 0;
    float life = 1;
    EmitterFrame birthplace;
    /// In the emitter's space.
    Vec3 start, heading;
    float speed = 0;
    float orbit = 0;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    Color color;
    /// A point inside the unit sphere, from which it takes its way of wandering and tumbling.
    Vec3 whim;
    /// From 0 to 1; picks its cell of a sheet that is not played.
    float pick = 0;
};

} // namespace Engine
