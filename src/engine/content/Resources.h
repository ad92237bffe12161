/// Loads content by kind and by path: without extension, in any letter case, and never from outside the content
/// folders.
///
/// A kind of resource is a class with
///     static constexpr std::array Extensions{".png", ".svg"};
///     static Asset<Kind> Load(const ResourceFile& file);     // throws a Failure when the file is damaged
#pragma once

#include "engine/base/Service.h"
#include "engine/content/Reader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <typeindex>

namespace Engine {

/// A loaded resource. It never changes, and lives while anything holds it.
template <class T>
using Asset = std::shared_ptr<const T>;

struct ResourceFile {
    /// The resource path as it is spelled on disk, such as "Heros/Hero_Warrior".
    std::string path;
    std::filesystem::path file;

    /// The last step of the path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    std::string ReadAll() const;
    /// Throws a Failure that names the file.
    [[noreturn]] void Fail(std::string_view problem) const;
};

class Resources : public Service<Resources> {
public:
    using Extensions = std::span<const char* const>;

    /// A file in an earlier folder hides the same path in a later one.
    explicit Resources(const std::vector<std::filesystem::path>& folders);

    /// The resource, shared with everyone else who loaded it; null when there is no such file.
    template <class T>
    static Asset<T> Load(std::string_view path) {
        const auto load = [](const ResourceFile& file) -> Asset<void> { return T::Load(file); };
        return std::static_pointer_cast<const T>(Self().LoadCached(typeid(T), path, T::Extensions, load));
    }

    /// A resource that the game cannot do without: its absence is a Failure.
    template <class T>
    static Asset<T> Require(std::string_view path) {
        Asset<T> asset = Load<T>(path);
        if (!asset)
            FailMissing(path, T::Extensions);
        return asset;
    }

    template <class T>
    static bool Has(std::string_view path) {
        return Locate(path, T::Extensions).has_value();
    }

    /// The paths of all resources of a kind below `folder` ("" for everywhere), sorted.
    template <class T>
    static std::vector<std::string> List(std::string_view folder = "") {
        return Self().ListFiles(folder, T::Extensions);
    }

    static std::optional<ResourceFile> Locate(std::string_view path, Extensions extensions);

    /// Frees every resource that nothing holds any more.
    static void ReleaseUnused();

private:
    using Loader = Asset<void> (*)(const ResourceFile&);

    struct Entry {
        ResourceFile file;
        std::size_t folder;
    };

    Asset<void> LoadCached(std::type_index kind, std::string_view path, Extensions extensions, Loader load);
    std::vector<std::string> ListFiles(std::string_view folder, Extensions extensions) const;
    [[noreturn]] static void FailMissing(std::string_view path, Extensions extensions);

    /// By lower-case path and extension. Only what is listed here can be loaded, which keeps every path inside.
    std::map<std::pair<std::string, std::string>, Entry> m_Files;
    std::map<std::pair<std::type_index, std::string>, Asset<void>> m_Loaded;
};

/// A resource path, or null for none.
template <class T>
struct Codec<Asset<T>> {
    static void Read(const Reader& reader, Asset<T>& asset) {
        asset = reader.IsNull() ? nullptr : Resources::Load<T>(reader.Text());
        if (!asset && !reader.IsNull())
            reader.Fail("there is no resource \"" + reader.Text() + T::Extensions[0] + "\"");
    }
};

} // namespace Engine
