/// Runs the block of a `stage` statement.
#pragma once

#include "bake/language/Environment.h"
#include "bake/stage/Stage.h"

namespace Bake {

/// A stage that could not be played to its end is an error.
Stage BuildStage(const Output& output);

} // namespace Bake
