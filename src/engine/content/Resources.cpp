/*
 * Indexes the content folders once, at construction, and answers lookups from that index instead
 * of searching the disk. A load locates its file there, runs the kind's loader and caches the
 * result; ReleaseUnused later drops what only the cache still holds. Paths in both keys are
 * lower-case, which is why lookups ignore letter case.
 */
#include "engine/content/Resources.h"

#include "engine/base/Failure.h"
#include "engine/base/Text.h"
#include "engine/storage/Files.h"

#include <set>

namespace Engine {

std::string ResourceFile::ReadAll() const { return ReadRegularFile(file); }

void ResourceFile::Fail(std::string_view problem) const {
    throw Failure(fmt::format("{}: {}", file.string(), problem));
}

Resources::Resources(const std::vector<std::filesystem::path>& folders) {
    namespace fs = std::filesystem;
    for (std::size_t index = 0; index < folders.size(); ++index) {
        // The empty last part makes the root end in a separator, so cutting off its length leaves
        // a relative path without a leading one.
        const fs::path root = folders[index] / "";
        std::error_code error;
        for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
            if (it->is_directory())
                continue;
            const std::string relative = it->path().string().substr(root.string().size());
            // The extension starts at the name's first dot, so that "Run.clip.json" is a clip and no template.
            const std::size_t dot = std::min(relative.find('.', relative.rfind('/') + 1), relative.size());
            const std::string path = relative.substr(0, dot);
            m_Files.try_emplace({Lowered(path), Lowered(relative.substr(dot))}, Entry{{path, it->path()}, index});
        }
        if (error)
            throw Failure(fmt::format("The content folder {} cannot be read ({}). Build or install the game again.",
                                      folders[index].string(), error.message()));
    }
}

std::optional<ResourceFile> Resources::Locate(std::string_view path, Extensions extensions) {
    const auto& files = Self().m_Files;
    // The earliest folder counts before the order of extensions: with a .png in folder 1 and an
    // .svg in folder 0, the .svg is returned. Within one folder the extension listed first stays.
    const Entry* best = nullptr;
    for (const char* extension : extensions)
        if (const auto found = files.find({Lowered(path), extension}); found != files.end())
            if (!best || found->second.folder < best->folder)
                best = &found->second;
    return best ? std::optional(best->file) : std::nullopt;
}

void Resources::ReleaseUnused() {
    // Freeing one resource can leave those it held unused in turn.
    while (std::erase_if(Self().m_Loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

Asset<void> Resources::LoadCached(std::type_index kind, std::string_view path, Extensions extensions, Loader load) {
    // The kind is part of the key because the cache holds untyped pointers, which Load casts back
    // to T.
    std::pair key{kind, Lowered(path)};
    if (const auto found = m_Loaded.find(key); found != m_Loaded.end())
        return found->second;
    const std::optional<ResourceFile> file = Locate(path, extensions);
    if (!file)
        return nullptr;
    // A loader that throws leaves nothing in the cache, so the next call tries again.
    Asset<void> asset = load(*file);
    m_Loaded.emplace(std::move(key), asset);
    return asset;
}

std::vector<std::string> Resources::ListFiles(std::string_view folder, Extensions extensions) const {
    // The slash keeps "Maps" from matching "Maps2/Cave".
    const std::string prefix = folder.empty() ? "" : Lowered(folder) + '/';
    std::set<std::string> paths;
    for (const auto& [key, entry] : m_Files)
        if (key.first.starts_with(prefix) && std::ranges::find(extensions, key.second) != extensions.end())
            paths.insert(entry.file.path);
    return {paths.begin(), paths.end()};
}

void Resources::FailMissing(std::string_view path, Extensions extensions) {
    throw Failure(
        fmt::format("The content file {}{} is missing. Build or install the game again.", path, extensions[0]));
}

} // namespace Engine
