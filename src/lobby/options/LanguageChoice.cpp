/*
 * Lets the player pick the game's language and marks the entry whose language is in use. Choose
 * only sets the language; the mark follows from the change event, so the entry left behind loses
 * its mark the same way.
 */
#include "lobby/options/LanguageChoice.h"

#include "engine/scene/Type.h"
#include "engine/text/Localization.h"

namespace Quoril {

using Engine::Localization;

void LanguageChoice::Describe(Engine::Type<LanguageChoice>& type) {
    type.Field("_language", &LanguageChoice::_language);
    type.Field("_mark", &LanguageChoice::_mark);
    type.Method("Choose", &LanguageChoice::Choose);
}

void LanguageChoice::OnCreate() {
    Localization::LanguageChanged().Subscribe(this, &LanguageChoice::ShowMark);
    // The event tells of later changes only, so the first state is drawn here.
    ShowMark();
}

void LanguageChoice::Choose() { Localization::SetLanguage(_language); }

void LanguageChoice::ShowMark() { _mark->SetActive(Localization::Language() == _language); }

} // namespace Quoril
