/*
 * Shows and hides a tip by scaling its node, with both ways running through SetOpen so that size,
 * game time and dimmer change together.
 */
#include "lobby/tips/TipPopup.h"

#include "core/text/TranslatedTextView.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"

namespace Quoril {

void TipPopup::Describe(Engine::Type<TipPopup>& type) {
    type.Field("_text", &TipPopup::_text);
    type.Field("_dimmer", &TipPopup::_dimmer);
    type.Field("_transitionDuration", &TipPopup::_transitionDuration);
    type.Field("_endSize", &TipPopup::_endSize);
    type.Method("Show", &TipPopup::Show);
    type.Method("Hide", &TipPopup::Hide);
}

void TipPopup::Show(std::string_view text) {
    _text->Show(text);
    SetOpen(true);
}

void TipPopup::Hide() { SetOpen(false); }

void TipPopup::SetOpen(bool open) {
    Engine::Tweens::Kill(GetNode());
    // Runs on unscaled time, because opening sets the time scale to 0, which would hold a scaled
    // tween at its start.
    Engine::Tweens::Scale(GetNode(), open ? _endSize : Vec3(0), _transitionDuration).SetUnscaled();
    // Closing sets the scale to 1, whatever it was before the tip.
    Engine::Time::SetScale(open ? 0 : 1);
    if (_dimmer)
        _dimmer->SetActive(open);
}

} // namespace Quoril
