/// Runs the block of a `map` statement.
#pragma once

#include "bake/language/Interpreter.h"
#include "bake/map/Map.h"
#include "bake/model/ModelBuilder.h"

namespace Bake {

/// Adds commands of its own before the block runs, for outputs that are a map and more.
using MapExtension = std::function<void(Interpreter&, Map&)>;

/// The map points into the store's models.
Map BuildMap(const Output& output, ModelStore& models, const MapExtension& extension = {});

} // namespace Bake
