/// A ball. It grows with the largest of its node's scales.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);

    Geometry Measure(Vec3 scale) const override;

private:
    float m_Radius = 0.5f;
};

} // namespace Engine
