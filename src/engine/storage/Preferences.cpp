#include "engine/storage/Preferences.h"

#include "engine/base/Failure.h"
#include "engine/content/JsonText.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/Files.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Moves a damaged file to a name that nothing has yet. A link is moved as it is, not what it points to.
void SetAside(const fs::path& path, std::string_view problem) {
    fs::path aside;
    int number = 0;
    std::error_code error;
    do
        aside = fmt::format("{}.damaged-{}", path.string(), ++number);
    while (fs::exists(fs::symlink_status(aside, error)));
    fs::rename(path, aside, error);
    if (error)
        throw Failure(fmt::format("{} is damaged ({}) and cannot be set aside ({}). Move it away and start again.",
                                  path.string(), problem, error.message()));
    Log::Warning("{} is damaged ({}); it is kept as {}", path.string(), problem, aside.filename().string());
}

/// The value as the game wrote it. Any other kind of value, or a number that its type cannot hold, is none.
template <class Value>
std::optional<Value> ValueOf(const Json& json) {
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number <= std::uint64_t(std::numeric_limits<int>::max()))
            return static_cast<int>(number);
    } else if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
    } else if (json.is_number_float()) {
        const auto number = json.get<double>();
        if (std::abs(number) <= std::numeric_limits<float>::max())
            return static_cast<float>(number);
    } else if (json.is_string()) {
        return json.get<std::string>();
    }
    return std::nullopt;
}

/// The first few keys, so that a file full of them does not flood the log.
std::string Listed(std::span<const std::string_view> keys) {
    constexpr std::size_t Shown = 5;
    if (keys.size() <= Shown)
        return fmt::format("{}", fmt::join(keys, ", "));
    return fmt::format("{} and {} more", fmt::join(keys.first(Shown), ", "), keys.size() - Shown);
}

} // namespace

Preferences::Preferences(const fs::path& directory) {
    const fs::path path = directory / "preferences.json";
    const fs::path backup = directory / "preferences.json.bak";
    std::optional<Found> found = Read(path);
    // With no file and no damage the player has removed it to start anew, and the backup stays unread. The values
    // that could be read from a damaged file serve when the backup is no better.
    if (m_Damaged) {
        if (std::optional<Found> earlier = Read(backup); earlier && (earlier->whole || !found))
            found = std::move(earlier);
        m_Changed = found.has_value();
    }
    if (found)
        m_Values = std::move(found->values);
    m_Writer = std::make_unique<BackgroundWriter>(path, backup);
}

Preferences::~Preferences() { EndFrame(); }

std::optional<Preferences::Found> Preferences::Read(const fs::path& path) {
    std::string problem;
    try {
        const Json object = ParseJson(ReadRegularFile(path));
        if (!object.is_object())
            throw Failure(fmt::format("it holds {} instead of an object", object.type_name()));
        Found found;
        std::vector<std::string_view> odd;
        for (const auto& [key, json] : object.items()) {
            if (std::optional<Value> value = ValueOf<Value>(json))
                found.values.insert_or_assign(key, std::move(*value));
            else
                odd.push_back(key);
        }
        if (odd.empty())
            return found;
        found.whole = false;
        SetAside(path, fmt::format("it holds {} where the game writes numbers and texts", Listed(odd)));
        m_Damaged = true;
        return found;
    } catch (const FileFailure& failure) {
        if (failure.GetKind() == FileFailure::Kind::Missing)
            return std::nullopt;
        if (failure.GetKind() == FileFailure::Kind::Unreadable)
            throw Failure(fmt::format("{}. Mend its permissions and start again.", failure.what()));
        problem = failure.Reason();
    } catch (const Failure& failure) {
        problem = failure.what();
    }
    SetAside(path, problem);
    m_Damaged = true;
    return std::nullopt;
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
