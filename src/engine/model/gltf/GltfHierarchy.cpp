/*
 * Lays the nodes of a glTF file out as a flat list of joints in which a parent stands before its
 * children. The constructor marks which nodes are children, adds the roots, then walks the growing
 * list to add the rest, while AddJoint fills the parallel joint arrays and the map from node to
 * joint. Rest matrices and ShownNodes rely on that order to finish in one pass.
 */
#include "engine/model/gltf/GltfHierarchy.h"

#include "engine/animation/clips/Curve.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine::Gltf {
namespace {

// Axis lengths lose the sign of a reflection, so a negative determinant goes to x: a diagonal of
// (2, -3, 4) gives the scale (-2, 3, 4) and a half turn about z.
JointPose Decomposed(const Mat4& matrix) {
    glm::mat3 axes(matrix);
    Vec3 scale(Length(axes[0]), Length(axes[1]), Length(axes[2]));
    if (glm::determinant(axes) < 0)
        scale.x = -scale.x;
    // An axis of length zero takes the identity's, as dividing by it would spoil the rotation.
    for (int i = 0; i < 3; ++i)
        axes[i] = scale[i] != 0 ? axes[i] / scale[i] : glm::mat3(1)[i];
    return {matrix[3], glm::normalize(glm::quat_cast(axes)), scale};
}

JointPose RestOf(const tinygltf::Node& node) {
    if (node.matrix.size() == 16)
        return Decomposed(Mirrored(Mat4(glm::make_mat4(node.matrix.data()))));
    JointPose pose;
    if (node.translation.size() == 3)
        pose.position = Vec3(glm::make_vec3(node.translation.data())) * Vec3(MirrorPoint);
    if (node.rotation.size() == 4)
        pose.rotation = glm::normalize(ToQuat(Vec4(glm::make_vec4(node.rotation.data())) * MirrorRotation));
    // The scale needs no mirroring, since negating x on both sides of a diagonal matrix cancels
    // out.
    if (node.scale.size() == 3)
        pose.scale = glm::make_vec3(node.scale.data());
    return pose;
}

} // namespace

Mat4 Mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0][0] = -1;
    return mirror * matrix * mirror;
}

Hierarchy::Hierarchy(const File& file) : m_File(file), m_JointOfNode(file->nodes.size()) {
    std::vector<bool> isChild(file->nodes.size());
    for (const tinygltf::Node& node : file->nodes) {
        for (const int child : node.children) {
            file.At(file->nodes, child, "node");
            isChild[child] = true;
        }
    }
    for (int node = 0; node < std::ssize(isChild); ++node)
        if (!isChild[node])
            AddJoint(node, std::nullopt);
    // The list grows inside this loop and serves as its queue, hence the index and the size read
    // anew.
    for (std::size_t joint = 0; joint < m_Joints.size(); ++joint)
        for (const int child : file->nodes[m_NodeOfJoint[joint]].children)
            AddJoint(child, joint);
    // In a ring, each node is another's child, so no root leads there and the count falls short.
    if (m_Joints.size() != file->nodes.size())
        file.Fail("its nodes form a ring");
}

void Hierarchy::AddJoint(int index, std::optional<std::size_t> parent) {
    // A value already present, even joint 0, means that the node was reached before.
    if (std::exchange(m_JointOfNode[index], m_Joints.size()))
        m_File.Fail(fmt::format("node {} has two parents", index));
    const tinygltf::Node& node = m_File->nodes[index];
    const JointPose rest = RestOf(node);
    m_Joints.push_back({node.name, parent, rest});
    m_RestMatrices.push_back(parent ? m_RestMatrices[*parent] * rest.Matrix() : rest.Matrix());
    m_NodeOfJoint.push_back(index);
}

std::vector<int> Hierarchy::ShownNodes() const {
    std::vector<bool> shown(m_Joints.size(), m_File->scenes.empty());
    if (!m_File->scenes.empty())
        for (const int root : m_File.At(m_File->scenes, std::max(m_File->defaultScene, 0), "scene").nodes)
            shown[JointOf(root)] = true;
    std::vector<int> nodes;
    for (std::size_t joint = 0; joint < m_Joints.size(); ++joint) {
        const std::optional<std::size_t> parent = m_Joints[joint].parent;
        // The parent's entry is final by now because its index is lower.
        shown[joint] = shown[joint] || (parent && shown[*parent]);
        if (shown[joint])
            nodes.push_back(m_NodeOfJoint[joint]);
    }
    return nodes;
}

} // namespace Engine::Gltf
