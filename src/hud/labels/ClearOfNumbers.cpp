/*
 * Keeps a shared list of the enabled widgets, joined in OnEnable and left in OnDisable, from which
 * number placement learns what to avoid.
 */
#include "hud/labels/ClearOfNumbers.h"

#include "engine/base/Screen.h"
#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void ClearOfNumbers::Describe(Engine::Type<ClearOfNumbers>& type) { type.Field("below", &ClearOfNumbers::below); }

Engine::Box2 ClearOfNumbers::ScreenBounds() const {
    if (const auto* text = GetNode().Get<Engine::Text>())
        return text->InkBounds();
    return Engine::Rect::Of(GetNode()).ScreenBounds();
}

// On a screen 1080 high, a widget whose lower edge is at 960 brings the result to 960; the lowest
// such edge wins.
float ClearOfNumbers::FreeTop() {
    float top = static_cast<float>(Engine::Screen::Height());
    for (const ClearOfNumbers* widget : s_Shown)
        if (widget && widget->HoldsBelow())
            top = std::min(top, widget->ScreenBounds().min.y);
    return top;
}

void ClearOfNumbers::OnEnable() { s_Shown.emplace_back(this); }

void ClearOfNumbers::OnDisable() {
    // Entries whose widget is gone are swept out as well.
    std::erase_if(s_Shown, [this](const Ref<ClearOfNumbers>& shown) { return !shown || shown == this; });
}

} // namespace Quoril
