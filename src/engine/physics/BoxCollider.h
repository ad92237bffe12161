/// A box along its node's axes.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    /// From face to face.
    Vec3 Size() const { return m_Size; }
    void SetSize(Vec3 size);

    Geometry Measure(Vec3 scale) const override;

private:
    Vec3 m_Size{1};
};

} // namespace Engine
