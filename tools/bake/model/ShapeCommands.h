/// The shapes that a recipe can ask for, each reading its own options.
#pragma once

#include "bake/geometry/Shape.h"
#include "bake/language/Call.h"

namespace Bake {

struct ShapeCommand {
    std::string name;
    std::vector<std::string> arguments;
    Shape (*make)(Call& call);
};

const std::vector<ShapeCommand>& ShapeCommands();

} // namespace Bake
