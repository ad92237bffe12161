#include "engine/storage/Preferences.h"

#include "engine/base/Failure.h"
#include "engine/content/JsonText.h"
#include "engine/storage/BackgroundWriter.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <sys/stat.h>
#include <vector>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Whether the two names lead to one file, or to files of the same content.
bool SameFile(const fs::path& one, const fs::path& other) {
    struct stat first {};
    struct stat second {};
    if (lstat(one.c_str(), &first) != 0 || lstat(other.c_str(), &second) != 0)
        return false;
    if (first.st_dev == second.st_dev && first.st_ino == second.st_ino)
        return true;
    if (!S_ISREG(first.st_mode) || !S_ISREG(second.st_mode) || first.st_size != second.st_size)
        return false;
    const std::optional<std::string> content = ReadFile(one);
    return content && content == ReadFile(other);
}

/// Keeps a damaged file under a name that nothing has yet, once however often a start finds it, and returns that name.
/// The file stays where it is until a write replaces it, so that a start that ends before then finds it again, and the
/// backup beside it. Only what cannot be given a second name is moved: a folder, or anything on a disk that has no room
/// for a copy.
fs::path SetAside(const fs::path& path, std::string_view problem) {
    fs::path aside;
    int number = 0;
    bool kept = false;
    std::error_code error;
    do {
        aside = fmt::format("{}.damaged-{}", path.string(), ++number);
        kept = SameFile(path, aside);
    } while (!kept && fs::exists(fs::symlink_status(aside, error)));
    error.clear();
    if (!kept && KeepCopy(path, aside))
        fs::rename(path, aside, error);
    if (error)
        throw Failure(fmt::format("{} is damaged ({}) and cannot be set aside ({}). Move it away and start again.",
                                  path.string(), problem, error.message()));
    return aside;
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
std::string Listed(std::span<const std::string> keys) {
    constexpr std::size_t Shown = 5;
    if (keys.size() <= Shown)
        return fmt::format("{}", fmt::join(keys, ", "));
    return fmt::format("{} and {} more", fmt::join(keys.first(Shown), ", "), keys.size() - Shown);
}

} // namespace

Preferences::Preferences(const fs::path& directory, const std::function<void()>& opened) {
    const fs::path path = directory / "preferences.json";
    const fs::path backup = directory / "preferences.json.bak";
    std::optional<Found> found = Read(path);
    m_Writer = std::make_unique<BackgroundWriter>(path, backup);
    // A damaged backup is set aside only when it is needed in the file's place.
    m_Earlier = found ? ReadQuietly(backup) : Read(backup);
    if (m_Damaged) {
        // The damaged file stays until the first write replaces it, and must not become the backup then.
        m_Writer->SpareBackup();
    } else if (!found && m_Earlier) {
        // A missing file beside a backup was lost, most likely to a start that ended before it could write: nothing
        // the game does removes it. To start anew, a player removes both.
        m_Missing = true;
        Log::Warning("{} is missing; its backup is read in its place", path.string());
    }
    if (found) {
        MendOdd(path, *found);
    } else if (m_Earlier && !m_Earlier->odd.empty()) {
        Log::Warning("{} holds {} where the game writes numbers and texts; they are left out", backup.string(),
                     Listed(m_Earlier->odd));
        m_Unreadable.insert(m_Earlier->odd.begin(), m_Earlier->odd.end());
    }
    if (!found)
        found = m_Earlier;
    m_Changed = (m_Damaged || m_Missing) && found;
    if (found)
        m_Values = std::move(found->values);
    if (opened)
        opened();
}

void Preferences::MendOdd(const fs::path& path, Found& found) {
    if (found.odd.empty())
        return;
    std::vector<std::string> taken;
    for (std::string& key : found.odd) {
        if (m_Earlier)
            if (const auto earlier = m_Earlier->values.find(key); earlier != m_Earlier->values.end()) {
                found.values.insert_or_assign(key, earlier->second);
                taken.push_back(key);
            }
        m_Unreadable.insert(std::move(key));
    }
    const std::string odd = Listed(std::vector(m_Unreadable.begin(), m_Unreadable.end()));
    const fs::path aside = SetAside(path, fmt::format("it holds {} where the game writes numbers and texts", odd));
    Log::Warning("{} holds {} where the game writes numbers and texts; the file is kept as {}, and {}", path.string(),
                 odd, aside.filename().string(),
                 taken.empty() ? std::string("the backup has none of them")
                               : fmt::format("these are read from the backup: {}", Listed(taken)));
}

Preferences::~Preferences() { EndFrame(); }

Preferences::Found Preferences::Parse(const fs::path& path) {
    const Json object = ParseJson(ReadRegularFile(path));
    if (!object.is_object())
        throw Failure(fmt::format("it holds {} instead of an object", object.type_name()));
    Found found;
    for (const auto& [key, json] : object.items()) {
        if (std::optional<Value> value = ValueOf<Value>(json))
            found.values.insert_or_assign(key, std::move(*value));
        else
            found.odd.push_back(key);
    }
    return found;
}

std::optional<Preferences::Found> Preferences::ReadQuietly(const fs::path& path) {
    try {
        return Parse(path);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<Preferences::Found> Preferences::Read(const fs::path& path) {
    std::string problem;
    try {
        return Parse(path);
    } catch (const FileFailure& failure) {
        if (failure.GetKind() == FileFailure::Kind::Missing)
            return std::nullopt;
        if (failure.GetKind() == FileFailure::Kind::Unreadable)
            throw DataDirectory::Unreadable(path, failure.Error());
        problem = failure.Reason();
    } catch (const Failure& failure) {
        problem = failure.what();
    }
    const fs::path aside = SetAside(path, problem);
    Log::Warning("{} is damaged ({}); it is kept as {}", path.string(), problem, aside.filename().string());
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
    Preferences& self = Self();
    self.m_Values.clear();
    // A wipe is meant: nothing of it comes back from the backup, now or at a later start.
    self.m_Earlier.reset();
    self.m_Writer->DropBackup();
    self.m_Changed = true;
    self.EndFrame();
    if (!self.m_Writer->WaitForDrop())
        Log::Error("The wipe of the preferences may not stand: their files cannot be written or removed");
}

bool Preferences::IsFailing() { return Self().m_Writer->IsFailing() || Self().m_Writer->BackupFailure(); }

std::error_code Preferences::WriteFailure() { return Self().m_Writer->Failure(); }

std::error_code Preferences::BackupFailure() { return Self().m_Writer->BackupFailure(); }

void Preferences::SpareBackup() { Self().m_Writer->SpareBackup(); }

std::optional<std::string> Preferences::TextIn(const Found& found, std::string_view key) {
    const auto entry = found.values.find(key);
    const std::string* text = entry == found.values.end() ? nullptr : std::get_if<std::string>(&entry->second);
    return text ? std::optional(*text) : std::nullopt;
}

std::optional<std::string> Preferences::PeekString(const fs::path& directory, std::string_view key) {
    for (const char* name : {"preferences.json", "preferences.json.bak"})
        if (const std::optional<Found> found = ReadQuietly(directory / name))
            return TextIn(*found, key);
    return std::nullopt;
}

std::optional<std::string> Preferences::GetBackupString(std::string_view key) {
    const std::optional<Found>& earlier = Self().m_Earlier;
    return earlier ? TextIn(*earlier, key) : std::nullopt;
}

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
