/// Turns the animations of a glTF file into clips.
#pragma once

#include "engine/model/gltf/GltfHierarchy.h"

namespace Engine::Gltf {

/// An animation without a name is called "Clip" and its number. Morph targets are left out.
std::vector<Asset<Clip>> ReadClips(const File& file, const Hierarchy& hierarchy);

} // namespace Engine::Gltf
