#include "engine/physics/CapsuleCollider.h"

#include "engine/scene/Type.h"

namespace Engine {

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Field("radius", &CapsuleCollider::SetRadius);
    type.Field("height", &CapsuleCollider::SetHeight);
}

void CapsuleCollider::SetRadius(float radius) {
    m_Radius = radius;
    MarkResized();
}

void CapsuleCollider::SetHeight(float height) {
    m_Height = height;
    MarkResized();
}

Collider::Geometry CapsuleCollider::Measure(Vec3 scale) const {
    const float radius = m_Radius * glm::max(scale.x, scale.z);
    return {Geometry::Kind::Capsule, {radius, glm::max(m_Height * scale.y / 2, radius), radius}};
}

} // namespace Engine
