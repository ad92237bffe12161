/// Emits and draws particles. docs/rendering.md lists the fields.
#pragma once

#include "engine/base/Random.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct Particle;
struct ParticleSettings;

/// Switching it or its node off stops and clears it.
class ParticleSystem : public Renderer {
public:
    /// Whether an operation also reaches the systems on the active nodes below.
    enum class Reach { Self, Children };

    static void Describe(Type<ParticleSystem>& type);

    ParticleSystem();
    ~ParticleSystem() override;

    /// Starts emitting from the beginning, unless it is looping already. Living particles stay.
    void Play(Reach reach = Reach::Children);
    /// Stops emitting. Living particles stay.
    void Stop(Reach reach = Reach::Children);
    /// Removes the living particles.
    void Clear(Reach reach = Reach::Children);

    /// It has been played, and has neither been stopped nor come to its end.
    bool IsPlaying() const { return m_Emitting; }
    /// It is playing or still has particles.
    bool IsAlive(Reach reach = Reach::Children) const;
    std::size_t ParticleCount() const;

    /// The middle of the range that new particles draw from. Setting it scales the whole range.
    float StartSize() const;
    void SetStartSize(float size);
    float StartSpeed() const;
    void SetStartSpeed(float speed);

    void Submit(DrawList& list) override;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float delta) override;

private:
    template <class Visit>
    void ForEachSystem(Reach reach, Visit visit) const;
    void Restart();
    void Advance(float delta);
    void Emit(float delta);
    void EmitBursts(float from, float to);
    void EmitSteadily(float seconds);
    void Spawn(float age, Vec3 place, float along);

    std::unique_ptr<ParticleSettings> m_Settings;
    std::vector<Particle> m_Particles;
    RandomStream m_Random;
    float m_SizeScale = 1;
    float m_SpeedScale = 1;
    bool m_Emitting = false;
    /// Seconds into the present round of emission; negative during the delay.
    float m_Time = 0;
    /// The share of a particle that the rates have earned but not yet emitted.
    float m_Owed = 0;
    std::optional<Vec3> m_LastPlace;
};

} // namespace Engine
