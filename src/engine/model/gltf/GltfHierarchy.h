/// The nodes of a glTF file as joints, parents first.
#pragma once

#include "engine/model/ModelFile.h"
#include "engine/model/gltf/GltfFile.h"

namespace Engine::Gltf {

class Hierarchy {
public:
    explicit Hierarchy(const File& file);

    const std::vector<ModelFile::Joint>& Joints() const { return m_Joints; }
    std::size_t JointOf(int node) const { return *m_File.At(m_JointOfNode, node, "node"); }
    /// From the joint's space to the model's, at rest.
    const Mat4& RestMatrix(std::size_t joint) const { return m_RestMatrices[joint]; }
    /// The nodes of the file's default scene; all if it has no scene.
    std::vector<int> ShownNodes() const;

private:
    void AddJoint(int node, std::optional<std::size_t> parent);

    const File& m_File;
    std::vector<ModelFile::Joint> m_Joints;
    std::vector<Mat4> m_RestMatrices;
    std::vector<int> m_NodeOfJoint;
    std::vector<std::optional<std::size_t>> m_JointOfNode;
};

/// The same transform in mirrored space.
Mat4 Mirrored(const Mat4& matrix);

} // namespace Engine::Gltf
