/*
 * Builds a model piece from each shown node that has a mesh with something to draw. MovingJoints
 * first finds what the clips move; PieceReader then joins the primitives of a mesh, pairs them
 * with materials and picks the bones. Place finally bakes the rest position into the vertices and
 * takes it out of the bones again, so the order of these steps matters.
 */
#include "engine/model/gltf/GltfPieces.h"

#include "engine/animation/clips/Clip.h"
#include "engine/model/gltf/GltfMaterials.h"
#include "engine/model/gltf/GltfPrimitive.h"

namespace Engine::Gltf {
namespace {

// Joints with a track are marked first, then the mark passes down to their descendants. One pass
// is enough because parents come before children.
std::vector<bool> MovingJoints(const Hierarchy& hierarchy, const std::vector<Asset<Clip>>& clips) {
    std::vector<bool> moving(hierarchy.Joints().size());
    for (const Asset<Clip>& clip : clips)
        for (const JointTrack& track : clip->jointTracks)
            moving[track.joint] = true;
    for (std::size_t joint = 0; joint < moving.size(); ++joint)
        if (const std::optional<std::size_t> parent = hierarchy.Joints()[joint].parent; parent && moving[*parent])
            moving[joint] = true;
    return moving;
}

std::vector<ModelFile::Bone> ReadSkin(const File& file, const Hierarchy& hierarchy, const tinygltf::Skin& skin) {
    // A skin without matrices gets identities, which glTF defines as the default.
    const std::vector<Mat4> inverseBinds = skin.inverseBindMatrices < 0 ? std::vector(skin.joints.size(), Mat4(1))
                                                                        : file.Matrices(skin.inverseBindMatrices);
    if (inverseBinds.size() < skin.joints.size())
        file.Fail("a skin has fewer matrices than joints");
    std::vector<ModelFile::Bone> bones;
    // The number of bones so far is also the index of the matrix that belongs to this joint.
    for (const int node : skin.joints)
        bones.push_back({hierarchy.JointOf(node), Mirrored(inverseBinds[bones.size()])});
    return bones;
}

/// Moves the mesh to where it stands in the model at rest, so that its bounds tell where it is seen.
void Place(Mesh& mesh, std::vector<ModelFile::Bone>& bones, const Mat4& matrix) {
    const float determinant = glm::determinant(matrix);
    // A piece that starts out shrunk to nothing may grow in a clip, and must keep its shape for that.
    if (!std::isnormal(determinant) && !bones.empty())
        return;
    // For a flattened piece without bones this is not finite, but then it goes unused: the normals
    // take the identity and there is no bone to adjust.
    const Mat4 inverse = glm::inverse(matrix);
    // The inverse transpose keeps normals upright under uneven scale. Stretching x by 2 turns the
    // normal (1, 1, 0) into (0.5, 1, 0), still perpendicular to the surface direction (1, -1, 0),
    // which becomes (2, -1, 0).
    const glm::mat3 forNormals = std::isnormal(determinant) ? glm::transpose(glm::mat3(inverse)) : glm::mat3(1);
    for (Mesh::Vertex& vertex : mesh.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        const Vec3 normal = glm::normalize(forNormals * vertex.normal);
        vertex.normal = std::isfinite(glm::dot(normal, normal)) ? normal : Axis::Up;
    }
    // A mirroring matrix reverses the winding, so it is turned back here.
    if (determinant < 0)
        TurnOver(mesh.indices);
    // The vertices now contain `matrix`, so its inverse is applied before the old bind matrix and
    // skinning gives the same result as before.
    for (ModelFile::Bone& bone : bones)
        bone.inverseBind *= inverse;
}

// The part's indices count from its own first vertex and are shifted: with 4 vertices already in
// the mesh, index 2 becomes 6. The offsets must therefore be taken before anything is appended.
void AddPart(Mesh& mesh, const Mesh& part) {
    const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.parts.push_back(
        {static_cast<std::uint32_t>(mesh.indices.size()), static_cast<std::uint32_t>(part.indices.size())});
    mesh.vertices.insert(mesh.vertices.end(), part.vertices.begin(), part.vertices.end());
    mesh.bindings.insert(mesh.bindings.end(), part.bindings.begin(), part.bindings.end());
    for (const std::uint32_t index : part.indices)
        mesh.indices.push_back(firstVertex + index);
}

class PieceReader {
public:
    PieceReader(const File& file, const Hierarchy& hierarchy, const std::vector<Asset<Clip>>& clips)
        : m_File(file), m_Hierarchy(hierarchy), m_Moving(MovingJoints(hierarchy, clips)), m_Materials(file) {}

    ModelFile::Piece Read(int index) {
        const tinygltf::Node& node = m_File->nodes[index];
        const std::size_t joint = m_Hierarchy.JointOf(index);
        ModelFile::Piece piece{node.name};
        if (node.skin >= 0)
            piece.bones = ReadSkin(m_File, m_Hierarchy, m_File.At(m_File->skins, node.skin, "skin"));

        const auto mesh = std::make_shared<Mesh>();
        const bool animated = !piece.bones.empty() || m_Moving[joint];
        for (const tinygltf::Primitive& primitive : m_File.At(m_File->meshes, node.mesh, "mesh").primitives) {
            // Parts and materials are added together, so that equal indices belong together; an
            // empty primitive adds neither.
            if (const Mesh part = ReadPrimitive(m_File, primitive, piece.bones.size()); !part.indices.empty()) {
                AddPart(*mesh, part);
                piece.materials.push_back(m_Materials.Get(primitive.material, animated));
            }
        }
        // This waits until all parts are in, because the bindings must match the final number of
        // vertices.
        if (animated && piece.bones.empty()) {
            piece.bones.push_back({joint, Mat4(1)});
            mesh->bindings.resize(mesh->vertices.size());
        }

        // A skinned piece is placed by its first bone, not by the node that holds the mesh. Any
        // other piece stands where its node does.
        const ModelFile::Bone anchor = animated ? piece.bones.front() : ModelFile::Bone{joint, Mat4(1)};
        Place(*mesh, piece.bones, m_Hierarchy.RestMatrix(anchor.joint) * anchor.inverseBind);
        mesh->Changed();
        piece.mesh = mesh;
        return piece;
    }

private:
    const File& m_File;
    const Hierarchy& m_Hierarchy;
    std::vector<bool> m_Moving;
    Materials m_Materials;
};

} // namespace

std::vector<ModelFile::Piece> ReadPieces(const File& file, const Hierarchy& hierarchy,
                                         const std::vector<Asset<Clip>>& clips) {
    // One reader serves all nodes, so that its material cache is shared between the pieces.
    PieceReader reader(file, hierarchy, clips);
    std::vector<ModelFile::Piece> pieces;
    for (const int node : hierarchy.ShownNodes())
        if (file->nodes[node].mesh >= 0)
            if (ModelFile::Piece piece = reader.Read(node); !piece.materials.empty())
                pieces.push_back(std::move(piece));
    return pieces;
}

} // namespace Engine::Gltf
