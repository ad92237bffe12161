/// The engine: it owns the services and runs a frame. Clock, random numbers, input and folders are handed in, so the
/// player's game, the playtests and the tests all run the very same code.
#pragma once

#include "engine/base/Time.h"
#include "engine/math/Math.h"
#include "engine/runtime/Application.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Engine {

struct RuntimeOptions {
    /// Earlier folders hide later ones.
    std::vector<std::filesystem::path> contentFolders;
    std::filesystem::path dataDirectory;
    /// A file that overrides shipped settings; may be empty.
    std::filesystem::path settingsFile;
    /// Empty for the player's own choice.
    std::string language;
    glm::ivec2 screenSize{1280, 720};
    /// A screen size narrower or lower than this is raised to it, and the log says so.
    glm::ivec2 smallestScreen{1};
    /// Whether to play through the machine's sound device, if it has one.
    bool soundDevice = false;
    std::uint64_t seed = 1;
    std::function<Time::Date()> calendar = std::chrono::system_clock::now;
    Application::Browser browser;
    /// Runs as soon as the preferences are read, before anything can write them: where the owner of what they hold
    /// chooses what this start plays.
    std::function<void()> preferencesOpened;
};

class Runtime {
public:
    explicit Runtime(const RuntimeOptions& options);
    ~Runtime();

    /// Runs one frame that took `seconds` of real time. `draw` is called at the moment for the picture, if one is
    /// wanted.
    void Step(float seconds, const std::function<void()>& draw = {});

private:
    struct Services;
    std::unique_ptr<Services> m_Services;
};

} // namespace Engine
