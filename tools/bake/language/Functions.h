/// The operators and functions of recipe expressions.
#pragma once

#include "bake/language/Random.h"
#include "bake/language/Value.h"

namespace Bake {

/// Throws std::invalid_argument for an unknown function or unfit arguments.
Value CallFunction(const std::string& name, const Value::List& arguments, Random& random);

} // namespace Bake
