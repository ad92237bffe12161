/*
 * Puts translated text on nodes by two routes: one hands a term to a Localize component, the other
 * looks the translation up itself and writes it into a Text. Both find their component through
 * NamedOrOwn when it is first needed, so content may leave the field unset.
 */
#include "core/text/TranslatedTextView.h"

#include "core/text/UiLocalizer.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Localize.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {
namespace {

/// The component that content named, or else the node's own, which is added if need be.
template <class T>
T& NamedOrOwn(Ref<T>& named, Node& node) {
    // The assignment inside the condition keeps what Get finds, so later calls skip the search;
    // Add runs when the node has no T either.
    if (!named && !(named = node.Get<T>()))
        named = &node.Add<T>();
    return *named;
}

} // namespace

void TranslatedTextView::Describe(Engine::Type<TranslatedTextView>& type) {
    type.Field("_localize", &TranslatedTextView::_localize);
    type.Method("Show", &TranslatedTextView::Show);
}

void TranslatedTextView::Show(std::string_view text) {
    NamedOrOwn(_localize, GetNode()).SetTerm(Engine::Localization::TermOf(text));
}

void TranslatedTextView::ShowParted(std::string_view translatedPart, std::string_view restPart) {
    Show(translatedPart);
    // The rest is appended to whatever the label holds after Show, and is dropped when the node
    // has no Text.
    if (Engine::Text* label = TextLabel())
        label->Format("{}{}", label->GetText(), restPart);
}

Engine::Text* TranslatedTextView::TextLabel() const { return GetNode().Get<Engine::Text>(); }

void TranslatedParamsTextView::Describe(Engine::Type<TranslatedParamsTextView>& type) {
    type.Field("_paramsManager", &TranslatedParamsTextView::_paramsManager);
}

void TranslatedParamsTextView::SetParam(std::string_view name, std::string_view key) {
    NamedOrOwn(_paramsManager, GetNode()).SetTerm(name, key);
}

void UiTranslatedTextView::Describe(Engine::Type<UiTranslatedTextView>& type) {
    type.Field("_label", &UiTranslatedTextView::_label);
    type.Method("Show", &UiTranslatedTextView::Show);
}

void UiTranslatedTextView::Show(std::string_view text) {
    NamedOrOwn(_label, GetNode()).SetText(UiLocalizer::GetLocalization(text));
}

// The label's present text serves as the term and the result replaces it; a text without a
// translation stays as it is.
void UiTranslatedTextView::OnEnable() { Show(NamedOrOwn(_label, GetNode()).GetText()); }

} // namespace Quoril
