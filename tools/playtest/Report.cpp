/*
 * Keeps a run's figures in the order in which they were set and writes them as one JSON object,
 * and turns exceptions into logged errors.
 */
#include "playtest/Report.h"

#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

namespace Playtest {

void Report::Set(std::string key, Value value) { m_Entries.emplace_back(std::move(key), std::move(value)); }

std::string Report::ToJson() const {
    auto object = nlohmann::ordered_json::object();
    // A key set twice appears once, with the later value.
    for (const auto& [key, value] : m_Entries)
        std::visit([&entry = object[key]](const auto& held) { entry = held; }, value);
    return object.dump();
}

void Attempt(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
    }
}

} // namespace Playtest
