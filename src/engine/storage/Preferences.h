/// The player's key-value store. All changes of one frame reach the disk together, off the frame thread.
#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

class BackgroundWriter;

class Preferences : public Service<Preferences> {
public:
    /// Reads preferences.json. A damaged file is set aside, and the backup is read in its place. A file is damaged when
    /// it is no regular file, cannot be parsed, or holds a value that is neither a number nor a text.
    explicit Preferences(const std::filesystem::path& directory);
    /// Waits until the last changes are written.
    ~Preferences();

    /// A key that is absent, or holds another type, gives the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    /// An infinite number, or none, is refused with a warning.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key) { return Self().m_Values.contains(key); }
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Starts writing now, without waiting for the end of the frame.
    static void Save() { Self().EndFrame(); }
    /// Saves, and waits until the file holds every change so far; false while writes fail.
    static bool Flush();

    /// The file was found damaged at this start, so the latest progress may be gone.
    static bool WasDamaged() { return Self().m_Damaged; }
    /// The latest write failed and is being retried.
    static bool IsFailing();

    /// Hands this frame's changes to the writing thread.
    void EndFrame();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// What a file held that can be used; `whole` unless some of it had to be left out.
    struct Found {
        Values values;
        bool whole = true;
    };

    /// None if the file is missing or nothing in it can be used. A damaged file is set aside.
    std::optional<Found> Read(const std::filesystem::path& path);
    void Set(std::string_view key, Value value);

    template <class T>
    const T* Find(std::string_view key) const;

    Values m_Values;
    bool m_Changed = false;
    bool m_Damaged = false;
    std::unique_ptr<BackgroundWriter> m_Writer;
};

} // namespace Engine
