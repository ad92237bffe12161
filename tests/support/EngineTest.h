/// The fixture for tests that need a running engine.
#pragma once

#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataDirectory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

/// A Runtime on the shipped content, with a temporary data directory. Each test runs in a process of its own.
class EngineTest : public testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60;

    EngineTest();

    /// Starts the engine. A fixture that needs other options or files prepares them in its constructor.
    void SetUp() override { Restart(); }
    /// Ends the engine, if it runs, and starts it on the same data directory.
    void Restart();

    /// Adds a content file, which hides a shipped one of the same path from the next start on.
    void WriteContent(const std::filesystem::path& path, std::string_view bytes) const;
    /// Overrides settings, given as JSON, from the next start on.
    void WriteSettings(std::string_view json);

    void Step(int frames = 1, float frameSeconds = Frame);
    void RunFor(float seconds, float frameSeconds = Frame);
    /// False if the condition still does not hold after `seconds`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Instantiates a template given as JSON text.
    static Engine::Node& Spawn(std::string_view json, Engine::Node* parent = nullptr);

    Engine::TemporaryDirectory m_Folder;
    Engine::RuntimeOptions m_Options;
    std::optional<Engine::Runtime> m_Runtime;
};

/// The message of the Failure that `action` throws; empty if it throws none.
std::string FailureOf(const std::function<void()>& action);

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "at distance " << glm::distance(arg, expected);
    return glm::distance(arg, expected) <= tolerance;
}
