/// A band through a list of points that faces the camera: a beam, a rope or a bolt of lightning.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/Ramp.h"

namespace Engine {

/// Its texture's u runs from the first point to the last.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    LineRenderer();

    void Submit(DrawList& list) override;

    std::vector<Vec3> points;
    /// The points lie in the world rather than in the node's space.
    bool worldSpace = false;
    Ramp<float> width{0.1f};
    Ramp<Color> color{Color::White()};
    /// How far the line strays from its way in a zigzag that keeps changing.
    float jitter = 0;

private:
    std::uint64_t m_Seed;
};

} // namespace Engine
