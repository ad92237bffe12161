/// The game's texts in the player's language. A language is a folder Texts/<code>/ of tables from term to text, and a
/// text may hold parameters written {[name]}. What a language lacks is taken from English.
#pragma once

#include "engine/base/Event.h"
#include "engine/base/Service.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Reader;

class Localization : public Service<Localization> {
public:
    static constexpr std::string_view DefaultLanguage = "en";
    /// The preference that holds the player's choice.
    static constexpr std::string_view LanguageKey = "Language";

    /// `language` overrides the player's stored choice unless it is empty; an unknown one is a Failure.
    explicit Localization(std::string_view language);

    /// The term that a text stands for: line breaks and tabs become spaces, and the ends are trimmed.
    static std::string TermOf(std::string_view text);

    /// The term's text with its parameters unfilled, good until the language changes; null for an unknown term.
    static const std::string* Find(std::string_view term);
    /// The term's text, or the term itself when it has none.
    static std::string Translate(std::string_view term);
    /// Puts `value` in the place of each {[name]} in the text.
    static void Fill(std::string& text, std::string_view name, std::string_view value);
    /// A term named in content, which the English tables must have. Empty for null.
    static std::string ReadTerm(const Reader& reader);

    static const std::string& Language() { return Self().m_Language; }
    /// The codes of all languages, sorted.
    static std::vector<std::string> Languages();
    /// Switches to the language and stores the choice; false when there is no such language.
    static bool SetLanguage(std::string_view language);
    static Event<>& LanguageChanged() { return Self().m_LanguageChanged; }

    /// One line for each term that a language lacks, has alone, translates in two ways, or gives other parameters
    /// than English does.
    static std::vector<std::string> CheckTables();

private:
    using Table = std::map<std::string, std::string, std::less<>>;

    static Table ReadTables(std::string_view language, std::vector<std::string>* conflicts = nullptr);
    bool Switch(std::string_view language);

    std::string m_Language;
    Table m_Default;
    /// Empty while the language is the default one.
    Table m_Current;
    Event<> m_LanguageChanged;
};

/// The whole number with its thousands set apart as the player's language writes them: 1,234,567 in English and
/// 1 234 567 in Russian. Every count that the game shows goes through here.
std::string Grouped(long long number);

} // namespace Engine
