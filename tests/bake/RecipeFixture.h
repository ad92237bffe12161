/// Builds outputs from recipes that a test writes.
#pragma once

#include "bake/TemporaryFolder.h"
#include "bake/driver/Files.h"
#include "bake/language/Library.h"
#include "bake/model/ModelBuilder.h"

#include <gmock/gmock.h>

namespace Bake {

class RecipeFixture : public testing::Test {
protected:
    void Write(const std::string& name, const std::string& text) { WriteFile(m_Folder / (name + ".art"), text); }

    /// The last output that the text declares.
    const Output& Declare(const std::string& text) {
        // Each call loads the file through a library of its own.
        Write("test", text);
        return m_Libraries.emplace_back(m_Folder.Path()).Load(m_Folder / "test.art").back();
    }

    Model Build(const std::string& block) { return BuildModel(Declare("model Test {\n" + block + "\n}")); }

    TemporaryFolder m_Folder;
    // A deque, since adding a library must not move the earlier ones: Declare has handed out
    // references to their outputs.
    std::deque<Library> m_Libraries;
    ModelStore m_Models;
};

// Compares by distance, so (0.2, 0.3, 0.401) still passes for (0.2, 0.3, 0.4).
inline auto IsAt(glm::vec3 point) {
    return testing::ResultOf([=](glm::vec3 other) { return glm::distance(point, other); }, testing::Lt(2e-3f));
}

} // namespace Bake
