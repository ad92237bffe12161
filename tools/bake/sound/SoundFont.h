/// Plays notes on the instruments of the General MIDI sound font.
#pragma once

#include "bake/sound/dsp/Signal.h"

#include <fluidsynth/types.h>

#include <memory>
#include <optional>
#include <string_view>

namespace Bake::Sound {

class Line;

struct Instrument {
    std::string_view name;
    int program;
    /// For a drum, its key in the kit that `program` names.
    std::optional<int> drumKey;

    /// The instrument that a word of the line names.
    static const Instrument& Named(const Line& line, std::size_t word);
};

struct Note {
    /// In seconds.
    double start, length;
    int key;
    /// From 0 to 1.
    double force;
};

/// The key of a note such as "C4" (60), "F#3" or "Bb5".
std::optional<int> KeyOf(std::string_view note);
/// Takes a note's letter and accidental off the front of the text, and gives its semitones above C.
std::optional<int> TakePitchClass(std::string_view& text);

class SoundFont {
public:
    SoundFont();

    /// Dry and in one channel, up to where the last note has died away.
    Samples Play(const Instrument& instrument, std::span<const Note> notes);

private:
    void RenderUpTo(Samples& samples, std::size_t end);

    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_Settings;
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_Synth;
    int m_Font = 0;
};

} // namespace Bake::Sound
