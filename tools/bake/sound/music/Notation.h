/// The bars that tunes, patterns, drum lines and chords are all written in: "E5 - G5,A5 . | B5 - - -".
#pragma once

#include "bake/sound/Recipe.h"

#include <span>

namespace Bake::Sound {

/// Something that sounds, with the '-' steps that hold it. Times are in bars.
struct Step {
    double start, end;
    std::string text;
};

struct Phrase {
    std::vector<Step> steps;
    int bars = 0;

    /// Adds bars at the end. The words of a bar share it equally, and the pieces between a word's commas share the
    /// word.
    void Append(std::span<const std::string> words, const Line& line);
    void Append(const Phrase& other);
};

/// A chord symbol such as "F#m" or "Bbmaj7".
class Chord {
public:
    static Chord Parse(std::string_view symbol, const Line& line);

    /// The key of a degree (1, 3, 5, 7, 8 for the octave, 10, ...) when the root lies in the octave from `low` up.
    std::optional<int> Degree(int degree, int low) const;
    /// Its notes, each in the octave from `low` up, so that one chord moves smoothly to the next.
    std::vector<int> Voicing(int low) const;

private:
    int m_Root = 0;
    /// Semitones from the root to the third, the fifth and, if there is one, the seventh.
    std::vector<int> m_Intervals;
};

} // namespace Bake::Sound
