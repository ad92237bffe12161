/*
 * Gives each test a private temporary folder and a Runtime built from m_Options. The constructor
 * only fills in the options; the engine starts in Restart, so a derived fixture can still write
 * content and settings before the first start. The stepping helpers advance the engine by frames,
 * not by the clock.
 */
#include "support/EngineTest.h"

#include "engine/base/Failure.h"
#include "engine/runtime/ProcessSetup.h"
#include "engine/runtime/ShippedContent.h"

#include <cmath>
#include <fstream>

namespace fs = std::filesystem;

EngineTest::EngineTest() {
    // The process is set up as the game's, so that what a test measures of it holds for the game.
    Engine::SetUpProcess();
    m_Options.contentFolders = Engine::ShippedContent();
    // The test's own folder must stay at the front, because WriteContent writes to the front
    // entry.
    m_Options.contentFolders.insert(m_Options.contentFolders.begin(), m_Folder.Path() / "content");
    m_Options.dataDirectory = m_Folder.Path() / "data";
    fs::create_directory(m_Options.contentFolders.front());
}

void EngineTest::Restart() {
    m_Runtime.reset();
    m_Runtime.emplace(m_Options);
}

void EngineTest::WriteContent(const fs::path& path, std::string_view bytes) const {
    const fs::path file = m_Options.contentFolders.front() / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void EngineTest::WriteSettings(std::string_view json) {
    m_Options.settingsFile = m_Folder.Path() / "settings.json";
    std::ofstream(m_Options.settingsFile) << json;
}

void EngineTest::Step(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i)
        m_Runtime->Step(frameSeconds);
}

void EngineTest::RunFor(float seconds, float frameSeconds) {
    // Rounds to the nearest frame, so that a quotient of 59.9999 still gives 60 steps.
    Step(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // Counts engine time: the default 10 seconds are about 600 frames. A condition that already
    // holds costs no step.
    for (float elapsed = 0; elapsed < seconds && !condition(); elapsed += Frame)
        Step();
    return condition();
}

Engine::Node& EngineTest::Spawn(std::string_view json, Engine::Node* parent) {
    return *Engine::Template(Engine::Document("test.json", json), "Test").Instantiate(parent);
}

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Engine::Failure& failure) {
        return failure.what();
    }
    return {};
}
