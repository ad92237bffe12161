/*
 * Decides when and where particles are born, ages them and removes them. Restart rewinds the
 * clock; each late update then runs Advance, which ages the living, lets Emit spawn new ones and
 * drops the dead. Emit moves the clock and splits the work between timed bursts and a steady flow,
 * both of which end in Spawn. Submit draws what is left. OnLoaded has to check the settings before
 * any of this, since the loops and divisions here and in the particle rely on its limits.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/assets/Material.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/render/effects/Particle.h"
#include "engine/scene/Type.h"

namespace Engine {
namespace {

// A looping round subtracts the duration until the clock falls below it, which would never end
// with a duration of 0.
constexpr float ShortestDuration = 0.01f;
/// A longer step in one frame is a teleport, which leaves no particles on its way.
constexpr float LongestStep = 5;
// Prewarming takes as many of these steps as cover the longest life: a life of 1.1 takes 5, or
// 1.25 seconds.
constexpr float PrewarmStep = 0.25f;

/// A count at the start, or a list of [time, count].
std::vector<ParticleSettings::Burst> ReadBursts(const Reader& reader) {
    if (!reader.IsList())
        return {{0, reader.As<int>()}};
    std::vector<ParticleSettings::Burst> bursts;
    for (const Reader& item : reader.Items()) {
        std::array<float, 2> pair{};
        item.Numbers(pair);
        bursts.push_back({pair[0], static_cast<int>(pair[1])});
    }
    return bursts;
}

// 0 when there are no bursts.
float LastBurstTime(const ParticleSettings& settings) {
    float last = 0;
    for (const ParticleSettings::Burst& burst : settings.bursts)
        last = std::max(last, burst.time);
    return last;
}

/// Enough room that playing allocates nothing.
std::size_t UsualCount(const ParticleSettings& settings) {
    // A rate of 20 and a life of up to 2 seconds keep about 40 alive, so this gives 41 before the
    // bursts are added.
    float count = std::ceil(settings.rate * settings.life.max) + 1;
    for (const ParticleSettings::Burst& burst : settings.bursts)
        count += static_cast<float>(burst.count);
    return static_cast<std::size_t>(glm::clamp(count, 0.0f, static_cast<float>(settings.limit)));
}

// Only the x scale counts, without its sign, so a mirrored node does not turn sizes negative.
EmitterFrame FrameOf(const Node& node) { return {node.Position(), node.Rotation(), std::abs(node.Scale().x)}; }

} // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using S = ParticleSettings;
    // The settings live behind a pointer, so a plain member pointer into this class cannot reach
    // them; this goes through `m_Settings` and reads the value as the member's own type.
    const auto field = [&type](std::string_view name, auto member) {
        type.Field(name,
                   [member](ParticleSystem& self, const Reader& value) { value.Into((*self.m_Settings).*member); });
    };
    field("playOnEnable", &S::playOnEnable);
    field("loop", &S::loop);
    field("prewarm", &S::prewarm);
    field("unscaled", &S::unscaled);
    field("delay", &S::delay);
    field("duration", &S::duration);
    field("rate", &S::rate);
    field("perUnit", &S::perUnit);
    field("limit", &S::limit);
    field("shape", &S::shape);
    field("radius", &S::radius);
    field("hollow", &S::hollow);
    field("angle", &S::angle);
    field("arc", &S::arc);
    field("even", &S::even);
    field("extent", &S::extent);
    field("direction", &S::direction);
    field("space", &S::space);
    field("life", &S::life);
    field("speed", &S::speed);
    field("velocity", &S::velocity);
    field("gravity", &S::gravity);
    field("drag", &S::drag);
    field("orbit", &S::orbit);
    field("wander", &S::wander);
    field("floor", &S::floor);
    field("size", &S::size);
    field("aspect", &S::aspect);
    field("rotation", &S::rotation);
    field("spin", &S::spin);
    field("color", &S::color);
    field("sizeOverLife", &S::sizeOverLife);
    field("heightOverLife", &S::heightOverLife);
    field("colorOverLife", &S::colorOverLife);
    field("alphaOverLife", &S::alphaOverLife);
    field("facing", &S::facing);
    field("stretch", &S::stretch);
    field("pivot", &S::pivot);
    field("nudge", &S::nudge);
    field("align", &S::align);
    field("tumble", &S::tumble);
    field("mesh", &S::mesh);
    field("sheet", &S::sheet);
    field("cycles", &S::cycles);
    type.Field("burst", [](ParticleSystem& self, const Reader& value) { self.m_Settings->bursts = ReadBursts(value); });
    type.Method("Play", [](ParticleSystem& self, const Argument&) { self.Play(); });
    type.Method("Stop", [](ParticleSystem& self, const Argument&) { self.Stop(); });
}

ParticleSystem::ParticleSystem() : m_Settings(std::make_unique<ParticleSettings>()), m_Random(RenderWorld::NextSeed()) {
    SetMaterial(Resources::Require<Material>("Materials/Particle"));
}

// Defined here because the header only declares the types that its members own, and destroying
// them needs the whole types.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnLoaded() {
    ParticleSettings& settings = *m_Settings;
    if (settings.duration < ShortestDuration || settings.life.min <= 0 || settings.life.max < settings.life.min)
        throw Failure("particles need a duration and a life above 0");
    if (settings.sheet.x < 1 || settings.sheet.y < 1 || settings.limit < 1 || settings.direction == Vec3(0))
        throw Failure("particles need a sheet and a limit of at least 1, and a direction");
    // A round starts over at its duration, so a later burst would fire or not depending on where a
    // frame happened to end.
    if (settings.loop && LastBurstTime(settings) >= settings.duration)
        throw Failure("a looping system's bursts must come before the end of its duration");
    // Must follow the check for zero, which has no direction. Turning the shape and orbiting both
    // use this as an axis.
    settings.direction = Normalized(settings.direction);
    m_Particles.reserve(UsualCount(settings));
}

template <class Visit>
void ParticleSystem::ForEachSystem(Reach reach, Visit visit) const {
    // The cast lets IsAlive, which is const, share this walk with the operations that change
    // systems.
    if (reach == Reach::Self) {
        visit(const_cast<ParticleSystem&>(*this));
        return;
    }
    // Only components of exactly this type are visited, which is what makes the cast below valid.
    const TypeInfo& type = GetType();
    GetNode().ForEachBelow([&](const Node& node) {
        for (const auto& component : node.Components())
            if (&component->GetType() == &type)
                visit(static_cast<ParticleSystem&>(*component));
    });
}

void ParticleSystem::Play(Reach reach) {
    ForEachSystem(reach, [](ParticleSystem& system) { system.Restart(); });
}

void ParticleSystem::Stop(Reach reach) {
    ForEachSystem(reach, [](ParticleSystem& system) { system.m_Emitting = false; });
}

void ParticleSystem::Clear(Reach reach) {
    ForEachSystem(reach, [](ParticleSystem& system) { system.m_Particles.clear(); });
}

bool ParticleSystem::IsAlive(Reach reach) const {
    bool alive = false;
    ForEachSystem(reach, [&alive](const ParticleSystem& system) {
        // A disabled system does not count, whatever state it holds.
        alive |= system.IsEnabled() && (system.m_Emitting || !system.m_Particles.empty());
    });
    return alive;
}

std::size_t ParticleSystem::ParticleCount() const { return m_Particles.size(); }

float ParticleSystem::StartSize() const { return m_Settings->size.Middle() * m_SizeScale; }

// The settings stay as loaded and only a factor changes. With sizes from 0.2 to 0.4 the middle is
// 0.3, so setting 0.6 gives a factor of 2 and new particles from 0.4 to 0.8. Living ones keep
// their size. A middle of 0 cannot be scaled, and the call then does nothing.
void ParticleSystem::SetStartSize(float size) {
    if (const float usual = m_Settings->size.Middle(); usual != 0)
        m_SizeScale = size / usual;
}

float ParticleSystem::StartSpeed() const { return m_Settings->speed.Middle() * m_SpeedScale; }

void ParticleSystem::SetStartSpeed(float speed) {
    if (const float usual = m_Settings->speed.Middle(); usual != 0)
        m_SpeedScale = speed / usual;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_Settings->playOnEnable)
        Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleSystem::Restart() {
    // Playing a running loop again must not disturb its rhythm or repeat the delay and prewarming.
    if (m_Emitting && m_Settings->loop)
        return;
    m_Emitting = true;
    m_Time = -m_Settings->delay;
    m_Owed = 0;
    // Forgetting the place keeps a move made between two plays from earning particles. It also
    // tells the next late update that this is the first pass, when prewarming is due.
    m_LastPlace.reset();
}

void ParticleSystem::OnLateUpdate(float delta) {
    // Nothing is emitted before this pass, so that whoever plays an effect can place it afterwards.
    if (m_Emitting && !m_LastPlace && m_Settings->prewarm && m_Settings->loop)
        for (auto steps = static_cast<int>(std::ceil(m_Settings->life.max / PrewarmStep)); steps > 0; --steps)
            Advance(PrewarmStep);
    Advance(m_Settings->unscaled ? Time::UnscaledDelta() : delta);
}

// The living age first, because new particles arrive with the age they have at the end of this
// step. Removal comes last, so that one born already past its life in a long frame is never drawn.
void ParticleSystem::Advance(float delta) {
    for (Particle& particle : m_Particles)
        particle.age += delta;
    if (m_Emitting && delta > 0)
        Emit(delta);
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Emit(float delta) {
    const ParticleSettings& settings = *m_Settings;
    const float from = m_Time;
    m_Time += delta;
    EmitBursts(from, m_Time);
    // Only the part of the step inside the round counts. After a delay, a step from -0.05 to 0.15
    // emits for 0.15 seconds; wholly within the delay the result is not positive and earns
    // nothing.
    EmitSteadily((settings.loop ? m_Time : std::min(m_Time, settings.duration)) - std::max(from, 0.0f));
    if (!settings.loop) {
        const bool isSteady = settings.rate > 0 || settings.perUnit > 0;
        // A burst fires only once the clock has passed its time, so a clock that stands exactly on
        // the last burst must go on.
        m_Emitting = m_Time <= LastBurstTime(settings) || (isSteady && m_Time < settings.duration);
        return;
    }
    // With a duration of 1, a step from 0.9 to 1.1 has fired the end of the old round above; here
    // the clock becomes 0.1 and bursts from 0 to 0.1 fire for the new one. A long step may pass
    // several rounds.
    while (m_Time >= settings.duration) {
        m_Time -= settings.duration;
        EmitBursts(0, m_Time);
    }
}

// Takes in `from` but not `to`, so that steps that follow each other neither miss a burst nor
// repeat it. Evenly spread, 4 particles lie at 0.125, 0.375, 0.625 and 0.875.
void ParticleSystem::EmitBursts(float from, float to) {
    const ParticleSettings& settings = *m_Settings;
    for (const auto& [time, count] : settings.bursts)
        for (int i = 0; time >= from && time < to && i < count; ++i)
            Spawn(0, GetNode().Position(),
                  settings.even ? (static_cast<float>(i) + 0.5f) / static_cast<float>(count) : m_Random.Value());
}

void ParticleSystem::EmitSteadily(float seconds) {
    const ParticleSettings& settings = *m_Settings;
    const Vec3 place = GetNode().Position();
    const Vec3 before = m_LastPlace && Distance(*m_LastPlace, place) < LongestStep ? *m_LastPlace : place;
    // Stored during the delay too, so that movement before the first birth is not paid for later.
    m_LastPlace = place;
    const float earned = seconds > 0 ? settings.rate * seconds + settings.perUnit * Distance(before, place) : 0;
    // Each particle is born at its own moment and place within the frame, so that a fast emitter leaves no clumps.
    for (m_Owed += earned; m_Owed >= 1 && earned > 0; m_Owed -= 1) {
        // The share of the step that has passed since this birth. With 0.5 owed and 2 earned, the
        // births lie at (2.5 - 1) / 2 = 0.75 and 0.25 of a step ago, and 0.5 is carried over.
        const float since = Clamp01((m_Owed - 1) / earned);
        const float age = since * seconds;
        Spawn(age, Lerp(place, before, since), settings.even ? (m_Time - age) / settings.duration : m_Random.Value());
    }
}

void ParticleSystem::Spawn(float age, Vec3 place, float along) {
    if (std::ssize(m_Particles) >= m_Settings->limit)
        return;
    Particle& particle = m_Particles.emplace_back(Particle::Born(*m_Settings, m_Random, along));
    particle.age = age;
    particle.size *= m_SizeScale;
    particle.speed *= m_SpeedScale;
    // The turn and scale are those of now, but the position is the point on the way where it was
    // born. In world space the particle keeps this frame for life.
    particle.birthplace = FrameOf(GetNode());
    particle.birthplace.position = place;
}

void ParticleSystem::Submit(DrawList& list) {
    if (m_Particles.empty() || !list.BeginFlat(*this, GetNode().Position()))
        return;
    const EmitterFrame now = FrameOf(GetNode());
    // Local particles are drawn in the node's present frame and so move along with it.
    const bool follows = m_Settings->space == ParticleSettings::Space::Local;
    for (const Particle& particle : m_Particles)
        particle.Draw(list, *m_Settings, follows ? now : particle.birthplace);
}

} // namespace Engine
