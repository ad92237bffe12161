#include "engine/physics/SphereCollider.h"

#include "engine/scene/Type.h"

namespace Engine {

void SphereCollider::Describe(Type<SphereCollider>& type) { type.Field("radius", &SphereCollider::SetRadius); }

void SphereCollider::SetRadius(float radius) {
    m_Radius = radius;
    MarkResized();
}

Collider::Geometry SphereCollider::Measure(Vec3 scale) const {
    return {Geometry::Kind::Sphere, Vec3(m_Radius * std::max({scale.x, scale.y, scale.z}))};
}

} // namespace Engine
