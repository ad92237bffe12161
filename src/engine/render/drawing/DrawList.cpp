/*
 * Collects what one view sees, then sorts it and joins what can be drawn together. Begin empties
 * the list, the adding methods open items and fill them, and Finish writes the result that Items
 * returns. Vertices and triangles always go to the item opened last, so flat geometry must be
 * complete before another item is opened. Flat vertices stay where they were added, and only their
 * indices are gathered anew in drawing order. Items point to their materials and meshes without
 * owning them, so these must live until the list is drawn.
 */
#include "engine/render/drawing/DrawList.h"

#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/lighting/RenderSettings.h"

#include <algorithm>

namespace Engine {
namespace {

/// An unlit mesh up to this size costs less as flat geometry than as a draw call.
constexpr std::size_t MostFlatVertices = 220;
/// The brightness of a lit particle's faces that the key light does not reach.
constexpr float Shade = 0.55f;

// The blends other than Opaque may mix, because FlatColor has already worked their difference into
// the vertex colours. Texture scale and offset are not compared, since AddVertex applies them to
// the coordinates.
bool CanShareDrawCall(const DrawList::Item& a, const DrawList::Item& b) {
    const auto state = [](const Material& material) {
        return std::tuple(material.texture.get(), material.clamp, material.GetBlend() == Blend::Opaque,
                          material.Queue() >= RenderQueue::OverScene);
    };
    return !a.mesh && !b.mesh && (a.blend == Blend::Opaque) == (b.blend == Blend::Opaque) &&
           state(*a.material) == state(*b.material);
}

} // namespace

float CoverOf(Blend blend) { return blend == Blend::Additive ? 0 : blend == Blend::Glow ? 0.55f : 1; }

// Scenery that fades fails this test, since Add has turned its blend to Alpha and it must be drawn
// in order with the other covering items.
bool DrawList::IsStill(const Item& item) {
    return item.scenery != 0 && item.mesh && item.blend == Blend::Opaque &&
           item.material->Queue() < RenderQueue::OverScene && !item.material->GetShader().hidden;
}

void DrawList::Begin(const View& view) {
    m_View = view;
    m_Forward = view.rotation * Axis::Forward;
    m_Frustum = Frustum(view.viewProjection);
    // m_Finished is left alone here, so Items keeps returning the previous list until Finish runs.
    m_Items.clear();
    m_Order.clear();
    m_Vertices.clear();
    m_Indices.clear();
    m_JointRows.clear();
}

// Opens an item, or returns false and leaves the list unchanged if nothing would show. After false
// no geometry may be added, as it would land in the item before. An opaque material under a tint
// with alpha 0.5 becomes an Alpha item, in the Transparent queue at the earliest.
bool DrawList::Add(const Material& material, Color tint, const Mesh* mesh, Vec3 center) {
    const bool fades = material.GetBlend() == Blend::Opaque && tint.a < 1;
    const Blend blend = fades ? Blend::Alpha : material.GetBlend();
    Color color = material.color * tint;
    // The alpha of an opaque material's own colour does not count, only that of the tint.
    if (material.GetBlend() == Blend::Opaque)
        color.a = tint.a;
    if (color.a <= 0)
        return false;

    // Solids go from near to far, to spare hidden pixels, and what covers from far to near. The order of light does
    // not matter, so it goes by texture.
    const float distance = glm::dot(center - m_View.eye, m_Forward);
    // The address serves only to bring equal textures together; which texture comes first has no
    // meaning.
    const auto texture = reinterpret_cast<std::uintptr_t>(material.texture.get());
    const int queue = fades ? std::max(material.Queue(), RenderQueue::Transparent) : material.Queue();
    // Negated distances sort from far to near: -10 comes before -3. The texture is 0 here, because
    // sorting by it first would break that order.
    if (blend == Blend::Alpha)
        m_Order.push_back({queue, Stage::Covering, 0, -distance, m_Items.size()});
    else if (blend != Blend::Opaque)
        m_Order.push_back({queue, Stage::Shining, texture, -distance, m_Items.size()});
    else
        m_Order.push_back(
            {queue, mesh ? Stage::Solid : Stage::SolidFlat, mesh ? 0 : texture, distance, m_Items.size()});
    // A flat item's part starts at the present end of the indices with a count of 0, which
    // AddTriangle raises. For a mesh, AddPart overwrites it.
    m_Items.push_back({&material, mesh, {static_cast<std::uint32_t>(m_Indices.size()), 0}, color, blend});
    return true;
}

void DrawList::AddMesh(const Renderer& renderer, const Mesh& mesh, const Mat4& world, std::span<const Mat4> joints) {
    const auto firstJoint = static_cast<std::uint32_t>(m_JointRows.size() / 3);
    for (const Mat4& joint : joints) {
        // The transpose turns rows into columns, which can be copied one by one. The fourth row of
        // an affine matrix is always 0, 0, 0, 1 and is left out.
        const Mat4 rows = glm::transpose(world * joint);
        m_JointRows.insert(m_JointRows.end(), {rows[0], rows[1], rows[2]});
    }
    const std::size_t firstItem = m_Items.size();
    // Meshes with joints never count as small, because AddFlatMesh places vertices by the world
    // matrix alone.
    const bool isSmall = joints.empty() && mesh.vertices.size() <= MostFlatVertices;
    for (std::size_t part = 0; part < mesh.PartCount(); ++part) {
        const Material* material = renderer.MaterialFor(part);
        if (!material)
            continue;
        if (!isSmall || !material->GetShader().unlit)
            AddPart(*material, renderer.Tint(), mesh, mesh.GetPart(part), world);
        else if (Add(*material, renderer.Tint(), nullptr, world * Vec4(mesh.GetBounds().Center(), 1)))
            AddFlatMesh(mesh, mesh.GetPart(part), world, Color::White());
        if (const Material* behind = renderer.Behind())
            AddPart(*behind, renderer.Tint(), mesh, mesh.GetPart(part), world);
    }
    // Parts without a material or with an invisible tint open no item, so the joints are handed to
    // whatever was really added.
    for (Item& item : std::span(m_Items).subspan(firstItem)) {
        item.firstJoint = firstJoint;
        item.jointCount = static_cast<std::uint32_t>(joints.size());
    }
}

void DrawList::AddPart(const Material& material, Color tint, const Mesh& mesh, Mesh::Part part, const Mat4& world) {
    if (Add(material, tint, &mesh, world * Vec4(mesh.GetBounds().Center(), 1))) {
        m_Items.back().part = part;
        m_Items.back().world = world;
    }
}

void DrawList::AddScenery(const Material& material, Color tint, const Mesh& mesh, unsigned generation) {
    const std::size_t before = m_Items.size();
    AddPart(material, tint, mesh, mesh.GetPart(0), Mat4(1));
    // AddPart does not tell whether it opened an item. Without this check the number could end up
    // on an unrelated one.
    if (m_Items.size() > before)
        m_Items.back().scenery = generation;
}

bool DrawList::BeginFlat(const Renderer& renderer, Vec3 center) {
    const Material* material = renderer.MaterialFor(0);
    return material && Add(*material, renderer.Tint(), nullptr, center);
}

// Must follow a successful Add, whose item supplies tint and blend. Opaque items get alpha 1, or
// premultiplying would darken them. Under Additive, red with alpha 0.5 becomes (0.5, 0, 0) with
// alpha 0, which hides nothing behind it.
Rgba DrawList::FlatColor(Color color) const {
    const Item& item = m_Items.back();
    color = color * item.color;
    return Premultiplied(item.blend == Blend::Opaque ? color.WithAlpha(1) : color, CoverOf(item.blend));
}

void DrawList::AddVertex(Vec3 position, Vec2 uv, Rgba color) {
    const Material& material = *m_Items.back().material;
    m_Vertices.push_back({position, uv * material.textureScale + material.textureOffset, color});
}

// Corners count from the start of m_Vertices, not of the item, so Finish can move the indices
// without changing them.
void DrawList::AddTriangle(std::size_t a, std::size_t b, std::size_t c) {
    for (const std::size_t corner : {a, b, c})
        m_Indices.push_back(static_cast<std::uint32_t>(corner));
    m_Items.back().part.count += 3;
}

// Expects the last four vertices as two pairs, each with its top first: 0 and 1 on one side, 2 and
// 3 on the other. They become the triangles 0, 2, 3 and 0, 3, 1.
void DrawList::JoinLastFour() {
    const std::size_t first = m_Vertices.size() - 4;
    AddTriangle(first, first + 2, first + 3);
    AddTriangle(first, first + 3, first + 1);
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, const Box2& uv) {
    const Rgba packed = FlatColor(color);
    AddVertex(center - right + up, uv.min, packed);
    AddVertex(center - right - up, {uv.min.x, uv.max.y}, packed);
    AddVertex(center + right + up, {uv.max.x, uv.min.y}, packed);
    AddVertex(center + right - up, uv.max, packed);
    JoinLastFour();
}

// A joined rung shares the two vertices of the rung before, so `joined` must be false for the
// first rung of a ribbon.
void DrawList::AddRung(Vec3 top, Vec3 bottom, float u, Color color, bool joined) {
    const Rgba packed = FlatColor(color);
    AddVertex(top, {u, 0}, packed);
    AddVertex(bottom, {u, 1}, packed);
    if (joined)
        JoinLastFour();
}

void DrawList::AddFlatMesh(const Mesh& mesh, Mesh::Part part, const Mat4& world, Color color, const Box2& uv) {
    const Material& material = *m_Items.back().material;
    const bool lit = !material.GetShader().unlit;
    // A vector times a matrix is multiplied by the transpose, which for rotation and even scaling
    // takes the direction into the mesh's own space. The normals can then be used as they are.
    const Vec3 toKey = Normalized(-RenderSettings::GetLighting().keyDirection * glm::mat3(world));
    const std::size_t first = m_Vertices.size();
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        Color own = vertex.color.ToColor();
        // With glowInAlpha, a vertex's alpha tells how little it glows: 0.2 gives at least 0.8
        // here, and so a light of 0.55 + 0.45 * 0.8 = 0.91 even on a face turned away.
        const float reached = std::max(glm::dot(vertex.normal, toKey), material.glowInAlpha ? 1 - own.a : 0);
        const float light = lit ? Lerp(Shade, 1.0f, reached) : 1;
        own = {own.r * light, own.g * light, own.b * light, material.glowInAlpha ? 1 : own.a};
        AddVertex(world * Vec4(vertex.position, 1), uv.At(vertex.uv), FlatColor(own * color));
    }
    const std::span<const std::uint32_t> indices = mesh.IndicesOf(part);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
}

void DrawList::Finish() {
    // Compares queue, stage, texture and distance in that order. The item's index comes last, so
    // that equal items keep the order in which they were added.
    std::sort(m_Order.begin(), m_Order.end());
    m_Finished.clear();
    m_FinishedIndices.clear();
    for (const Order& order : m_Order) {
        const Item& item = m_Items[order.item];
        if (item.part.count == 0)
            continue;
        if (item.mesh) {
            m_Finished.push_back(item);
            continue;
        }
        // Only the item drawn just before is considered, so joining never changes the order. Two
        // matching neighbours with 6 and 12 indices become one item with a count of 18, which
        // keeps the first one's material.
        if (m_Finished.empty() || !CanShareDrawCall(m_Finished.back(), item))
            m_Finished.emplace_back(item).part = {static_cast<std::uint32_t>(m_FinishedIndices.size()), 0};
        const auto indices = std::span(m_Indices).subspan(item.part.first, item.part.count);
        m_FinishedIndices.insert(m_FinishedIndices.end(), indices.begin(), indices.end());
        m_Finished.back().part.count += item.part.count;
    }
}

} // namespace Engine
