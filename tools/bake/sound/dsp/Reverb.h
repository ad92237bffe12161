/// The echo of a room.
#pragma once

#include "bake/sound/dsp/Signal.h"

namespace Bake::Sound {

/// The echo alone, left and right, about as strong as the sound. It dies away in `seconds`, and is so much longer.
Channels Reverberate(std::span<const float> dry, double seconds);

} // namespace Bake::Sound
