/// Renders a sound effect: layers of sources and patches, each shaped, levelled and placed in time.
#pragma once

#include "bake/sound/Recipe.h"
#include "bake/sound/dsp/Signal.h"

namespace Bake::Sound {

/// The "patch" blocks by name.
using Patches = std::map<std::string, Block>;

/// Its noise follows from the sound's name, so that two sounds made of one patch still differ.
Samples RenderEffect(const Block& sound, const Patches& patches);

} // namespace Bake::Sound
