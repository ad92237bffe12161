/*
 * Works out which triggers touch which shapes in each step and tells the components on both sides
 * about exits, entries and stays. Sense and SenseAt gather touches keyed by the two shapes'
 * serials, and Step compares them with the sorted touches of the step before. Tell then delivers
 * one kind of news at a time from `m_News`, checking again before each call, because any callback
 * may switch off or destroy what a later touch refers to.
 */
#include "engine/physics/world/Triggers.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/world/Mover.h"
#include "engine/physics/world/Shape.h"
#include "engine/physics/world/Space.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace Engine {
namespace {

/// The most places at which a fast trigger is tried in one step.
constexpr float MostSamples = 32;

// For a collider under a body this is the body's node, so components beside the body hear of
// touches by colliders further down.
Node& OwnerNode(const Collider& collider) {
    const RigidBody* body = collider.Body();
    return body ? body->GetNode() : collider.GetNode();
}

} // namespace

void Triggers::Step() {
    m_Earlier.swap(m_Touches);
    m_Touches.clear();
    m_Shapes.ForEach([this](Shape& trigger) { Sense(trigger); });
    // The set differences below need both lists sorted by key and free of duplicates. Several
    // samples or contact points can yield the same key, but their distances agree, since neither
    // the origin nor the other shape moves meanwhile.
    std::ranges::sort(m_Touches, {}, &Touch::key);
    const auto sameKey = [](const Touch& a, const Touch& b) { return a.key == b.key; };
    m_Touches.erase(std::unique(m_Touches.begin(), m_Touches.end(), sameKey), m_Touches.end());

    // If the last step had touches A and B and this one has B and C, A gets an exit, C an entry,
    // and both B and C a stay. A new touch thus gets its entry and its first stay in the same
    // step.
    std::ranges::set_difference(m_Earlier, m_Touches, std::back_inserter(m_News), {}, &Touch::key, &Touch::key);
    Tell(&Component::OnTriggerExit);
    std::ranges::set_difference(m_Touches, m_Earlier, std::back_inserter(m_News), {}, &Touch::key, &Touch::key);
    Tell(&Component::OnTriggerEnter);
    m_News = m_Touches;
    Tell(&Component::OnTriggerStay);

    // Comes after all the telling, because StillHolds rejects a shape whose role is Off and the
    // trigger's touches would go unreported.
    m_Shapes.ForEach([](Shape& trigger) {
        if (trigger.spell.tested && !trigger.GetCollider().IsRunning())
            trigger.Withdraw();
    });
}

void Triggers::Sense(Shape& trigger) {
    // Set even if the owner's node is inactive, so that a trigger that is no longer running still
    // gets withdrawn at the end of the step.
    trigger.spell.tested = true;
    if (!OwnerNode(trigger.GetCollider()).IsActive())
        return;
    trigger.Place();
    // It is tried along its body's whole way, at most its own radius apart.
    const Vec3 way = trigger.GetMover() ? trigger.GetMover()->Travelled() : Vec3(0);
    const Vec3 origin = trigger.Center() - way;
    // For a way of 1 and a radius of 0.3 this is 4, so the trigger is tried at the end of the way
    // and at 0.25, 0.5 and 0.75 back from it; the start is left out. A trigger at rest is tried
    // once.
    const float samples = glm::clamp(std::ceil(Length(way) / trigger.InnerRadius()), 1.0f, MostSamples);
    for (int back = 0; back < static_cast<int>(samples); ++back)
        SenseAt(trigger, way * (static_cast<float>(-back) / samples), origin);
}

void Triggers::SenseAt(Shape& trigger, Vec3 offset, Vec3 origin) {
    trigger.Place(offset);
    for (Space* space : {&m_Moving, &m_Scenery})
        for (const Overlap& overlap : space->Overlaps(trigger))
            m_Touches.push_back({{trigger.Serial(), overlap.other->Serial()},
                                 &trigger.GetCollider(),
                                 &overlap.other->GetCollider(),
                                 Distance(origin, overlap.other->Center())});
}

bool Triggers::StillHolds(const Touch& touch) {
    // The serial must match as well as the collider: one that was filed anew since the touch was
    // noted is in another spell, and the old touch no longer speaks for it.
    const auto isSameSpell = [](const Collider* collider, std::uint64_t serial) {
        return collider && collider->GetShape().GetRole() != Shape::Role::Off &&
               collider->GetShape().Serial() == serial;
    };
    return isSameSpell(touch.trigger, touch.key.first) && isSameSpell(touch.other, touch.key.second);
}

void Triggers::Tell(Callback callback) {
    // Within one trigger, news runs from the nearest shape to the farthest as seen from where its
    // step began, so a fast trigger reports things in about the order it met them. The serials
    // settle ties the same way every time.
    std::ranges::sort(m_News, {},
                      [](const Touch& touch) { return std::tuple(touch.key.first, touch.distance, touch.key.second); });
    for (const Touch& touch : m_News) {
        if (!StillHolds(touch))
            continue;
        // Destroyed nodes keep their memory until the end of the frame, so these pointers outlast any callback.
        const std::array nodes{&touch.trigger->GetNode(), &OwnerNode(*touch.trigger), &touch.other->GetNode(),
                               &OwnerNode(*touch.other)};
        for (auto node = nodes.begin(); node != nodes.end(); ++node) {
            // A collider's node is often its owner's too, so a node that already stood earlier in
            // the array is skipped and hears of the touch once.
            if (std::find(nodes.begin(), node, *node) != node)
                continue;
            const bool isTriggerSide = node - nodes.begin() < 2;
            const auto tell = [&](Component& component) {
                // Checked for each component, since the one told just before may have destroyed
                // either collider or stopped this component.
                if (component.IsRunning() && touch.trigger && touch.other)
                    (component.*callback)(isTriggerSide ? *touch.other : *touch.trigger);
            };
            (*node)->ForEachComponent(std::cref(tell));
        }
    }
    // Step appends the next kind of news to this list, so it has to be empty by then.
    m_News.clear();
}

} // namespace Engine
