/*
 * Shows a number by shifting each digit's texture and centring the visible meshes with their
 * prefix. OnLoaded measures the template's spacing, SetValue picks the cells, and LayOut places
 * them and records how many are shown, on which Size relies.
 */
#include "hud/labels/NumEff.h"

#include "engine/base/Failure.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/assets/Material.h"
#include "engine/scene/Type.h"

namespace Quoril {

void NumEff::Describe(Engine::Type<NumEff>& type) {
    type.Field("m_Digit", &NumEff::m_Digit);
    type.Field("m_PrefixOffsetX", &NumEff::m_PrefixOffsetX);
    type.Field("m_Rise", &NumEff::m_Rise);
    type.Field("m_Swell", &NumEff::m_Swell);
    type.Method("SetValue", &NumEff::SetValue);
}

void NumEff::OnLoaded() {
    BaseEff::OnLoaded();
    // At least two digits are required, as the spacing is measured between the first two.
    for (int i = 0; i < std::max(m_Digit, 2); ++i) {
        const std::string name = fmt::format("Num_{}", i);
        const Node* digit = GetNode().FindBelow(name);
        if (!m_Nums.emplace_back(digit ? digit->Get<Engine::MeshRenderer>() : nullptr))
            throw Engine::Failure("a number needs the mesh " + name);
        // Each digit shifts its own material; a shared one would make them all show the same cell.
        m_Nums.back()->OwnMaterial();
    }
    m_Prefix = GetNode().FindBelow("Prefix");
    m_BaseStartPos = m_Nums[0]->GetNode().LocalPosition();
    m_UnitWidth = m_BaseStartPos.x - m_Nums[1]->GetNode().LocalPosition().x;
}

void NumEff::Enable(Vec3 pos) {
    BaseEff::Enable(pos);
    // Clears the number, so the value has to be set after enabling.
    SetValue(0);
}

void NumEff::SetValue(int val) {
    constexpr float CellWidth = 0.1f;
    // Widened before the sign is dropped, since the lowest int has no positive counterpart.
    const fmt::format_int digits(std::llabs(val));
    const int count = val == 0 ? 0 : static_cast<int>(std::min(digits.size(), m_Nums.size()));
    for (int k = 0; k < count; ++k) {
        // With three meshes, 12345 shows as 999, while 47 uses two of them.
        const int digit = digits.size() > m_Nums.size() ? 9 : digits.data()[k] - '0';
        // The ten cells lie side by side, so a 7 starts at 0.7.
        m_Nums[k]->OwnMaterial()->textureOffset = {static_cast<float>(digit) * CellWidth, 0};
    }
    LayOut(count);
}

Vec3 NumEff::Middle() const { return m_Nums[0]->GetNode().Parent()->Position(); }

Vec2 NumEff::Size() const {
    if (m_Shown == 0)
        return Vec2(0);
    const Node& digit = m_Nums[0]->GetNode();
    const float unit = std::abs(m_UnitWidth);
    const float prefixRoom = m_Prefix ? unit + m_PrefixOffsetX : 0;
    // Three digits span two spacings plus one digit's width, and the prefix adds its own spacing.
    const Vec2 local{unit * static_cast<float>(m_Shown - 1) + digit.LocalScale().x + prefixRoom, digit.LocalScale().y};
    // The rest scale: the clip swells and shrinks only the nodes between the number and its digits.
    return local * Vec2(digit.Parent()->LocalScale()) * Vec2(GetNode().Scale());
}

void NumEff::LayOut(int digitCount) {
    m_Shown = digitCount;
    const float prefixRoom = m_Prefix ? m_UnitWidth + m_PrefixOffsetX : 0;
    // With a spacing of 1 and no prefix, three digits start at +1 and end at -1 around the base.
    // For two digits and a prefix with no offset, the prefix is at +1 and the digits at 0 and -1.
    const Vec3 first =
        m_BaseStartPos + Engine::Axis::Right * (m_UnitWidth * static_cast<float>(digitCount - 1) - prefixRoom) / 2.0f;
    for (int k = 0; k < std::ssize(m_Nums); ++k) {
        m_Nums[k]->GetNode().SetActive(k < digitCount);
        m_Nums[k]->GetNode().SetLocalPosition(first - Engine::Axis::Right * m_UnitWidth * static_cast<float>(k));
    }
    if (m_Prefix) {
        m_Prefix->SetActive(digitCount > 0);
        m_Prefix->SetLocalPosition(first + Engine::Axis::Right * prefixRoom);
    }
}

} // namespace Quoril
