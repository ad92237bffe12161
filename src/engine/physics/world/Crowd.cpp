#include "engine/physics/world/Crowd.h"

#include "engine/base/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/world/Mover.h"
#include "engine/physics/world/Shape.h"
#include "engine/physics/world/Space.h"

namespace Engine {
namespace {

constexpr int Passes = 6;
/// How fast bodies that find themselves inside each other drift apart, in units a second.
constexpr float PartingSpeed = 8;
/// The share of an old overlap that one step mends. Mending all of it would break contacts and make a crowd tremble.
constexpr float PartingShare = 0.2f;
/// Bodies that lean on each other stay this far inside, so that their contact lasts from step to step.
constexpr float RestingOverlap = 0.03f;
/// How readily a body makes room for one that walks into it, next to how readily it stops itself.
constexpr float BystanderYield = 0.15f;
/// The share of its way that a crowd can take from a firm body.
constexpr float FirmGive = 0.5f;
/// Above zero, so that two firm bodies standing inside each other still part.
constexpr float FirmYield = 1e-5f;
constexpr float GoldenAngle = 137.5f;

/// How readily the body moves along `away`. The one that presses forward is held up rather than the other shoved, so
/// the back of a crowd does not crush its front.
float Yield(const Mover& mover, Vec3 away) {
    const float pressing = Clamp01(-glm::dot(Normalized(Flat(mover.motion)), away));
    return Lerp(mover.Body().IsFirm() ? FirmYield : BystanderYield, 1.0f, pressing) / mover.Body().Mass();
}

/// As much of `distance` as the body allows `other` to move it.
float Allowed(Mover& mover, const Mover& other, float distance) {
    if (!mover.Body().IsFirm() || other.Body().IsFirm())
        return distance;
    distance = glm::min(distance, mover.give);
    mover.give -= distance;
    return distance;
}

} // namespace

void Crowd::Separate(Space& moving) {
    moving.Shapes().ForEach([&moving](Shape& shape) {
        Mover& mover = *shape.GetMover();
        mover.give = Length(Flat(mover.motion)) * FirmGive;
        moving.Place(shape, mover.Lead() + mover.motion);
    });
    m_Contacts.clear();
    moving.Shapes().ForEach([&](Shape& shape) {
        for (const Overlap& overlap : moving.Overlaps(shape, shape.Serial()))
            AddContact(shape, overlap);
    });
    for (int pass = 0; pass < Passes; ++pass)
        for (const Contact& contact : m_Contacts)
            Relax(contact);
}

void Crowd::AddContact(const Shape& shape, const Overlap& overlap) {
    Mover& first = *shape.GetMover();
    Mover& second = *overlap.other->GetMover();
    const Vec3 approach = first.motion - second.motion;
    const Vec3 before = Flat(shape.Center() - overlap.other->Center() - approach);

    Vec3 normal = Normalized(Flat(overlap.normal));
    float depth = overlap.depth;
    if (glm::dot(normal, before) < 0) {
        // The step would carry one past the other's middle: they part on the sides that they came from.
        normal = Normalized(before);
        depth = 2 * (shape.InnerRadius() + overlap.other->InnerRadius()) - depth;
    } else if (normal == Vec3(0) || before == Vec3(0)) {
        // On the very same spot any way out will do, but each of a heap needs its own.
        normal = AngleAxis(GoldenAngle * static_cast<float>(overlap.other->Serial() % 360), Axis::Up) * Axis::Forward;
    }
    const float fresh = glm::min(-glm::dot(approach, normal), depth);
    depth = fresh + glm::min((depth - fresh - RestingOverlap) * PartingShare, PartingSpeed * Time::FixedStep);

    const float yield = Yield(first, normal);
    m_Contacts.push_back({&first, &second, normal, depth, yield / (yield + Yield(second, -normal))});
}

void Crowd::Relax(const Contact& contact) {
    Mover& first = *contact.first;
    Mover& second = *contact.second;
    const float depth = contact.depth - glm::dot(first.push - second.push, contact.normal);
    if (depth <= 0)
        return;
    const float ofSecond = Allowed(second, first, depth - Allowed(first, second, depth * contact.share));
    first.push += contact.normal * (depth - ofSecond);
    second.push -= contact.normal * ofSecond;
}

} // namespace Engine
