/// A cylinder with round ends, along its node's y axis: the body of a character.
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class CapsuleCollider : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    float Radius() const { return m_Radius; }
    void SetRadius(float radius);
    /// From tip to tip; it counts as at least twice the radius.
    float Height() const { return m_Height; }
    void SetHeight(float height);

    Geometry Measure(Vec3 scale) const override;

private:
    float m_Radius = 0.5f;
    float m_Height = 2;
};

} // namespace Engine
