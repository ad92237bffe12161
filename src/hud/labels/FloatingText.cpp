/*
 * Plays one rise for each Show and then resets itself. The look that OnLoaded stores is the
 * fallback for calls that give no colour or size, and Resetted tells the listeners that the text
 * is free again.
 */
#include "hud/labels/FloatingText.h"

#include "core/components/UITargetFollower.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void FloatingText::Describe(Engine::Type<FloatingText>& type) {
    type.Field("_text", &FloatingText::_text);
    type.Field("_follower", &FloatingText::_follower);
    type.Field("_controlledObject", &FloatingText::_controlledObject);
    type.Field("_yAxisMove", &FloatingText::_yAxisMove);
    type.Field("_animationDuration", &FloatingText::_animationDuration);
}

void FloatingText::OnLoaded() {
    _defaultColor = _text->GetColor();
    m_DefaultSize = _text->FontSize();
}

void FloatingText::Show(Node& target, std::string_view text, std::optional<Color> color,
                        std::optional<float> textSize) {
    // The size is set on every Show, since Reset restores the colour but not the size.
    _text->SetFontSize(textSize.value_or(m_DefaultSize));
    _text->SetColor(color.value_or(_defaultColor));
    _text->SetText(text);
    _follower->SetTarget(&target);
    GetNode().SetActive(true);
    Engine::Tweens::MoveLocalAxis(*_controlledObject, 1, _yAxisMove, _animationDuration).OnComplete([this] {
        Reset();
    });
}

void FloatingText::Reset() {
    // A Reset in mid-rise must end the tween, or its completion would reset the text again during
    // its next use.
    Engine::Tweens::Kill(*_controlledObject);
    _text->SetText({});
    _text->SetColor(_defaultColor);
    _controlledObject->SetLocalPosition(Vec3(0));
    _follower->ClearTarget();
    GetNode().SetActive(false);
    // Raised last, so that a listener which reuses the text at once finds it cleared and hidden.
    Resetted.Raise(*this);
}

} // namespace Quoril
