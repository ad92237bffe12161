/// Ogg Vorbis files, made and read in memory.
#pragma once

#include "bake/sound/dsp/Signal.h"

#include <string>
#include <string_view>

namespace Bake::Sound {

/// `quality` runs from 0 to 1. The same sound always gives the same bytes.
std::string EncodeOgg(const Channels& channels, float quality);
Channels DecodeOgg(std::string_view bytes);

} // namespace Bake::Sound
