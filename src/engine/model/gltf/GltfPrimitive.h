/// Turns one primitive of a glTF mesh into left-handed triangles.
#pragma once

#include "engine/model/gltf/GltfFile.h"
#include "engine/render/assets/Mesh.h"

namespace Engine::Gltf {

/// The mesh has bindings if `boneCount` is above 0. Points and lines give an empty mesh.
Mesh ReadPrimitive(const File& file, const tinygltf::Primitive& primitive, std::size_t boneCount);

/// Swaps the front and the back of every triangle.
void TurnOver(std::vector<std::uint32_t>& indices);

} // namespace Engine::Gltf
