/*
 * Writes translated text into the Text beside it. Refresh is the one path to that text: it
 * translates the term, lets the LocalizeParams on the same node fill in their values, and writes
 * the result. It runs on loading, when the term or a parameter is set, and when the language
 * changes.
 */
#include "engine/ui/widgets/Localize.h"

#include "engine/base/Failure.h"
#include "engine/scene/Type.h"
#include "engine/text/Localization.h"
#include "engine/ui/widgets/Text.h"

namespace Engine {

void Localize::Describe(Type<Localize>& type) {
    type.Field("term",
               [](Localize& localize, const Reader& reader) { localize.m_Term = Localization::ReadTerm(reader); });
    type.Method("SetTerm", &Localize::SetTerm);
}

void Localize::SetTerm(std::string_view term) {
    m_Term = term;
    Refresh();
}

void Localize::Refresh() {
    Text* text = GetNode().Get<Text>();
    if (!text || m_Term.empty())
        return;
    std::string translation = Localization::Translate(m_Term);
    // The values go into the translation, not the term, since each language may place them
    // differently.
    if (const LocalizeParams* parameters = GetNode().Get<LocalizeParams>())
        parameters->Fill(translation);
    text->SetText(translation);
    // Noted only after a write, so OnCreate can tell whether the text is already in the current
    // language.
    m_Language = Localization::Language();
}

void Localize::OnLoaded() {
    // Checked on loading, because Refresh itself passes over a missing Text in silence.
    if (!GetNode().Get<Text>())
        throw Failure("Localize needs a Text on its node");
    Refresh();
}

void Localize::OnCreate() {
    Localization::LanguageChanged().Subscribe(this, &Localize::Refresh);
    // Otherwise what was added to the text before its first showing would be lost.
    if (m_Language != Localization::Language())
        Refresh();
}

void LocalizeParams::Describe(Type<LocalizeParams>& type) {
    type.Field("values", [](LocalizeParams& parameters, const Reader& reader) {
        for (const auto& [name, value] : reader.Members())
            parameters.SetValue(name, value.IsText() ? value.Text() : fmt::to_string(value.Number()));
    });
    type.Field("terms", [](LocalizeParams& parameters, const Reader& reader) {
        for (const auto& [name, term] : reader.Members())
            parameters.SetTerm(name, Localization::ReadTerm(term));
    });
}

void LocalizeParams::Fill(std::string& text) const {
    // Terms are stored untranslated and looked up at each filling, so they follow a change of
    // language along with the text around them.
    for (const Parameter& parameter : m_Parameters)
        Localization::Fill(text, parameter.name,
                           parameter.isTerm ? Localization::Translate(parameter.value) : parameter.value);
}

void LocalizeParams::Set(std::string_view name, std::string_view value, bool isTerm) {
    Parameter parameter{std::string(name), std::string(value), isTerm};
    // Setting a name again replaces its old value, so a name occurs at most once.
    std::erase_if(m_Parameters, [&parameter](const Parameter& old) { return old.name == parameter.name; });
    m_Parameters.push_back(std::move(parameter));
    // Shows the new value at once. While the Localize has no term yet, its Refresh does nothing.
    if (Localize* localize = GetNode().Get<Localize>())
        localize->Refresh();
}

} // namespace Engine
