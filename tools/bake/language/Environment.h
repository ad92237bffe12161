/// What a place in a recipe can see: variables, parts, and the outputs declared so far.
#pragma once

#include "bake/driver/Fingerprint.h"
#include "bake/language/Call.h"

#include <map>

namespace Bake {

struct Output;

struct Environment {
    /// The innermost scope is last.
    std::vector<std::pair<std::string, Value>> variables;
    std::map<std::string, const Statement*> parts;
    std::vector<const Output*> outputs;

    /// The variants of the model that was declared last with this name, or with a path that ends in it.
    std::vector<const Output*> FindModels(const std::string& name) const;
};

/// A `model`, `texture`, `map` or `stage` statement. Its block runs later, and only if it has to be baked.
struct Output {
    std::string kind;
    std::string name;   ///< The resource path: "Kits/Forest/Pine2".
    std::string family; ///< The path without the variant's number.
    Call call;
    Environment environment;
    /// The texts of its recipe and of all that the recipe includes.
    Fingerprint sources;
};

} // namespace Bake
