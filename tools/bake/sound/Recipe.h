/// The text of sound and music recipes: blocks of lines, each line made of words and key=value options.
#pragma once

#include "bake/sound/dsp/Curve.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Bake::Sound {

/// Reading an option takes it off the line, so that Finish can report those that nobody knew.
class Line {
public:
    using Values = std::map<std::string, std::string>;

    Line(std::string file, int number, std::string_view text);

    const std::vector<std::string>& Words() const { return m_Words; }
    /// `what` tells, in the error, what is missing.
    const std::string& Word(std::size_t index, std::string_view what) const;
    const Values& Options() const { return m_Options; }

    std::optional<std::string> Take(const std::string& key);
    double TakeNumber(const std::string& key, double fallback);
    /// A number from `lowest` to `highest`.
    double TakeNumber(const std::string& key, double fallback, double lowest, double highest);
    std::optional<Curve> TakeCurve(const std::string& key);
    /// A curve that stays above 0, as a frequency or a time must.
    std::optional<Curve> TakePositiveCurve(const std::string& key);
    void Finish() const;

    /// A copy in which each word or value "$name" has the value of that name.
    Line With(const Values& values) const;

    [[noreturn]] void Fail(const std::string& message) const;

private:
    std::string m_File;
    int m_Number;
    std::vector<std::string> m_Words;
    Values m_Options;
};

/// A line that starts at the margin, with the indented lines below it.
struct Block {
    Line header;
    std::vector<Line> body;
    /// All of it without the comments.
    std::string text;
};

/// The pieces of a word between its separators.
std::vector<std::string_view> Split(std::string_view word, char separator);

/// A comment runs from a '#' at the start of a word to the end of the line.
std::vector<Block> ReadBlocks(const std::string& file, std::string_view text);

} // namespace Bake::Sound
