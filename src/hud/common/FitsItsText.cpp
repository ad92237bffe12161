#include "hud/common/FitsItsText.h"

#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {
namespace {

/// The text laid out in a box of this size at its full size, as it would show there: its line count and height.
std::pair<int, float> Measure(Engine::Text& text, Vec2 box) {
    Engine::Rect::Of(text.GetNode()).SetSize(box);
    const Engine::TextLayout& layout = text.Layout();
    if (layout.Overflows())
        return {std::numeric_limits<int>::max(), box.y};
    return {layout.LineCount(), layout.Bounds().Size().y};
}

} // namespace

void FitsItsText::Describe(Engine::Type<FitsItsText>& type) {
    type.Field("_text", &FitsItsText::_text);
    type.Field("_widths", &FitsItsText::_widths);
    type.Field("_shortest", &FitsItsText::_shortest);
}

void FitsItsText::Fit() {
    if (!_text || (m_Largest && _text->GetText() == m_Fitted))
        return;
    m_Fitted = _text->GetText();
    Engine::Rect& window = Engine::Rect::Of(GetNode());
    Engine::Rect& text = Engine::Rect::Of(_text->GetNode());
    if (!m_Largest)
        m_Largest.emplace(window.Size(), text.Size());
    const auto [largest, largestText] = *m_Largest;
    // The text keeps its top edge where the window was made to hold it.
    const float top = text.AnchoredPosition().y + text.Size().y / 2;
    const Vec2 room = largest - largestText;

    const int lines = Measure(*_text, largestText).first;
    float width = largestText.x;
    for (const float windowWidth : _widths)
        if (const float narrower = windowWidth - room.x;
            narrower > 0 && narrower < width && Measure(*_text, {narrower, largestText.y}).first <= lines)
            width = narrower;
    const float height =
        std::clamp(Measure(*_text, {width, largestText.y}).second, std::max(_shortest - room.y, 1.0f), largestText.y);
    text.SetSize({width, height});
    text.SetAnchoredPosition({text.AnchoredPosition().x, top - height / 2});
    window.SetSize(Vec2(width, height) + room);
}

} // namespace Quoril
