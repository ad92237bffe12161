/// A number that pops up in the world. Each digit is a mesh "Num_<i>" that shows one of a texture's ten cells; a mesh
/// "Prefix", such as a sign, may stand before them.
#pragma once

#include "actors/effects/BaseEff.h"

namespace Engine {
class MeshRenderer;
} // namespace Engine

namespace Quoril {

class NumEff : public BaseEff {
public:
    static void Describe(Engine::Type<NumEff>& type);

    void OnLoaded() override;
    void Enable(Vec3 pos) override;

    /// Shows the size of `val`, centred: no digit for 0, and all nines for one that has too many.
    void SetValue(int val);

    /// The middle of what it shows, in the world, wherever its clip has taken it.
    Vec3 Middle() const;
    /// The width and height of what it shows, once it has popped: zero when it shows nothing.
    Vec2 Size() const;
    /// How far its clip lifts it.
    float Rise() const { return m_Rise * GetNode().Scale().y; }
    /// How much larger than its size its clip makes it as it pops.
    float Swell() const { return m_Swell; }

private:
    void LayOut(int digitCount);

    int m_Digit = 2;
    float m_PrefixOffsetX = 0;
    float m_Rise = 0;
    float m_Swell = 1;
    int m_Shown = 0;
    /// The most significant first.
    std::vector<Ref<Engine::MeshRenderer>> m_Nums;
    Ref<Node> m_Prefix;
    Vec3 m_BaseStartPos{0};
    /// From the second digit to the first, as the template places them.
    float m_UnitWidth = 0;
};

} // namespace Quoril
