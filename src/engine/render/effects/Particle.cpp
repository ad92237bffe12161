/*
 * Computes a particle's birth, path and picture from its settings. Born draws its random values
 * once; from then on PlaceAt derives the place from time alone, without changing the particle.
 * Draw evaluates the ramps at the present age, asks PlaceAt for the place, and adds either a mesh
 * or a quad if the list sees it. Lengths are in the emitter's space until PlaceAt applies the
 * frame it is given, which may be the one at birth or the present one.
 */
#include "engine/render/effects/Particle.h"

#include "engine/render/drawing/DrawList.h"

namespace Engine {
namespace {

using Shape = ParticleSettings::Shape;
using Facing = ParticleSettings::Facing;

/// Radians a second.
constexpr float WanderPace = 2.2f;
/// The time over which a particle's velocity is measured.
constexpr float Moment = 0.01f;

Vec3 Heading(float degrees) { return {std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))}; }

// Equal bands of height on a sphere have equal area, so an even height and an even turn spread the
// directions evenly, without crowding at the poles.
Vec3 AnyDirection(RandomStream& random) {
    const float height = random.Range(-1.0f, 1.0f);
    return Heading(random.Range(0.0f, 360.0f)) * std::sqrt(1 - height * height) + Axis::Up * height;
}

/// The turn that takes +y to `direction`.
Quat TurnUpTo(Vec3 direction) { return direction == Axis::Up ? Quat() : Quat(Axis::Up, Normalized(direction)); }

// Turns `from` by the angle toward `toward`. The result keeps length 1 only if both are unit
// vectors at right angles.
Vec3 Tilted(Vec3 from, Vec3 toward, float degrees) {
    return from * std::cos(glm::radians(degrees)) + toward * std::sin(glm::radians(degrees));
}

/// The place and direction in which a particle leaves the shape.
Ray Leave(const ParticleSettings& settings, RandomStream& random, float along) {
    const Quat turn = TurnUpTo(settings.direction);
    // The arc is centred on +z: with an arc of 90, `along` 0 gives -45 degrees and 1 gives +45.
    const Vec3 outward = Heading(settings.arc * (along - 0.5f));
    // The root favours the rim, where a disc has more area; with hollow 0 this fills the disc
    // evenly. Radius 2 and hollow 0.5 give distances from 1 to 2.
    const float reach = settings.radius * Lerp(settings.hollow, 1.0f, std::sqrt(random.Value()));
    const auto scattered = [&] {
        return turn * Tilted(Axis::Up, Heading(random.Range(0.0f, 360.0f)), settings.angle * std::sqrt(random.Value()));
    };
    switch (settings.shape) {
    case Shape::Sphere:
    case Shape::Hemisphere: {
        Vec3 direction = AnyDirection(random);
        // Folding the lower half upward must come before the turn, since only there is +y the
        // middle of the hemisphere.
        if (settings.shape == Shape::Hemisphere)
            direction = turn * Vec3(direction.x, std::abs(direction.y), direction.z);
        return {direction * reach, direction};
    }
    case Shape::Cone:
        return {turn * outward * reach, turn * Tilted(Axis::Up, outward, settings.angle * std::sqrt(random.Value()))};
    // A ring's angle is exact and rises from outward toward the direction: 0 leaves flat, 90
    // straight along it. The other shapes with an angle treat it as the most a particle may stray.
    case Shape::Ring: return {turn * outward * settings.radius, turn * Tilted(outward, Axis::Up, settings.angle)};
    case Shape::Disc: return {turn * outward * reach, scattered()};
    case Shape::Box:
        return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.extent, scattered()};
    case Shape::Line: return {settings.extent * along, scattered()};
    }
    return {};
}

// Cells count along a row first. A 4 by 2 sheet has 8 cells; with 1 cycle, progress 0.5 gives cell
// 4, which is column 0 of row 1. The remainder wraps further cycles round to the first cell. With
// cycles at 0 the particle keeps the one cell its pick chose.
Box2 SheetCell(const ParticleSettings& settings, float progress, float pick) {
    const int columns = static_cast<int>(settings.sheet.x), cells = columns * static_cast<int>(settings.sheet.y);
    const float share = settings.cycles > 0 ? progress * settings.cycles : pick;
    const int cell = static_cast<int>(share * static_cast<float>(cells)) % cells;
    return Box2::FromSize(Vec2(cell % columns, cell / columns) / settings.sheet, 1.0f / settings.sheet);
}

/// How a mesh, or a quad on the ground, is turned.
Quat Attitude(const Particle& particle, const ParticleSettings& settings, const EmitterFrame& emitter, float degrees) {
    // The small offset gives a whim of zero an axis to turn about, and the pick gives each
    // particle its own starting angle. Tumbling ignores the emitter's rotation.
    if (settings.tumble)
        return AngleAxis(degrees + 360 * particle.pick, Normalized(particle.whim + Vec3(0, 0, 0.01f)));
    const Quat aligned =
        settings.align ? LookRotation(settings.mesh ? particle.heading : Flat(particle.heading)) : Quat();
    return emitter.rotation * aligned * AngleAxis(degrees, Axis::Up);
}

/// The directions of a quad's right and top edges.
std::pair<Vec3, Vec3> QuadAxes(const Particle& particle, const ParticleSettings& settings, const EmitterFrame& emitter,
                               const View& view, float degrees) {
    if (settings.facing == Facing::Ground) {
        const Quat turn = Attitude(particle, settings, emitter, degrees);
        return {turn * Axis::Right, turn * Axis::Forward};
    }
    const Quat frame = settings.facing == Facing::Node ? emitter.rotation : view.rotation;
    const Vec3 right = frame * Axis::Right, up = settings.facing == Facing::Upright ? Axis::Up : frame * Axis::Up;
    if (degrees == 0)
        return {right, up};
    return {Tilted(right, -up, degrees), Tilted(up, right, degrees)};
}

} // namespace

Particle Particle::Born(const ParticleSettings& settings, RandomStream& random, float along) {
    const Ray way = Leave(settings, random, along);
    return {.life = settings.life.Draw(random),
            .start = way.origin,
            .heading = way.direction,
            .speed = settings.speed.Draw(random),
            .orbit = settings.orbit.Draw(random),
            .size = settings.size.Draw(random),
            .rotation = settings.rotation.Draw(random),
            .spin = settings.spin.Draw(random),
            .color = settings.color.At(random.Value()),
            .whim = random.InsideUnitSphere(),
            .pick = random.Value()};
}

// `start`, `heading` and `velocity` are in the emitter's space, while gravity pulls down in the
// world however the emitter is turned. The emitter's scale enlarges both.
Vec3 Particle::PlaceAt(float time, const ParticleSettings& settings, const EmitterFrame& emitter) const {
    const float drag = settings.drag;
    // Drag makes the starting speed die away exponentially, and this is its integral. With drag 2,
    // after 1 second travel is about 0.43, so a speed of 10 has covered 4.3 instead of 10. expm1
    // stays exact where drag times time is tiny. `velocity` is not slowed.
    const float travel = drag > 0 ? -std::expm1(-drag * time) / drag : time;
    const float fall = drag > 0 ? (time - travel) / drag : time * time / 2;
    Vec3 local = start + heading * speed * travel + settings.velocity * time;
    // The orbit turns the whole way so far about the emitter's origin, so it has to follow the
    // movement above; the wandering added next is not turned.
    if (orbit != 0)
        local = AngleAxis(orbit * time, settings.direction) * local;
    // Subtracting the wave's value at time 0 makes the particle begin exactly at its start.
    if (settings.wander != 0)
        local += (glm::sin(whim * 9.0f + (1.0f + whim * 0.5f) * WanderPace * time) - glm::sin(whim * 9.0f)) *
                 settings.wander;
    Vec3 place = emitter.position + (emitter.rotation * local - Axis::Up * settings.gravity * fall) * emitter.scale;
    if (settings.floor)
        place.y = std::max(place.y, *settings.floor);
    return place;
}

void Particle::Draw(DrawList& list, const ParticleSettings& settings, const EmitterFrame& emitter) const {
    // Life is above 0, because OnLoaded refuses a range that reaches 0.
    const float progress = age / life;
    Color shown = color * settings.colorOverLife.At(progress);
    shown.a *= settings.alphaOverLife.At(progress);
    const float growth = settings.sizeOverLife.At(progress);
    const float width = size * emitter.scale * growth;
    const float height = size * emitter.scale * settings.aspect *
                         (settings.heightOverLife ? settings.heightOverLife->At(progress) : growth);
    const Vec3 place = PlaceAt(age, settings, emitter);
    if (shown.a <= 0 || width <= 0)
        return;

    const View& view = list.GetView();
    const Box2 uv = SheetCell(settings, progress, pick);
    const float degrees = rotation + spin * age;
    if (const Mesh* mesh = settings.mesh.get()) {
        const Mat4 world = Compose(place, Attitude(*this, settings, emitter, degrees), {width, height, width});
        if (list.Sees(mesh->GetBounds().Transformed(world)))
            list.AddFlatMesh(*mesh, {0, static_cast<std::uint32_t>(mesh->indices.size())}, world, shown, uv);
        return;
    }

    Vec3 right, up;
    if (settings.facing == Facing::Stretched) {
        // Measured from the path itself, so drag, gravity, orbit and wandering all tilt the
        // streak. A particle that hardly moves falls back to its heading, as a velocity near 0 has
        // no usable direction.
        const Vec3 velocity = (PlaceAt(age + Moment, settings, emitter) - place) / Moment;
        const Vec3 along = Length(velocity) > Moment ? Normalized(velocity) : emitter.rotation * heading;
        right = Normalized(glm::cross(view.ToEye(place), along)) * width / 2.0f;
        // A height of 0.3, a speed of 10 and a stretch of 0.05 make a streak 0.3 + 0.5 = 0.8 long;
        // `up` is half of it.
        up = (along * height + velocity * settings.stretch) / 2.0f;
    } else {
        std::tie(right, up) = QuadAxes(*this, settings, emitter, view, degrees);
        right *= width / 2;
        up *= height / 2;
    }
    // `up` is half the quad, so a pivot of 1 puts the top edge on the particle's place and -1 the
    // bottom edge.
    Vec3 center = place - up * settings.pivot;
    if (settings.nudge != 0)
        center += view.ToEye(center) * settings.nudge * emitter.scale;
    // The absolute values add up to a box that holds all four corners, whichever way the quad is
    // turned.
    const Vec3 reach = glm::abs(right) + glm::abs(up);
    if (list.Sees({center - reach, center + reach}))
        list.AddQuad(center, right, up, shown, uv);
}

} // namespace Engine
