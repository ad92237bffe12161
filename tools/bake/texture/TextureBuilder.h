/// Runs the block of a `texture` statement: painted pixels, lettering and pictures of models.
#pragma once

#include "bake/model/ModelBuilder.h"
#include "bake/raster/Image.h"

namespace Bake {

Image BuildTexture(const Output& output, ModelStore& models);

} // namespace Bake
