#include "engine/storage/Preferences.h"

#include "engine/base/Failure.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Moves a damaged file to a name that nothing has yet.
void SetAside(const fs::path& path) {
    fs::path aside;
    int number = 0;
    do
        aside = fmt::format("{}.damaged-{}", path.string(), ++number);
    while (fs::exists(aside));
    std::error_code error;
    fs::rename(path, aside, error);
    if (error)
        throw Failure(fmt::format("{} is damaged and cannot be set aside ({}). Move it away and start again.",
                                  path.string(), error.message()));
    Log::Warning("{} is damaged; it is kept as {}", path.string(), aside.filename().string());
}

} // namespace

Preferences::Preferences(const fs::path& directory) {
    const fs::path path = directory / "preferences.json";
    const fs::path backup = directory / "preferences.json.bak";
    // With no file and no damage the player has removed it to start anew, and the backup stays unread.
    if (!Read(path) && m_Damaged)
        m_Changed = Read(backup);
    m_Writer = std::make_unique<BackgroundWriter>(path, backup);
}

Preferences::~Preferences() { EndFrame(); }

bool Preferences::Read(const fs::path& path) {
    if (!fs::exists(path))
        return false;
    const std::optional<std::string> text = ReadFile(path);
    if (!text)
        throw Failure(fmt::format("{} cannot be read. Mend its permissions and start again.", path.string()));
    const auto object = nlohmann::json::parse(*text, nullptr, false);
    if (!object.is_object()) {
        SetAside(path);
        m_Damaged = true;
        return false;
    }
    for (const auto& [key, value] : object.items()) {
        if (value.is_number_integer())
            m_Values[key] = value.get<int>();
        else if (value.is_number())
            m_Values[key] = value.get<float>();
        else if (value.is_string())
            m_Values[key] = value.get<std::string>();
    }
    return true;
}

template <class T>
const T* Preferences::Find(std::string_view key) const {
    const auto found = m_Values.find(key);
    return found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Self().Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const float* value = Self().Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Self().Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { Self().Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) {
    // JSON has no such numbers, and a file that held them would be damaged.
    if (!std::isfinite(value))
        return Log::Warning("The preference {} cannot hold {}; it keeps its value", key, value);
    Self().Set(key, value);
}
void Preferences::SetString(std::string_view key, std::string_view value) { Self().Set(key, std::string(value)); }

void Preferences::Set(std::string_view key, Value value) {
    if (const auto found = m_Values.find(key); found != m_Values.end() && found->second == value)
        return;
    m_Values.insert_or_assign(std::string(key), std::move(value));
    m_Changed = true;
}

void Preferences::Delete(std::string_view key) { Self().m_Changed |= Self().m_Values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
    Self().m_Values.clear();
    Self().m_Changed = true;
}

bool Preferences::IsFailing() { return Self().m_Writer->IsFailing(); }

bool Preferences::Flush() {
    Self().EndFrame();
    return Self().m_Writer->Flush();
}

void Preferences::EndFrame() {
    if (!std::exchange(m_Changed, false))
        return;
    m_Writer->Write([values = m_Values] {
        auto object = nlohmann::json::object();
        for (const auto& [key, value] : values)
            std::visit([&entry = object[key]](const auto& held) { entry = held; }, value);
        return object.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    });
}

} // namespace Engine
