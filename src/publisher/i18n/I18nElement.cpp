/*
 * Takes the label's first text as its key, shows the translation, and registers with the manager
 * so that a change of language reaches it.
 */
#include "publisher/i18n/I18nElement.h"

#include "engine/ui/widgets/Text.h"
#include "publisher/PvManager.h"
#include "publisher/i18n/I18nManager.h"

namespace Plenvo {

void I18nElement::OnCreate() {
    BaseManager::OnCreate();
    _text = GetNode().Get<Engine::Text>();
    if (!_text)
        return Engine::Log::Error("Text component not found for translation");
    // Must be read before UpdateText, which overwrites the key in the label.
    _key = _text->GetText();
    UpdateText();
    PvMANAGER->i18nManager->AddElement(*this);
}

void I18nElement::UpdateText() { _text->SetText(PvMANAGER->i18nManager->GetString(_key)); }

void I18nElement::OnDestroyNotQuitting() { PvMANAGER->i18nManager->DelElement(*this); }

} // namespace Plenvo
