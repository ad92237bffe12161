/*
 * Reads a line-based recipe format. ReadBlocks strips comments, makes a Line of whatever remains
 * and groups indented lines under the unindented one before them. A Line holds plain words and
 * `key=value` options, and taking an option removes it, so a reader takes all the options it knows
 * and then calls Finish, which rejects leftovers. Errors go through Fail, which adds the file and
 * line number.
 */
#include "bake/sound/Recipe.h"

#include "bake/driver/RecipeError.h"

#include <fmt/format.h>

#include <sstream>

namespace Bake::Sound {

Line::Line(std::string file, int number, std::string_view text) : m_File(std::move(file)), m_Number(number) {
    std::istringstream words{std::string(text)};
    for (std::string word; words >> word;) {
        // Only the first sign splits, so `a=b=c` sets `a` to `b=c`. Words and options may be
        // mixed, as each goes to its own list.
        const std::size_t sign = word.find('=');
        if (sign == std::string::npos)
            m_Words.push_back(word);
        else if (!m_Options.emplace(word.substr(0, sign), word.substr(sign + 1)).second)
            Fail(fmt::format("\"{}\" is set twice", word.substr(0, sign)));
    }
    if (m_Words.empty())
        Fail("a line must start with a word");
}

// `what` describes the missing word for the error message.
const std::string& Line::Word(std::size_t index, std::string_view what) const {
    if (index >= m_Words.size())
        Fail(fmt::format("\"{}\" needs {}", m_Words.front(), what));
    return m_Words[index];
}

std::optional<std::string> Line::Take(const std::string& key) {
    const auto taken = m_Options.extract(key);
    return taken ? std::optional(taken.mapped()) : std::nullopt;
}

double Line::TakeNumber(const std::string& key, double fallback) {
    const std::optional<std::string> text = Take(key);
    if (!text)
        return fallback;
    // A plain number is read as a constant curve; a `~` marks one that changes, which is refused
    // here.
    const std::optional<Curve> constant = Curve::Parse(*text);
    if (!constant || text->find('~') != std::string::npos)
        Fail(fmt::format("\"{}\" must be a number, not \"{}\"", key, *text));
    return constant->At(0);
}

double Line::TakeNumber(const std::string& key, double fallback, double lowest, double highest) {
    const double number = TakeNumber(key, fallback);
    // Both ends are allowed. The fallback is checked too, so it must lie within the range itself.
    if (number < lowest || number > highest)
        Fail(fmt::format("\"{}\" must be from {} to {}", key, lowest, highest));
    return number;
}

std::optional<Curve> Line::TakeCurve(const std::string& key) {
    const std::optional<std::string> text = Take(key);
    if (!text)
        return std::nullopt;
    std::optional<Curve> curve = Curve::Parse(*text);
    if (!curve)
        Fail(fmt::format("\"{}\" must be a number or a curve such as 1~5@0.2~0, not \"{}\"", key, *text));
    return curve;
}

std::optional<Curve> Line::TakePositiveCurve(const std::string& key) {
    std::optional<Curve> curve = TakeCurve(key);
    // An option that is not given passes as empty; only a curve that is present is checked.
    if (curve && curve->Lowest() <= 0)
        Fail(fmt::format("\"{}\" must stay above 0", key));
    return curve;
}

void Line::Finish() const {
    if (!m_Options.empty())
        Fail(fmt::format("\"{}\" has no option \"{}\"", m_Words.front(), m_Options.begin()->first));
}

// Fills a copy, so one line can serve many sets of values. Only a whole word or option value that
// starts with `$` is replaced: `$gain` looks up `gain`, while `a$gain` and option keys stay as
// they are.
Line Line::With(const Values& values) const {
    const auto fill = [&](std::string& text) {
        if (!text.starts_with('$'))
            return;
        const auto found = values.find(text.substr(1));
        if (found == values.end())
            Fail(fmt::format("there is no parameter \"{}\"", text));
        text = found->second;
    };
    Line filled = *this;
    for (std::string& word : filled.m_Words)
        fill(word);
    for (auto& [key, value] : filled.m_Options)
        fill(value);
    return filled;
}

void Line::Fail(const std::string& message) const { throw RecipeError(m_File, m_Number, message); }

// Empty pieces are kept: `a,,b` gives three and `a,` gives two, but an empty word gives none. The
// pieces are views, so the text behind the word must outlive them.
std::vector<std::string_view> Split(std::string_view word, char separator) {
    std::vector<std::string_view> pieces;
    if (word.empty())
        return pieces;
    for (std::size_t end = word.find(separator); end != word.npos; end = word.find(separator)) {
        pieces.push_back(word.substr(0, end));
        word.remove_prefix(end + 1);
    }
    pieces.push_back(word);
    return pieces;
}

std::vector<Block> ReadBlocks(const std::string& file, std::string_view text) {
    std::vector<Block> blocks;
    std::istringstream lines{std::string(text)};
    std::string written;
    // The number also rises for blank and comment lines, so errors point to the right place in the
    // file.
    for (int number = 1; std::getline(lines, written); ++number) {
        // A comment needs a space before its `#`, so `a#b` stays whole. The space put in front
        // lets a `#` open the line, and shifts positions by one so that the cut falls just before
        // the `#`.
        written = written.substr(0, (' ' + written).find(" #"));
        const std::size_t margin = written.find_first_not_of(" \t\r");
        if (margin == std::string::npos)
            continue;
        Line line(file, number, written);
        if (margin == 0)
            blocks.push_back({line});
        else if (blocks.empty())
            line.Fail("this line is indented, but belongs to nothing");
        else
            blocks.back().body.push_back(line);
        // Fail throws, so there is a block here. Its text gathers the lines without their
        // comments, the heading included.
        blocks.back().text += written + '\n';
    }
    return blocks;
}

} // namespace Bake::Sound
