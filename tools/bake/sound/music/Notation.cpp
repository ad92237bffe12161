/*
 * Turns written bars and chord symbols into timed steps and keys. Times count in bars from the
 * start of the phrase, and each bar is shared equally among its words, and each word among its
 * pieces. Appending continues from the bars already there.
 */
#include "bake/sound/music/Notation.h"

#include "bake/sound/SoundFont.h"

#include <fmt/format.h>

#include <algorithm>

namespace Bake::Sound {

namespace {

constexpr int Octave = 12;

/// A drum line is written without commas: "x..x".
std::vector<std::string_view> PiecesOf(std::string_view word) {
    // Anything but drum letters and dots is split at commas; a lone "." gives one piece either
    // way.
    if (word.find_first_not_of("xXo.") != std::string_view::npos)
        return Split(word, ',');
    std::vector<std::string_view> pieces;
    for (std::size_t i = 0; i < word.size(); ++i)
        pieces.push_back(word.substr(i, 1));
    return pieces;
}

void AppendBar(Phrase& phrase, std::span<const std::string> words, const Line& line) {
    if (words.empty())
        line.Fail("a bar is empty; a silent one is \".\"");
    for (std::size_t word = 0; word < words.size(); ++word) {
        const std::vector<std::string_view> pieces = PiecesOf(words[word]);
        // In "C5,E5 G5" the steps run from 0 to 0.25, 0.25 to 0.5 and 0.5 to 1.
        const auto timeOf = [&](double piece) { return phrase.bars + (word + piece / pieces.size()) / words.size(); };
        for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
            if (pieces[piece] == "-") {
                // Exact comparison works because a word's end and the next word's start come out
                // as the same number, even across a bar line. After a "." nothing matches, so the
                // hold fails.
                if (phrase.steps.empty() || phrase.steps.back().end != timeOf(piece))
                    line.Fail("a \"-\" has nothing to hold");
                phrase.steps.back().end = timeOf(piece + 1);
            } else if (pieces[piece] != ".") {
                phrase.steps.push_back({timeOf(piece), timeOf(piece + 1), std::string(pieces[piece])});
            }
        }
    }
    ++phrase.bars;
}

/// The first key from `low` up that has the pitch class.
int Above(int low, int pitchClass) { return low + ((pitchClass - low) % Octave + Octave) % Octave; }

} // namespace

void Phrase::Append(std::span<const std::string> words, const Line& line) {
    // No words at all, or a "|" at the very end, leads to an empty bar and fails.
    for (auto first = words.begin();; ++first) {
        const auto barLine = std::find(first, words.end(), "|");
        AppendBar(*this, {first, barLine}, line);
        if ((first = barLine) == words.end())
            return;
    }
}

// The other phrase must not be this one, since the loop adds to the steps it would be reading.
void Phrase::Append(const Phrase& other) {
    for (const Step& step : other.steps)
        steps.push_back({step.start + bars, step.end + bars, step.text});
    bars += other.bars;
}

Chord Chord::Parse(std::string_view symbol, const Line& line) {
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {4, 7}},      {"m", {3, 7}},      {"dim", {3, 6}},      {"sus", {5, 7}},
        {"7", {4, 7, 10}}, {"m7", {3, 7, 10}}, {"maj7", {4, 7, 11}},
    };
    std::string_view quality = symbol;
    // Takes the root off the front, so "Am7" leaves "m7" to look up.
    const std::optional<int> root = TakePitchClass(quality);
    if (!root || !qualities.contains(quality))
        line.Fail(fmt::format("\"{}\" is no chord", symbol));
    Chord chord;
    chord.m_Root = *root;
    chord.m_Intervals = qualities.at(quality);
    return chord;
}

// Degrees count from 1. With root 0, intervals 4 and 7 and low 48, degree 1 gives 48, degree 8
// gives 60 and degree 10 gives 64.
std::optional<int> Chord::Degree(int degree, int low) const {
    constexpr int StepsPerOctave = 7;
    const int root = Above(low, m_Root) + Octave * ((degree - 1) / StepsPerOctave);
    switch ((degree - 1) % StepsPerOctave + 1) {
    case 1: return root;
    case 3: return root + m_Intervals[0];
    case 5: return root + m_Intervals[1];
    // A chord without a seventh gives the root an octave up instead.
    case 7: return root + (m_Intervals.size() > 2 ? m_Intervals[2] : Octave);
    default: return std::nullopt;
    }
}

// Each tone is moved into the octave from low, so the keys may be out of order: root 7 with 4 and
// 7 from 48 gives 55, 59, 50.
std::vector<int> Chord::Voicing(int low) const {
    std::vector<int> keys{Above(low, m_Root)};
    for (const int interval : m_Intervals)
        keys.push_back(Above(low, m_Root + interval));
    return keys;
}

} // namespace Bake::Sound
