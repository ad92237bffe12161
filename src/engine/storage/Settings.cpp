/*
 * Merges an optional file of overrides into the shipped settings once, at construction, and
 * answers lookups by dotted key from the result.
 */
#include "engine/storage/Settings.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

void Override(Json& values, const Reader& overrides) {
    for (const auto& [key, value] : overrides.Members()) {
        // Must come before the indexing below, which would add an absent key as null.
        if (!values.contains(key))
            value.Fail("there is no such setting");
        Json& setting = values[std::string(key)];
        // JSON has one type name for all numbers, so 1.5 may replace 1, but "1" may not.
        if (std::string_view(setting.type_name()) != value.Value().type_name())
            value.Fail(fmt::format("expected a value of type {}", setting.type_name()));
        // Objects merge key by key, so settings left out keep their shipped values; an array is
        // replaced whole.
        if (setting.is_object())
            Override(setting, value);
        else
            setting = value.Value();
    }
}

Document ReadSettings(const std::filesystem::path& overrides) {
    const std::optional<ResourceFile> file = Resources::Locate("settings", std::array{".json"});
    if (!file)
        throw Failure("The content file settings.json is missing. Build or install the game again.");
    Document shipped(*file);
    if (overrides.empty())
        return shipped;
    Json values = shipped.Root().Value();
    Override(values, Document(ResourceFile{"", overrides}).Root());
    return Document::FromValue(overrides.string(), std::move(values));
}

} // namespace

Settings::Settings(const std::filesystem::path& overrides) : m_Values(ReadSettings(overrides)) {}

Reader Settings::At(std::string_view key) {
    Reader value = Self().m_Values.Root();
    // "a.b" steps into a, then b; an empty key gives the root.
    while (!key.empty())
        value = value[TakeUntil(key, '.')];
    return value;
}

} // namespace Engine
