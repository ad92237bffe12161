/// Records flat drawing in screen pixels, counted from the bottom left. What is painted later lies on top.
#pragma once

#include "engine/math/Box2.h"
#include "engine/render/drawing/Geometry.h"

#include <optional>
#include <span>

namespace Engine {

class Renderer;
class Texture;

/// A null texture is white. Textures must last until the picture is drawn.
class OverlayPainter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// One draw call, or one group of embedded renderers.
    struct Batch {
        const Texture* texture = nullptr;
        std::optional<Box2> clip;
        Box2 covered;
        std::vector<std::uint32_t> indices;
        std::vector<Renderer*> renderers;
        Mat4 worldToScreen{1};
    };

    /// What follows shows only inside the rectangle; nothing lifts the limit.
    void SetClip(const std::optional<Box2>& clip) { m_Clip = clip; }
    const std::optional<Box2>& Clip() const { return m_Clip; }
    /// What follows adds its light to the picture instead of covering it.
    void SetAdditive(bool additive) { m_Additive = additive; }

    /// `uv.min` is the texture's point at the top left of `place`.
    void Quad(const Texture* texture, const Box2& place, Color color = {}, const Box2& uv = Box2::Unit());
    /// The corners in order around the quad.
    void Quad(const Texture* texture, const std::array<Vertex, 4>& corners);
    void Triangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);

    /// Shows a mesh or particles at this point of the painting, in studio light, and keeps them from the cameras.
    /// `worldToScreen` gives pixels in x and y, and in z as well, away from the viewer. Renderers that are embedded
    /// one after another hide each other by depth.
    void Embed(Renderer& renderer, const Mat4& worldToScreen);

    /// Forgets the painting but keeps its memory.
    void Reset();
    std::span<const Batch> Batches() const { return {m_Batches.data(), m_BatchCount}; }
    std::span<const FlatVertex> Vertices() const { return m_Vertices; }

private:
    Batch& BatchFor(const Texture* texture, const Box2& covered);
    Batch& NewBatch();

    std::vector<FlatVertex> m_Vertices;
    std::vector<Batch> m_Batches;
    std::size_t m_BatchCount = 0;
    std::optional<Box2> m_Clip;
    bool m_Additive = false;
};

} // namespace Engine
