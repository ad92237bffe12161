/*
 * Reads recipes once each and collects the outputs they declare, without running the outputs'
 * blocks. Read parses a file and runs it with commands for including and declaring; Include calls
 * Read again for the other file and merges what that one exports. Environments and calls point
 * into the stored recipes, so these must stay in place.
 */
#include "bake/language/Library.h"

#include "bake/driver/Files.h"
#include "bake/language/Interpreter.h"

#include <algorithm>

namespace Bake {
namespace fs = std::filesystem;

std::vector<const Output*> Library::LoadAll() {
    std::vector<const Output*> outputs;
    for (const fs::path& file : FindFiles(m_Folder, Extension))
        for (const Output& output : Load(file))
            outputs.push_back(&output);
    return outputs;
}

const Library::Recipe& Library::Read(const fs::path& file) {
    // The entry is made before parsing, so a recipe that includes itself finds it unfinished
    // instead of recursing forever. The canonical path gives different spellings of one file the
    // same entry.
    const auto [entry, isNew] = m_Recipes.try_emplace(fs::weakly_canonical(file));
    Recipe& recipe = entry->second;
    if (!isNew)
        return recipe;

    const std::string source = ReadFile(file);
    recipe.statements = Parse(source, file.string());
    recipe.sources.Add(source);

    Interpreter interpreter;
    interpreter.Add("include", {"recipe"}, [&](Call& call) { Include(call, recipe, interpreter); });
    for (const char* kind : {"model", "texture", "map", "stage"})
        interpreter.Add(kind, {"name"}, [&](Call& call) { Declare(call, recipe, interpreter.Visible()); });
    interpreter.Run(recipe.statements);

    // Done after the run because an include may follow a declaration; every output gets the
    // fingerprint of all sources.
    for (Output& output : recipe.outputs)
        output.sources = recipe.sources;
    recipe.exported = interpreter.Visible();
    recipe.complete = true;
    return recipe;
}

void Library::Include(Call& call, Recipe& recipe, Interpreter& interpreter) {
    const fs::path file = m_Folder / (call.Get<std::string>("recipe") + std::string(Extension));
    if (!fs::exists(file))
        throw std::invalid_argument("there is no recipe " + file.string());
    const Recipe& included = Read(file);
    if (!included.complete)
        throw std::invalid_argument(file.string() + " includes itself");

    // The included fingerprint already covers its own includes, so a change at any depth reaches
    // this recipe.
    recipe.sources.Add(included.sources.Hex());
    Environment& visible = interpreter.Visible();
    // Included values overwrite variables of the same name set earlier in this recipe.
    for (const auto& [name, value] : included.exported.variables)
        interpreter.Set(name, value);
    for (const auto& [name, part] : included.exported.parts)
        visible.parts[name] = part;
    for (const Output* output : included.exported.outputs)
        if (std::ranges::count(visible.outputs, output) == 0)
            visible.outputs.push_back(output);
}

void Library::Declare(Call& call, Recipe& recipe, Environment& environment) {
    const auto family = call.Get<std::string>("name");
    const int variants = call.GetCount("variants", 1, 1, 99);
    for (int variant = 1; variant <= variants; ++variant) {
        const std::string name = variants > 1 ? family + std::to_string(variant) : family;
        // Call and environment are copied here, after name and variants were marked as read and
        // before the output becomes visible. An output therefore does not see itself, but Pine2
        // sees Pine1.
        Output& output = recipe.outputs.emplace_back(Output{call.Source().command, name, family, call, environment});
        output.environment.variables.emplace_back("variant", static_cast<float>(variant));
        environment.outputs.push_back(&output);
    }
    // The copies check the rest when they are baked.
    call.TakeOptions();
    // Also makes a declaration without a block fail at loading.
    call.TakeBlock();
}

} // namespace Bake
