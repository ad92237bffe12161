/*
 * Reads materials from documents and keeps the property values that differ from their shader's. A
 * value is looked up first among the material's own, then among the shader's defaults, while
 * "_Color" stands for the color member throughout. The codec accepts null, a material written in
 * place or the name of a resource, and the second goes through the same Read as a material file.
 */
#include "engine/render/assets/Material.h"

#include "engine/content/Document.h"
#include "engine/render/assets/Texture.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr std::string_view ColorProperty = "_Color";
constexpr std::string_view TextureProperty = "_MainTex";

// The pointer leads into the list itself, so it holds only until the list grows.
auto* FindProperty(auto& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &Shader::Property::name);
    return found == properties.end() ? nullptr : &*found;
}

Color ToColor(Vec4 value) { return {value.r, value.g, value.b, value.a}; }

} // namespace

Asset<Material> Material::Load(const ResourceFile& file) {
    return std::make_shared<Material>(Read(Document(file).Root()));
}

Material Material::Read(const Reader& reader) {
    Material material;
    // The shader says which properties there are, wherever its key stands.
    if (const std::optional<Reader> shader = reader.Find("shader"))
        material.ReadKey("shader", *shader);
    for (const auto& [key, value] : reader.Members())
        if (key != "shader")
            material.ReadKey(key, value);
    return material;
}

// The fixed keys are tried before the shader's properties, and what is neither fails, so a
// misspelt key is reported. "_Color" passes through HasProperty to SetVector and ends in the same
// member as "color"; if both are given, the one read later counts.
void Material::ReadKey(std::string_view key, const Reader& value) {
    if (key == "shader" && !Shader::Exists(value.Text()))
        value.Fail("there is no shader \"" + value.Text() + "\"");
    else if (key == "shader")
        SetShader(value.Text());
    else if (key == "texture" || key == TextureProperty)
        value.Into(texture);
    else if (key == "textureOffset")
        value.Into(textureOffset);
    else if (key == "textureScale")
        value.Into(textureScale);
    else if (key == "color")
        value.Into(color);
    else if (key == "blend")
        value.Into(m_Blend);
    else if (key == "queue")
        value.Into(m_Queue);
    else if (key == "clamp")
        value.Into(clamp);
    else if (key == "twoSided")
        value.Into(twoSided);
    else if (key == "glowInAlpha")
        value.Into(glowInAlpha);
    else if (HasProperty(key))
        SetVector(key, Shader::Property::ReadValue(value));
    else
        value.Fail(fmt::format("neither a material's key nor a property of the shader \"{}\"", ShaderName()));
}

Material::Material(std::string_view shaderName) : m_Shader(Shader::Find(shaderName)) {}

// Values already set stay in m_Properties, so they still apply under the new shader if it has
// properties of the same names.
void Material::SetShader(std::string_view name) { m_Shader = Shader::Find(name); }

int Material::Queue() const {
    // A queue that was set wins, even over the blend; otherwise the blend decides at each call, so
    // a later change of blend moves the material too.
    return m_Queue.value_or(GetBlend() == Blend::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent);
}

bool Material::HasProperty(std::string_view name) const {
    return name == ColorProperty || name == TextureProperty || FindProperty(m_Shader->properties, name);
}

void Material::SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }

// Fills all four components, so 0.5 is stored as (0.5, 0.5, 0.5, 0.5).
void Material::SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }

Color Material::GetColor(std::string_view name) const { return ToColor(GetVector(name)); }

Vec4 Material::GetVector(std::string_view name) const {
    if (name == ColorProperty)
        return color.ToVec4();
    if (const Shader::Property* own = FindProperty(m_Properties, name))
        return own->value;
    // Without a value of its own the material gives the shader's, and zeros for a name that
    // neither knows.
    const Shader::Property* usual = FindProperty(m_Shader->properties, name);
    return usual ? usual->value : Vec4(0);
}

// Does not ask whether the shader has the property; a new name is simply stored. ReadKey checks
// that beforehand for values from documents.
void Material::SetVector(std::string_view name, Vec4 value) {
    if (name == ColorProperty)
        color = ToColor(value);
    else if (Shader::Property* own = FindProperty(m_Properties, name))
        own->value = value;
    else
        m_Properties.push_back({std::string(name), value});
}

// An object makes a new material for this one reader, while a name goes through Resources. The
// assignment inside the last condition leaves the result null when loading finds nothing, and the
// reader then fails.
void Codec<Asset<Material>>::Read(const Reader& reader, Asset<Material>& material) {
    if (reader.IsNull())
        material = nullptr;
    else if (reader.IsObject())
        material = std::make_shared<Material>(Material::Read(reader));
    else if (!(material = Resources::Load<Material>(reader.Text())))
        reader.Fail("there is no resource \"" + reader.Text() + Material::Extensions[0] + "\"");
}

} // namespace Engine
