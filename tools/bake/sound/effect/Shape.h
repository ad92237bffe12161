/// What any layer, patch or whole sound can be put through: distortion, filters, an envelope and a room.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/dsp/Signal.h"

namespace Bake::Sound {

/// Takes the shaping options off the line and applies them.
void Shape(Samples& samples, Line& line);

} // namespace Bake::Sound
