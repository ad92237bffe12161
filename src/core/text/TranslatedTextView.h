/// The views through which the game's screens show translated text.
#pragma once

#include "core/Common.h"

namespace Engine {
class Localize;
class LocalizeParams;
class Text;
} // namespace Engine

namespace Quoril {

/// Shows a term, and follows the language. It gives its node a Localize unless content names one.
class TranslatedTextView : public Engine::Component {
public:
    static void Describe(Engine::Type<TranslatedTextView>& type);

    void Show(std::string_view text);
    /// The translation, followed by `restPart` as it stands.
    void ShowParted(std::string_view translatedPart, std::string_view restPart);
    Engine::Text* TextLabel() const;

private:
    Ref<Engine::Localize> _localize;
};

class TranslatedParamsTextView : public TranslatedTextView {
public:
    static void Describe(Engine::Type<TranslatedParamsTextView>& type);

    /// {[name]} shows the translation of `key`, or the key itself when it has none.
    void SetParam(std::string_view name, std::string_view key);

private:
    Ref<Engine::LocalizeParams> _paramsManager;
};

/// Translates whatever a label of the older screens holds when it is switched on.
class UiTranslatedTextView : public Engine::Component {
public:
    static void Describe(Engine::Type<UiTranslatedTextView>& type);

    void Show(std::string_view text);
    void OnEnable() override;

private:
    Ref<Engine::Text> _label;
};

} // namespace Quoril
