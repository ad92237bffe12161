/*
 * Turns glTF materials into engine materials on demand and keeps them, so that pieces naming the
 * same one share it. Get picks the shader and lets Read copy the colour, the flags and the base
 * texture, whose picture comes through GetImage and a cache of its own.
 */
#include "engine/model/gltf/GltfMaterials.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine::Gltf {
namespace {

constexpr std::string_view CharacterShader = "QuorilGame/Reflective/SpecularRim";
constexpr std::string_view SceneryShader = "Diffuse";

} // namespace

Asset<Material> Materials::Get(int index, bool animated) {
    // The key includes `animated`, as one source material may be needed with both shaders. If
    // reading throws, the entry stays null and the next call tries again.
    Asset<Material>& made = m_Materials[{index, animated}];
    if (!made) {
        Material material(animated ? CharacterShader : SceneryShader);
        if (index >= 0)
            Read(m_File.At(m_File->materials, index, "material"), material);
        made = std::make_shared<Material>(std::move(material));
    }
    return made;
}

void Materials::Read(const tinygltf::Material& source, Material& material) {
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    if (surface.baseColorFactor.size() == 4)
        material.color = Rgba::FromLinear(glm::make_vec4(surface.baseColorFactor.data())).ToColor();
    material.twoSided = source.doubleSided;
    material.glowInAlpha = source.extras.IsObject() && source.extras.Get("glowInAlpha").Get<bool>();
    // A cut-out material is blended as well; its cutoff is not read.
    if (source.alphaMode == "BLEND" || source.alphaMode == "MASK")
        material.SetBlend(Blend::Alpha);

    if (surface.baseColorTexture.index < 0)
        return;
    const tinygltf::Texture& texture = m_File.At(m_File->textures, surface.baseColorTexture.index, "texture");
    if (texture.source >= 0)
        material.texture = GetImage(texture.source);
    // The horizontal wrap mode decides for both directions, and a texture without a sampler is not
    // clamped.
    material.clamp = texture.sampler >= 0 && m_File.At(m_File->samplers, texture.sampler, "sampler").wrapS ==
                                                 TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE;
}

Asset<Texture> Materials::GetImage(int index) {
    Asset<Texture>& made = m_Images[index];
    if (!made) {
        std::string bytes = m_File.ImageBytes(index);
        if (bytes.empty())
            m_File.Fail(fmt::format("its picture \"{}\" is missing", m_File->images[index].uri));
        made = Texture::FromFileBytes(fmt::format("{}, picture {}", m_File.Path(), index), std::move(bytes));
    }
    return made;
}

} // namespace Engine::Gltf
