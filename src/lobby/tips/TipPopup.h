/// The window of a tip. The game stands still while it is open.
#pragma once

#include "core/Common.h"

namespace Quoril {

class TranslatedTextView;

class TipPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<TipPopup>& type);

    /// `text` is a term.
    void Show(std::string_view text);
    void Hide();

private:
    void SetOpen(bool open);

    Ref<TranslatedTextView> _text;
    /// Covers the screen behind the open window.
    Ref<Node> _dimmer;
    float _transitionDuration = 0.4f;
    Vec3 _endSize{1};
};

} // namespace Quoril
