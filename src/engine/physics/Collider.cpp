#include "engine/physics/Collider.h"

#include "engine/base/Time.h"
#include "engine/physics/world/Mover.h"
#include "engine/physics/world/Shape.h"
#include "engine/scene/Type.h"

#include <utility>

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Field("center", &Collider::SetCenter);
    type.Field("trigger", &Collider::SetTrigger);
}

Collider::Collider() : m_Shape(std::make_unique<Shape>(*this)) {}
Collider::~Collider() = default;

void Collider::SetCenter(Vec3 center) {
    m_Center = center;
    MarkResized();
}

Vec3 Collider::WorldCenter() const { return GetNode().ToWorld(m_Center); }

void Collider::SetTrigger(bool trigger) {
    if (std::exchange(m_Trigger, trigger) != trigger)
        m_Shape->Refile();
}

RigidBody* Collider::Body() const {
    const Mover* mover = m_Shape->GetMover();
    return mover ? &mover->Body() : nullptr;
}

void Collider::MarkResized() { m_Shape->Invalidate(); }

void Collider::OnCreate() { m_SwitchedOff = !IsEnabled(); }

void Collider::OnEnable() {
    m_Shape->spell = {.firstFrame = Time::Frame(), .ownSwitch = m_SwitchedOff};
    m_Shape->Refile();
}

void Collider::OnDisable() {
    m_SwitchedOff = !IsEnabled();
    if (!GetNode().IsActive())
        m_Shape->StopIgnoring();

    // A trigger that no step has seen yet gets one, however briefly it was on. That is not so for one that merely came
    // on with its node and is put right in the same frame, as the weapon of a fresh copy is.
    const Shape::Spell& spell = m_Shape->spell;
    const bool meant = spell.ownSwitch || spell.firstFrame != Time::Frame();
    if (!m_Trigger || spell.tested || !meant)
        m_Shape->Withdraw();
}

void Collider::OnDestroy() { m_Shape->Withdraw(); }

} // namespace Engine
