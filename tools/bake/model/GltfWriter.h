/// Writes a model as binary glTF, turning the game's left-handed space into glTF's by negating x.
#pragma once

#include "bake/model/Model.h"

namespace Bake {

std::string ToGlb(const Model& model);

} // namespace Bake
