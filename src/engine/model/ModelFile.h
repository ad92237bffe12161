/// A glTF file in the engine's own terms: left-handed, with its nodes as a flat list of joints.
#pragma once

#include "engine/content/Resources.h"

namespace Engine {

struct Clip;
class Material;
class Mesh;

/// A joint's place below its parent.
struct JointPose {
    Mat4 Matrix() const { return Compose(position, rotation, scale); }

    Vec3 position{0};
    Quat rotation;
    Vec3 scale{1};
};

struct ModelFile {
    static constexpr std::array Extensions{".glb", ".gltf"};
    static Asset<ModelFile> Load(const ResourceFile& file);

    struct Joint {
        std::string name;
        /// Always earlier in the list.
        std::optional<std::size_t> parent;
        JointPose rest;
    };

    /// What a mesh's joint number stands for.
    struct Bone {
        std::size_t joint;
        /// From the mesh to the joint's own space.
        Mat4 inverseBind;
    };

    /// One mesh at one node of the file. Its vertices are in the model's space.
    struct Piece {
        std::string name;
        Asset<Mesh> mesh;
        /// One for each part of the mesh.
        std::vector<Asset<Material>> materials;
        /// None for a piece that nothing moves.
        std::vector<Bone> bones;
    };

    std::optional<std::size_t> FindJoint(std::string_view name) const;
    Asset<Clip> FindClip(std::string_view name) const;
    /// All pieces as they are bound, as one mesh.
    Asset<Mesh> WholeMesh() const;

    std::vector<Joint> joints;
    std::vector<Piece> pieces;
    std::vector<Asset<Clip>> clips;
};

} // namespace Engine
