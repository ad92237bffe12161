/// Turns the meshes of a glTF file's scene into the pieces of a model.
#pragma once

#include "engine/model/gltf/GltfHierarchy.h"

namespace Engine::Gltf {

/// A mesh without a skin whose node one of the `clips` moves gets that node as its only bone.
std::vector<ModelFile::Piece> ReadPieces(const File& file, const Hierarchy& hierarchy,
                                         const std::vector<Asset<Clip>>& clips);

} // namespace Engine::Gltf
