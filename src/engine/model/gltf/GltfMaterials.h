/// Makes the engine's nearest match to each material of a glTF file, once.
#pragma once

#include "engine/model/gltf/GltfFile.h"

namespace Engine {
class Material;
class Texture;
} // namespace Engine

namespace Engine::Gltf {

class Materials {
public:
    explicit Materials(const File& file) : m_File(file) {}

    /// A negative index gives a plain white material. What is animated gets the characters' shader.
    Asset<Material> Get(int index, bool animated);

private:
    void Read(const tinygltf::Material& source, Material& material);
    Asset<Texture> GetImage(int index);

    const File& m_File;
    std::map<std::pair<int, bool>, Asset<Material>> m_Materials;
    std::map<int, Asset<Texture>> m_Images;
};

} // namespace Engine::Gltf
