/// The player's key-value store. All changes of one frame reach the disk together, off the frame thread.
#pragma once

#include "engine/base/Service.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace Engine {

class BackgroundWriter;

class Preferences : public Service<Preferences> {
public:
    /// Reads preferences.json. A damaged file is set aside, and the backup is read in its place, as it is for a missing
    /// file. A file is damaged when it is no regular file or cannot be parsed as an object. Until a write has replaced
    /// it, a damaged file stays where it is, so that a start that ends sooner leaves the next the same choice; and it
    /// never becomes the backup. A value that is neither a number nor a text costs only itself: the key takes the
    /// backup's value, if that has one, and a copy of the file is kept aside as for damage.
    ///
    /// `opened` runs last, before anything can be written: there the owner of what the store holds chooses what this
    /// start plays, and spares the backup for as long as the choice needs it (SpareBackup).
    explicit Preferences(const std::filesystem::path& directory, const std::function<void()>& opened = {});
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
    /// Also forgets what the backup held at the start, and removes the backup with the write that it waits for: a wipe
    /// stands, whenever the game ends after it. Where that write cannot be made, as on a full disk, the file and its
    /// backup are removed instead, so that a start before the next write succeeds finds no preferences at all.
    static void DeleteAll();

    /// Starts writing now, without waiting for the end of the frame.
    static void Save() { Self().EndFrame(); }
    /// Saves, and waits until the file holds every change so far; false while writes fail.
    static bool Flush();

    /// The file was found damaged at this start, so the latest progress may be gone.
    static bool WasDamaged() { return Self().m_Damaged; }
    /// The file was missing at this start, and its backup was read in its place.
    static bool WasMissing() { return Self().m_Missing; }
    /// The key held a value at this start that is neither a number nor a text; it has the backup's, if any.
    static bool WasUnreadable(std::string_view key) { return Self().m_Unreadable.contains(key); }
    /// The latest write failed, or could not keep the backup, and is being retried.
    static bool IsFailing();
    /// Why the latest write failed; none while writes succeed.
    static std::error_code WriteFailure();
    /// Why the latest write, which did reach the disk, could not keep the file it replaced as the backup, which is
    /// older than it should be; none while backups are kept.
    static std::error_code BackupFailure();

    /// The text that the backup held under the key when the game started, whatever has been written since.
    static std::optional<std::string> GetBackupString(std::string_view key);
    /// What the file holds is of no use to its owner, who has taken values from the backup or set others in their
    /// place: the backup stays as it is until what is set from now on has reached the disk.
    static void SpareBackup();

    /// The text under the key in the file that a start in `directory` would read, found without a Preferences and
    /// without setting anything aside: for a start that failed before it could read them.
    static std::optional<std::string> PeekString(const std::filesystem::path& directory, std::string_view key);

    /// Hands this frame's changes to the writing thread.
    void EndFrame();

private:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// What a file held that can be used, without the keys in `odd`, whose values cannot be.
    struct Found {
        Values values;
        std::vector<std::string> odd;
    };

    /// None if the file is missing or damaged. A damaged file is set aside.
    std::optional<Found> Read(const std::filesystem::path& path);
    /// Gives the keys whose values could not be read the backup's, and keeps the file's own aside.
    void MendOdd(const std::filesystem::path& path, Found& found);
    /// None for a file that is missing or damaged, which is left as it is.
    static std::optional<Found> ReadQuietly(const std::filesystem::path& path);
    /// Throws for a file that cannot be read or is no object.
    static Found Parse(const std::filesystem::path& path);
    void Set(std::string_view key, Value value);
    /// The text under the key; none for another type of value.
    static std::optional<std::string> TextIn(const Found& found, std::string_view key);

    template <class T>
    const T* Find(std::string_view key) const;

    Values m_Values;
    bool m_Changed = false;
    bool m_Damaged = false;
    bool m_Missing = false;
    std::set<std::string, std::less<>> m_Unreadable;
    /// The backup as this start found it.
    std::optional<Found> m_Earlier;
    std::unique_ptr<BackgroundWriter> m_Writer;
};

} // namespace Engine
