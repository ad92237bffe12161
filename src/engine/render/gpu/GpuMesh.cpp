/*
 * Keeps meshes and flat geometry in GL buffers, with a vertex array for each that remembers its
 * layout. GpuMesh sends a mesh again when its revision differs from the one last sent, while
 * GpuStream fixes its layout once and has its contents replaced on each call.
 */
#include "engine/render/gpu/GpuMesh.h"

#include "engine/render/assets/Mesh.h"

#include <algorithm>

namespace Engine {
namespace {

/// The locations that Shaders/Source/Common.glsl gives them.
enum class Attribute { Position, Normal, Color, Uv, Joints, Weights };

template <class Vertex>
void Point(Attribute attribute, int count, GLenum type, std::size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    // Bytes are scaled so that 255 reads as 1, while joint numbers keep their value. GL records
    // the buffer bound at this moment, so Fill or a bind must come first.
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

} // namespace

const GpuMesh& GpuMesh::Bind(const Mesh& mesh) {
    auto& copy = CopyIn<GpuMesh>(mesh.m_Gpu);
    // Bound before Upload, because the vertex array records the index buffer and attributes set
    // there.
    glBindVertexArray(copy.m_Array);
    // A new copy has no revision, which differs from any number, so it is always sent.
    if (copy.m_Revision != mesh.m_Revision)
        copy.Upload(mesh);
    return copy;
}

void GpuMesh::Upload(const Mesh& mesh) {
    using Vertex = Mesh::Vertex;
    using Binding = Mesh::Binding;
    // Read before the revision is overwritten: a mesh sent a second time is taken to be one that
    // keeps changing.
    const GLenum usage = m_Revision ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    m_Revision = mesh.m_Revision;
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, std::span(mesh.indices), usage);
    Fill(GL_ARRAY_BUFFER, m_Vertices, std::span(mesh.vertices), usage);
    Point<Vertex>(Attribute::Position, 3, GL_FLOAT, offsetof(Vertex, position));
    Point<Vertex>(Attribute::Normal, 3, GL_FLOAT, offsetof(Vertex, normal));
    Point<Vertex>(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    Point<Vertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(Vertex, uv));
    if (mesh.bindings.empty())
        return;
    // One joint is enough when the first weight is nearly 1; DrawMesh then picks the program with
    // one joint per vertex.
    m_Rigid = std::ranges::all_of(mesh.bindings, [](const Binding& binding) { return binding.weights.x > 0.999f; });
    Fill(GL_ARRAY_BUFFER, m_Bindings.emplace(), std::span(mesh.bindings), usage);
    Point<Binding>(Attribute::Joints, 4, GL_UNSIGNED_SHORT, offsetof(Binding, joints));
    Point<Binding>(Attribute::Weights, 4, GL_FLOAT, offsetof(Binding, weights));
}

GpuStream::GpuStream() {
    Bind();
    glBindBuffer(GL_ARRAY_BUFFER, m_Vertices);
    Point<FlatVertex>(Attribute::Position, 3, GL_FLOAT, offsetof(FlatVertex, position));
    Point<FlatVertex>(Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
    Point<FlatVertex>(Attribute::Uv, 2, GL_FLOAT, offsetof(FlatVertex, uv));
}

void GpuStream::SetVertices(std::span<const FlatVertex> vertices) const {
    Fill(GL_ARRAY_BUFFER, m_Vertices, vertices, GL_STREAM_DRAW);
}

void GpuStream::SetIndices(std::span<const std::uint32_t> indices) const {
    // The index buffer binding belongs to the vertex array, so filling it first would alter
    // whichever array was bound.
    Bind();
    Fill(GL_ELEMENT_ARRAY_BUFFER, m_Indices, indices, GL_STREAM_DRAW);
}

} // namespace Engine
