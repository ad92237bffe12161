/// How a surface looks: a shader with its texture, colour and other properties. docs/rendering.md has the format.
#pragma once

#include "engine/render/assets/Shader.h"

namespace Engine {

class Texture;

class Material {
public:
    static constexpr std::array Extensions{".material.json"};
    static Asset<Material> Load(const ResourceFile& file);
    static Material Read(const Reader& reader);
    /// Sets what one key of a material in content stands for.
    void ReadKey(std::string_view key, const Reader& value);

    explicit Material(std::string_view shaderName = "Diffuse");

    const Shader& GetShader() const { return *m_Shader; }
    const std::string& ShaderName() const { return m_Shader->name; }
    /// The properties keep their values.
    void SetShader(std::string_view name);

    /// The shader's, unless the material has its own.
    Blend GetBlend() const { return m_Blend.value_or(m_Shader->blend); }
    void SetBlend(Blend blend) { m_Blend = blend; }
    /// Follows from the blending, unless the material has its own.
    int Queue() const;
    void SetQueue(int queue) { m_Queue = queue; }

    /// Whether the shader knows the property. Every shader knows "_Color" and "_MainTex". One that it does not know
    /// can be set all the same, and shows once a shader that knows it takes over.
    bool HasProperty(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    void SetFloat(std::string_view name, float value);
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;

    friend bool operator==(const Material&, const Material&) = default;

    /// "_MainTex"; null draws as white.
    Asset<Texture> texture;
    Vec2 textureOffset{0};
    Vec2 textureScale{1};
    /// "_Color"
    Color color;
    /// The texture's edge continues beyond it; otherwise the texture repeats.
    bool clamp = false;
    bool twoSided = false;
    /// Vertex alpha is not opacity: 1 marks an ordinary surface, 0 one that shines by itself.
    bool glowInAlpha = false;

private:
    void SetVector(std::string_view name, Vec4 value);

    Asset<Shader> m_Shader;
    std::optional<Blend> m_Blend;
    std::optional<int> m_Queue;
    std::vector<Shader::Property> m_Properties;
};

/// The path of a material file, or the material itself.
template <>
struct Codec<Asset<Material>> {
    static void Read(const Reader& reader, Asset<Material>& material);
};

} // namespace Engine
