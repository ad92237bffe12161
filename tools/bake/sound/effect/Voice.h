/// Wordless voices: the pulses of the vocal folds and the breath, coloured by the moving resonances of a mouth.
#pragma once

#include "bake/sound/dsp/Chance.h"
#include "bake/sound/dsp/Curve.h"
#include "bake/sound/dsp/Signal.h"

#include <string>

namespace Bake::Sound {

struct Utterance {
    /// A letter for each sound, as in "hyaa". The vowels share the time that the consonants leave.
    std::string sounds;
    double length;
    /// The speaker's own, in hertz.
    double pitch;
    /// Semitones above that pitch.
    Curve tune;
    /// Scales the resonances: 1 for a man, 1.18 for a woman, 0.6 for a giant.
    double throat;
    /// From 0, a murmur, to 1, a shout.
    Curve effort;
    /// From 0 to 1, where only a whisper is left.
    Curve breath;
    /// From 0 to 1: how unevenly the folds beat.
    Curve growl;
    /// In semitones.
    Curve vibrato;
};

std::optional<char> UnknownLetter(std::string_view sounds);
Samples RenderVoice(const Utterance& utterance, Chance& chance);

} // namespace Bake::Sound
