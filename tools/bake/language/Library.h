/// The recipes of an art folder, each read once, and the outputs that they declare.
#pragma once

#include "bake/language/Environment.h"

#include <deque>
#include <filesystem>

namespace Bake {

class Interpreter;

class Library {
public:
    static constexpr std::string_view Extension = ".art";

    explicit Library(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    /// Reads a recipe and what it includes, and gives the outputs that it declares itself.
    const std::deque<Output>& Load(const std::filesystem::path& file) { return Read(file).outputs; }
    /// The outputs of every recipe in the folder.
    std::vector<const Output*> LoadAll();

private:
    struct Recipe {
        Block statements;
        Environment exported;
        std::deque<Output> outputs;
        Fingerprint sources;
        bool complete = false;
    };

    const Recipe& Read(const std::filesystem::path& file);
    void Include(Call& call, Recipe& recipe, Interpreter& interpreter);
    static void Declare(Call& call, Recipe& recipe, Environment& environment);

    std::filesystem::path m_Folder;
    std::map<std::filesystem::path, Recipe> m_Recipes;
};

} // namespace Bake
