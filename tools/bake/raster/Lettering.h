/// Text as a picture, in the game's own fonts.
#pragma once

#include "bake/raster/Image.h"

namespace Bake {

enum class Typeface { Text, Title };

Image DrawText(const std::string& text, int height, glm::vec4 color, Typeface typeface = Typeface::Text);

} // namespace Bake
