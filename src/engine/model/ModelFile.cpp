/*
 * Loads a glTF file in dependent steps and answers lookups by name. The hierarchy comes first
 * because clips and pieces refer to its joints, and the clips come before the pieces because
 * ReadPieces takes them.
 */
#include "engine/model/ModelFile.h"

#include "engine/animation/clips/Clip.h"
#include "engine/model/gltf/GltfClips.h"
#include "engine/model/gltf/GltfPieces.h"
#include "engine/render/assets/Mesh.h"

#include <algorithm>

namespace Engine {

Asset<ModelFile> ModelFile::Load(const ResourceFile& file) {
    const Gltf::File source(file);
    const Gltf::Hierarchy hierarchy(source);
    const auto model = std::make_shared<ModelFile>();
    model->joints = hierarchy.Joints();
    model->clips = Gltf::ReadClips(source, hierarchy);
    model->pieces = Gltf::ReadPieces(source, hierarchy, model->clips);
    return model;
}

std::optional<std::size_t> ModelFile::FindJoint(std::string_view name) const {
    // With duplicate names the first joint wins.
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? std::nullopt : std::optional<std::size_t>(found - joints.begin());
}

Asset<Clip> ModelFile::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::name);
    return found == clips.end() ? nullptr : *found;
}

Asset<Mesh> ModelFile::WholeMesh() const {
    // This hands out the piece's own mesh, not a copy, so a change to it would show in the model
    // too.
    if (pieces.size() == 1 && pieces[0].bones.empty())
        return pieces[0].mesh;
    const auto whole = std::make_shared<Mesh>();
    // The identity matrix suffices because the vertices are already in the model's space.
    for (const Piece& piece : pieces)
        whole->Append(*piece.mesh, piece.mesh->indices, Mat4(1));
    whole->Changed();
    return whole;
}

} // namespace Engine
