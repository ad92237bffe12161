/// Keeps the Text of its node showing the translation of a term, also when the language changes.
#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Localize : public Component {
public:
    static void Describe(Type<Localize>& type);

    const std::string& Term() const { return m_Term; }
    /// Writes the translation at once, or the term itself when it has none. An empty term leaves the text alone.
    void SetTerm(std::string_view term);
    /// Writes the text again.
    void Refresh();

    void OnLoaded() override;
    void OnCreate() override;

private:
    std::string m_Term;
    /// The language in which the text was last written.
    std::string m_Language;
};

/// The values for the {[name]} parameters in the text of the Localize on its node.
class LocalizeParams : public Component {
public:
    static void Describe(Type<LocalizeParams>& type);

    /// The parameter shows `value` as it stands.
    void SetValue(std::string_view name, std::string_view value) { Set(name, value, false); }
    /// The parameter shows the translation of `term`, or the term itself when it has none.
    void SetTerm(std::string_view name, std::string_view term) { Set(name, term, true); }

    void Fill(std::string& text) const;

private:
    struct Parameter {
        std::string name;
        std::string value;
        bool isTerm;
    };

    void Set(std::string_view name, std::string_view value, bool isTerm);

    std::vector<Parameter> m_Parameters;
};

} // namespace Engine
