/// Plays a score on the sound font and mixes it.
#pragma once

#include "bake/sound/music/Score.h"

namespace Bake::Sound {

/// Left and right. A loop is exactly as long as its bars, with what rings on past the end folded into the beginning.
Channels RenderMusic(const Score& score);

} // namespace Bake::Sound
