#include "engine/render/lighting/BlobShadow.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/drawing/DrawList.h"
#include "engine/scene/Type.h"

namespace Engine {
namespace {

/// Keeps the shadow clear of paths and tiles that lie a little proud of the ground.
constexpr float Lift = 0.04f;
/// At this height above the ground the shadow is half as strong.
constexpr float HalvingHeight = 2.5f;

} // namespace

void BlobShadow::Describe(Type<BlobShadow>& type) {
    type.Field("radius", &BlobShadow::m_Radius);
    type.Field("ground", &BlobShadow::m_Ground);
}

BlobShadow::BlobShadow() { SetMaterial(Resources::Require<Material>("Materials/BlobShadow")); }

void BlobShadow::Submit(DrawList& list) {
    const Vec3 place = GetNode().Position();
    const float strength = 1 / (1 + std::max(place.y - m_Ground, 0.0f) / HalvingHeight);
    const float radius = m_Radius * std::abs(GetNode().Scale().x) * (1 + strength) / 2;
    const Vec3 center{place.x, m_Ground + Lift, place.z};
    if (list.Sees(Bounds::Around(center, radius)) && list.BeginFlat(*this, center))
        list.AddQuad(center, Axis::Right * radius, Axis::Forward * radius, Color().WithAlpha(strength));
}

} // namespace Engine
