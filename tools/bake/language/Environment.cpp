/*
 * Resolves a model's name against the outputs visible at one place, going from the newest back so
 * that a later declaration hides an earlier one.
 */
#include "bake/language/Environment.h"

#include <algorithm>

namespace Bake {

std::vector<const Output*> Environment::FindModels(const std::string& name) const {
    // The slash keeps path steps whole: Pine fits Kits/Forest/Pine but not Kits/Forest/BigPine.
    const auto matches = [&](const std::string& path) { return path == name || path.ends_with("/" + name); };
    for (auto last = outputs.rbegin(); last != outputs.rend(); ++last) {
        const Output& output = **last;
        if (output.kind != "model")
            continue;
        // The exact name is tried before the family, so Pine2 gives one variant and Pine all of
        // them.
        if (matches(output.name))
            return {&output};
        if (matches(output.family)) {
            std::vector<const Output*> variants;
            std::ranges::copy_if(outputs, std::back_inserter(variants),
                                 [&](const Output* other) { return other->family == output.family; });
            return variants;
        }
    }
    throw std::invalid_argument("no model " + name + " is declared above or in an included recipe");
}

} // namespace Bake
