/// A ribbon that its node leaves behind as it moves.
#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/effects/Ramp.h"

namespace Engine {

/// With a `tip` it is the sheet that a blade sweeps, from the node to that point; without, a streak that faces the
/// camera. Its texture's u runs from the head to the tail, and v from the tip to the node.
class Trail : public Renderer {
public:
    static void Describe(Type<Trail>& type);

    Trail();

    /// When it stops emitting, what it has left behind fades out.
    void SetEmitting(bool emitting) { m_Emitting = emitting; }
    bool IsEmitting() const { return m_Emitting; }
    /// Forgets the way it came, as after a teleport.
    void Clear() { m_Samples.clear(); }

    void Submit(DrawList& list) override;

    void OnLoaded() override;
    void OnDisable() override;
    void OnLateUpdate(float delta) override;

private:
    struct Sample {
        Vec3 base, tip;
        float age;
        /// The ribbon does not join it to the sample before.
        bool starts;
    };

    Sample Between(std::size_t index, float share) const;

    /// Seconds until a point of the ribbon is gone.
    float m_Life = 0.25f;
    /// From head to tail: a streak's width, or the share of the blade that a sheet covers from the tip.
    std::optional<Ramp<float>> m_Width;
    Ramp<Color> m_Color{Color::White(), Color::White().WithAlpha(0)};
    std::optional<Vec3> m_Tip;
    bool m_Emitting = true;
    bool m_WasEmitting = false;
    /// The oldest first.
    std::vector<Sample> m_Samples;
};

} // namespace Engine
