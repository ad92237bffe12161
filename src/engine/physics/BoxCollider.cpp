#include "engine/physics/BoxCollider.h"

#include "engine/scene/Type.h"

namespace Engine {

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Field("size", &BoxCollider::SetSize); }

void BoxCollider::SetSize(Vec3 size) {
    m_Size = size;
    MarkResized();
}

Collider::Geometry BoxCollider::Measure(Vec3 scale) const { return {Geometry::Kind::Box, m_Size * scale / 2.0f}; }

} // namespace Engine
