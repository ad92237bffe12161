/// A mistake in a recipe, with the place where it stands.
#pragma once

#include <stdexcept>
#include <string>

namespace Bake {

class RecipeError : public std::runtime_error {
public:
    RecipeError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

} // namespace Bake
