/// Keeps the numbers that pop up in the world off the widget that it sits on: off its letters, if it is a text. One
/// that holds them `below` keeps them under its lower edge all across the screen, as the top row of a battle does.
#pragma once

#include "core/Common.h"
#include "engine/math/Box2.h"

namespace Quoril {

class ClearOfNumbers : public Engine::Component {
public:
    static void Describe(Engine::Type<ClearOfNumbers>& type);

    /// Those whose widgets are shown.
    static std::span<const Ref<ClearOfNumbers>> Shown() { return s_Shown; }
    /// The height in pixels under which the shown widgets that hold numbers below them leave the world in sight: the
    /// screen's top where there are none.
    static float FreeTop();

    /// In pixels.
    Engine::Box2 ScreenBounds() const;
    bool HoldsBelow() const { return below; }

    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<Ref<ClearOfNumbers>> s_Shown;

    bool below = false;
};

} // namespace Quoril
