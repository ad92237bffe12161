/// Everything that takes part in the simulation, and the order of one step.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/world/Crowd.h"
#include "engine/physics/world/PhysicsRules.h"
#include "engine/physics/world/Space.h"
#include "engine/physics/world/Triggers.h"

namespace Engine {

class PhysicsWorld {
public:
    const PhysicsRules& Rules() const { return m_Rules; }
    ActiveList<Mover>& Movers() { return m_Movers; }
    std::uint64_t NextSerial() { return ++m_Serial; }

    /// Files the shape by its role.
    void Add(Shape& shape);
    void Remove(Shape& shape);

    void Step();

    /// How far a shape gets, at once, from where its node stands.
    Vec3 Walk(Shape& shape, Vec3 motion);
    std::optional<RayHit> Cast(Vec3 from, Vec3 to, LayerMask layers, RayTargets targets);

private:
    void Move(Mover& mover);

    PhysicsRules m_Rules;
    Space m_Scenery{m_Rules};
    Space m_Moving{m_Rules};
    Triggers m_Triggers{m_Scenery, m_Moving};
    Crowd m_Crowd;
    ActiveList<Mover> m_Movers;
    std::uint64_t m_Serial = 0;
};

} // namespace Engine
