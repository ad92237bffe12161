/// Where an effect's raw sound comes from: noise, crackle, oscillators, struck objects, instruments and voices.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/dsp/Chance.h"
#include "bake/sound/dsp/Signal.h"

namespace Bake::Sound {

/// Takes its own options off the line.
using Source = Samples (*)(Line& line, Chance& chance);

/// Null when no source has the name.
Source FindSource(std::string_view name);

} // namespace Bake::Sound
