/// How loud a sound is to the ear, and how to keep its peaks down.
#pragma once

#include "bake/sound/dsp/Signal.h"

namespace Bake::Sound {

/// The strength (an RMS) of the loudest moments, a tenth of a second each, with the deep bass counting for less and the
/// treble for more. Pauses do not count, so that a rare cymbal and a busy tune can be compared.
double Loudness(std::span<const float> samples);
double Loudness(const Channels& channels);

/// Turns the sound down smoothly around each peak above `ceiling`. The end is taken to join the beginning.
void Limit(Channels& channels, double ceiling);

} // namespace Bake::Sound
