/*
 * Turns a shader's description into a Shader that holds one joined GLSL text. Load puts the
 * switches first, as defines, so that they apply to the source files that follow in their listed
 * order. Find and Exists put the folder in front of a name, and Load takes it off again.
 */
#include "engine/render/assets/Shader.h"

#include "engine/content/Document.h"

namespace Engine {
namespace {

constexpr std::string_view Folder = "Shaders/";

// Makes a GLSL file a resource of its own, so that the "sources" list can be read as assets.
struct GlslFile {
    static constexpr std::array Extensions{".glsl"};
    static Asset<GlslFile> Load(const ResourceFile& file) {
        return std::make_shared<GlslFile>(GlslFile{file.ReadAll()});
    }

    std::string text;
};

} // namespace

Vec4 Shader::Property::ReadValue(const Reader& reader) {
    return reader.IsNumber() ? reader.As<Vec4>() : reader.As<Color>().ToVec4();
}

Asset<Shader> Shader::Load(const ResourceFile& file) {
    const Document document(file);
    const Reader root = document.Root();
    // A key that is read below must be listed here too.
    root.AllowOnly({"sources", "switches", "blend", "twoSided", "unlit", "hidden", "properties"});
    const auto shader = std::make_shared<Shader>();
    // "Shaders/Transparent/Diffuse" becomes "Transparent/Diffuse"; a path outside the folder stays
    // whole.
    shader->name = file.path.starts_with(Folder) ? file.path.substr(Folder.size()) : file.path;
    for (const std::string& name : root.Get("switches", std::vector<std::string>()))
        shader->source += fmt::format("#define {}\n", name);
    // The #line directive restarts the count, so the GLSL compiler's messages give lines within a
    // file and not within the joined text.
    for (const Asset<GlslFile>& source : root["sources"].As<std::vector<Asset<GlslFile>>>())
        if (source)
            shader->source += "#line 1\n" + source->text;
    shader->blend = root.Get("blend", Blend::Opaque);
    shader->twoSided = root.Get("twoSided", false);
    shader->unlit = root.Get("unlit", false);
    shader->hidden = root.Get("hidden", false);
    if (const std::optional<Reader> properties = root.Find("properties"))
        for (const auto& [name, value] : properties->Members())
            shader->properties.push_back({std::string(name), Property::ReadValue(value)});
    return shader;
}

Asset<Shader> Shader::Find(std::string_view name) {
    return Resources::Require<Shader>(std::string(Folder).append(name));
}

bool Shader::Exists(std::string_view name) { return Resources::Has<Shader>(std::string(Folder).append(name)); }

} // namespace Engine
