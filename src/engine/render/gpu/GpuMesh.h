/// Vertices and indices on the graphics card.
#pragma once

#include "engine/render/drawing/Geometry.h"
#include "engine/render/gpu/GlObject.h"

#include <optional>
#include <span>

namespace Engine {

class Mesh;

class GpuMesh : public GpuCopy {
public:
    /// Binds the mesh for drawing, after sending it if it is new or has changed.
    static const GpuMesh& Bind(const Mesh& mesh);

    /// No vertex follows more than one joint, which a cheaper program can make use of.
    bool IsRigid() const { return m_Rigid; }

private:
    void Upload(const Mesh& mesh);

    GlVertexArray m_Array;
    GlBuffer m_Vertices, m_Indices;
    std::optional<GlBuffer> m_Bindings;
    std::optional<unsigned> m_Revision;
    bool m_Rigid = true;
};

/// Flat geometry, which is sent anew for each pass.
class GpuStream {
public:
    GpuStream();

    void Bind() const { glBindVertexArray(m_Array); }
    void SetVertices(std::span<const FlatVertex> vertices) const;
    /// Also binds the stream.
    void SetIndices(std::span<const std::uint32_t> indices) const;

private:
    GlVertexArray m_Array;
    GlBuffer m_Vertices, m_Indices;
};

} // namespace Engine
