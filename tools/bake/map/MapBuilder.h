/// Runs the block of a `map` statement.
#pragma once

#include "bake/language/Interpreter.h"
#include "bake/map/Map.h"
#include "bake/model/ModelBuilder.h"

namespace Bake {

/// The map points into the store's models.
Map BuildMap(const Output& output, ModelStore& models);

/// Only the plan, the sites and the barriers that the block names itself, which takes no time.
Map SurveyMap(const Output& output);

} // namespace Bake
