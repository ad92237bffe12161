/*
 * Keeps a mesh's bounds and revision in step with its public arrays. After filling or appending to
 * the arrays, the caller finishes with Changed, as Append updates neither bounds nor revision.
 * LetGoOnceSent can later free the arrays for the sake of the copy in the current graphics
 * context, and from then on IsLost tells whether that copy is gone. Reading a mesh from content
 * ends in a built shape or in the whole mesh of a model file.
 */
#include "engine/render/assets/Mesh.h"

#include "engine/model/ModelFile.h"
#include "engine/render/assets/Shapes.h"

#include <algorithm>

namespace Engine {

void Mesh::Changed() {
    ++m_Revision;
    m_Bounds = {};
    for (const Vertex& vertex : vertices)
        m_Bounds.Include(vertex.position);
}

bool Mesh::LetGoOnceSent() {
    // A mesh that has already let go answers true again; one without a copy in this context keeps
    // its arrays and answers false.
    if (m_LetGo || !m_Gpu.copy || m_Gpu.context != GlContext::Current())
        return m_LetGo;
    m_LetGo = true;
    // GetPart derives the sole part from the number of indices, so it has to be stored before they
    // go.
    if (parts.empty())
        parts.push_back(GetPart(0));
    // Swapping with an empty vector frees the memory, which clear would keep reserved.
    std::vector<Vertex>().swap(vertices);
    std::vector<Binding>().swap(bindings);
    std::vector<std::uint32_t>().swap(indices);
    return true;
}

bool Mesh::IsLost() const { return m_LetGo && (!m_Gpu.copy || m_Gpu.context != GlContext::Current()); }

void Mesh::RecalculateNormals() {
    for (Vertex& vertex : vertices)
        vertex.normal = Vec3(0);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the sum.
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        for (Vertex* corner : {&a, &b, &c})
            corner->normal += weighted;
    }
    // A vertex without triangles, or whose triangles cancel out, has a zero sum that cannot be
    // normalized.
    for (Vertex& vertex : vertices)
        vertex.normal = glm::dot(vertex.normal, vertex.normal) > 0 ? glm::normalize(vertex.normal) : Axis::Up;
    ++m_Revision;
}

void Mesh::Append(const Mesh& other, std::span<const std::uint32_t> triangles, const Mat4& matrix) {
    if (triangles.empty())
        return;
    constexpr std::uint32_t Absent = ~0u;
    const auto [lowest, highest] = std::ranges::minmax(triangles);
    // The table spans just the range of indices in use: 1000 to 1002 takes three entries, not
    // 1003.
    std::vector<std::uint32_t> copies(highest - lowest + 1, Absent);
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
    const std::size_t first = indices.size();
    for (const std::uint32_t index : triangles) {
        std::uint32_t& copy = copies[index - lowest];
        if (copy == Absent) {
            copy = static_cast<std::uint32_t>(vertices.size());
            Vertex& vertex = vertices.emplace_back(other.vertices[index]);
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = Normalized(turn * vertex.normal);
        }
        indices.push_back(copy);
    }
    // A mirror image has its corners the other way round.
    if (glm::determinant(turn) < 0)
        for (std::size_t i = first; i + 2 < indices.size(); i += 3)
            std::swap(indices[i], indices[i + 1]);
}

std::size_t Mesh::CornerCount(std::span<const std::uint32_t> triangles) {
    if (triangles.empty())
        return 0;
    const auto [lowest, highest] = std::ranges::minmax(triangles);
    // The triangles 0 1 2 and 0 2 3 name six corners but four vertices, so the count is 4.
    std::vector<bool> named(highest - lowest + 1);
    std::size_t count = 0;
    for (const std::uint32_t index : triangles)
        if (!named[index - lowest]) {
            named[index - lowest] = true;
            ++count;
        }
    return count;
}

void Codec<Asset<Mesh>>::Read(const Reader& reader, Asset<Mesh>& mesh) {
    if (reader.IsNull())
        mesh = nullptr;
    else if (reader.IsObject())
        mesh = Shapes::Make(Shapes::Band::Read(reader));
    else if (!(mesh = Shapes::Find(reader.Text())))
        mesh = reader.As<Asset<ModelFile>>()->WholeMesh();
}

} // namespace Engine
