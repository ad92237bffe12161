/*
 * Looks up texts by term, first in the current language's table, then in the English one. Each
 * table is merged from the documents in its language's folder. Both the constructor and
 * SetLanguage change the language through Switch, but only SetLanguage stores the choice and
 * raises the event. CheckTables reads every language afresh and leaves the tables in use alone.
 */
#include "engine/text/Localization.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"
#include "engine/content/Document.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <set>

namespace Engine {
namespace {

constexpr std::string_view Folder = "Texts";
/// The mark between groups of three digits, a text of each language's tables.
constexpr std::string_view DigitGroupTerm = "digits.group";

// Gives "{[name" for "{[name]}": the opening mark stays, which does no harm as the sets are only
// compared with each other. Order and repetition do not count. An unclosed mark takes the rest of
// the text. The names are views, so the text must outlive them.
std::set<std::string_view> ParametersOf(std::string_view text) {
    std::set<std::string_view> names;
    for (auto at = text.find("{["); at != std::string_view::npos; at = text.find("{[", at + 1))
        names.insert(text.substr(at, text.find("]}", at) - at));
    return names;
}

} // namespace

Localization::Localization(std::string_view language)
    : m_Language(DefaultLanguage), m_Default(ReadTables(DefaultLanguage)) {
    // A stored choice that no longer exists is passed over: Switch then changes nothing and the
    // default language stays. An unknown `language` argument throws instead.
    if (language.empty())
        Switch(Preferences::GetString(LanguageKey, DefaultLanguage));
    else if (!Switch(language))
        throw Failure(
            fmt::format("There is no language \"{}\". Choose one of: {}.", language, fmt::join(Languages(), ", ")));
}

std::string Localization::TermOf(std::string_view text) {
    std::string term(Trimmed(text));
    // Each character is replaced by itself, so "Play\nnow" becomes "Play now", while "\r\n" leaves
    // two spaces. Content and lookups match only if both use the same form.
    std::ranges::replace_if(
        term, [](char c) { return c == '\n' || c == '\r' || c == '\t'; }, ' ');
    return term;
}

const std::string* Localization::Find(std::string_view term) {
    // In the default language m_Current is empty, so the search falls through to m_Default.
    for (const Table* table : {&Self().m_Current, &Self().m_Default})
        if (const auto entry = table->find(term); entry != table->end())
            return &entry->second;
    return nullptr;
}

std::string Localization::Translate(std::string_view term) {
    const std::string* text = Find(term);
    return text ? *text : std::string(term);
}

void Localization::Fill(std::string& text, std::string_view name, std::string_view value) {
    FillParameter(text, name, value);
}

std::string Localization::ReadTerm(const Reader& reader) {
    std::string term = reader.IsNull() ? "" : TermOf(reader.Text());
    // An empty term passes unchecked and stands for no text.
    if (!term.empty() && !Self().m_Default.contains(term))
        reader.Fail(fmt::format("no table in {}/{} has the term \"{}\"", Folder, DefaultLanguage, term));
    return term;
}

std::vector<std::string> Localization::Languages() {
    std::set<std::string> codes{std::string(DefaultLanguage)};
    // A path such as Texts/de/menu has three steps and yields "de"; one directly in Texts has two
    // and names no language. The default is listed even without tables, and the set sorts and
    // removes duplicates.
    for (const std::string& path : Resources::List<Document>(Folder))
        if (const std::vector<std::string_view> steps = Split(path, '/'); steps.size() > 2)
            codes.emplace(steps[1]);
    return {codes.begin(), codes.end()};
}

bool Localization::SetLanguage(std::string_view language) {
    // Compared before Switch, which overwrites the current language.
    const bool changes = language != Language();
    if (!Self().Switch(language))
        return false;
    // Stored even when nothing changes, since the current language may come from the constructor's
    // override and not from the preference.
    Preferences::SetString(LanguageKey, Language());
    if (changes)
        LanguageChanged().Raise();
    return true;
}

std::vector<std::string> Localization::CheckTables() {
    std::vector<std::string> problems;
    const Table& english = Self().m_Default;
    // English is checked too, for terms that its own tables give twice with different texts.
    for (const std::string& language : Languages()) {
        const Table table = ReadTables(language, &problems);
        for (const auto& [term, text] : english) {
            const auto entry = table.find(term);
            if (entry == table.end())
                problems.push_back(fmt::format("{}/{} lacks \"{}\"", Folder, language, term));
            else if (ParametersOf(entry->second) != ParametersOf(text))
                problems.push_back(fmt::format("{}/{} has other parameters in \"{}\"", Folder, language, term));
        }
        for (const auto& [term, text] : table)
            if (!english.contains(term))
                problems.push_back(fmt::format("{}/{} lacks \"{}\"", Folder, DefaultLanguage, term));
    }
    return problems;
}

Localization::Table Localization::ReadTables(std::string_view language, std::vector<std::string>* conflicts) {
    Table table;
    for (const std::string& path : Resources::List<Document>(fmt::format("{}/{}", Folder, language))) {
        const Asset<Document> document = Resources::Require<Document>(path);
        for (const auto& [term, text] : document->Root().Members()) {
            // The first text read for a term stays, as emplace does not replace it. A later one
            // that differs is reported only if the caller asked for conflicts.
            const auto entry = table.emplace(TermOf(term), text.Text()).first;
            if (conflicts && entry->second != text.Text())
                conflicts->push_back(fmt::format("{} gives \"{}\" a second text", path, term));
        }
    }
    return table;
}

bool Localization::Switch(std::string_view language) {
    if (std::ranges::count(Languages(), language) == 0)
        return false;
    // The new table is read in full before either member changes, so a failure while reading
    // leaves the old language in place. The default needs no second copy of its table.
    m_Current = language == DefaultLanguage ? Table() : ReadTables(language);
    m_Language = language;
    return true;
}

std::string Grouped(long long number) {
    // Numbers can be grouped before the service exists; they then get a comma, as they do when no
    // table has the mark.
    const std::string* mark = Localization::Exists() ? Localization::Find(DigitGroupTerm) : nullptr;
    const std::string_view separator = mark ? std::string_view(*mark) : ",";
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so insertions do not shift the places still to come. For -1234567,
    // `at` goes from 8 to 5 and then 2, giving -1,234,567; at 2 it stops, so no mark follows the
    // minus sign.
    for (std::size_t at = text.size(); at > firstDigit + 3;)
        text.insert(at -= 3, separator);
    return text;
}

} // namespace Engine
