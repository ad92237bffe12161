/*
 * Carries out draw lists, overlays and the sky as OpenGL calls. Aim picks the framebuffer and
 * records whether the picture is upside down; SetAtmosphere reads that for the view and DrawMesh
 * for the winding, so Aim has to come first. SetAtmosphere in turn settles which light features
 * DrawMesh asks of a program. All three kinds of drawing end in DrawPart, which counts the
 * triangles and decides when to flush.
 */
#include "engine/render/gpu/Device.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/render/gpu/GpuShader.h"
#include "engine/render/gpu/GpuTexture.h"

#include <glm/gtc/type_ptr.hpp>

namespace Engine {
namespace {

/// A software rasteriser works out vertices on the calling thread, and fills pixels on its others only after a flush.
/// Flushing this often keeps both busy, which saves a quarter of a battle's frame. A phone's tiled card would suffer.
constexpr int TrianglesPerFlush = 10000;

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

void SetUniform(GLint location, Vec4 value) { glUniform4fv(location, 1, glm::value_ptr(value)); }

void SetPlacement(const GpuShader::Program& program, const DrawList& list, const DrawList::Item& item) {
    // Each joint takes three rows, so joint 5 starts at row 15.
    if (item.jointCount > 0) {
        glUniform4fv(program.rows, static_cast<GLsizei>(3 * item.jointCount),
                     glm::value_ptr(list.JointRows()[3 * std::size_t{item.firstJoint}]));
        return;
    }
    // GLM stores columns, so the transposed matrix holds the world's rows one after another, and
    // the first three are sent.
    const Mat4 rows = glm::transpose(item.world);
    glUniform4fv(program.rows, 3, glm::value_ptr(rows));
    // The 3x3 part is already transposed, so inverting it gives the inverse transpose, which keeps
    // normals upright under uneven scale: a scale of (2, 1, 1) becomes (0.5, 1, 1).
    const glm::mat3 normalMatrix = glm::inverse(glm::mat3(rows));
    glUniformMatrix3fv(program.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
}

void SetSurface(const GpuShader::Program& program, const DrawList::Item& item) {
    const Material& material = *item.material;
    // This asks for the material's own blend, while the cover below follows the item's, which can
    // differ when a solid fades.
    const bool alphaIsOpacity = !material.glowInAlpha && material.GetBlend() != Blend::Opaque;
    SetUniform(program.color, item.color.ToVec4());
    SetUniform(program.textureTransform, {material.textureScale, material.textureOffset});
    SetUniform(program.surface, {CoverOf(item.blend), material.glowInAlpha, alphaIsOpacity, 0});
    const std::vector<Shader::Property>& properties = material.GetShader().properties;
    // FindUniforms stored the locations in this same order, so one index serves both lists.
    for (std::size_t i = 0; i < properties.size(); ++i)
        SetUniform(program.properties[i], material.GetVector(properties[i].name));
    if (material.texture)
        GpuTexture::Bind(*material.texture, material.clamp);
}

} // namespace

std::string_view Device::DriverName() {
    // GL gives null when there is no context, and a string_view must not be built from that.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

bool Device::DrawsInSoftware() {
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [](const char* name) { return DriverName().find(name) != std::string_view::npos; });
}

Device::Device() : m_FlatShader(Shader::Find("Internal/Flat")), m_SkyShader(Shader::Find("Internal/Sky")) {
    // Every program writes premultiplied colour, so one blend function serves paint and light alike.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void Device::Aim(const Target& target, const Box2& viewport, const Box2& clip) {
    const auto send = [&target](auto call, const Box2& box) {
        // Rounds the edges and not the size, so boxes that share an edge still meet: 0.4 to 10.6
        // becomes 0 to 11. The outer max keeps a box that is inside out at size zero, as GL
        // rejects negative sizes.
        const glm::ivec2 min = glm::round(box.min), max = glm::max(glm::ivec2(glm::round(box.max)), min);
        // Upside down, the box is measured from the other edge: in a height of 100, y from 10 to
        // 30 starts at 70.
        call(min.x, target.upsideDown ? target.size.y - max.y : min.y, max.x - min.x, max.y - min.y);
    };
    const Box2 whole{Vec2(0), target.size};
    const Box2 shown = clip.Intersection(whole);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    send(glViewport, viewport);
    send(glScissor, shown);
    Switch(GL_SCISSOR_TEST, shown != whole);
    m_UpsideDown = target.upsideDown;
}

void Device::Clear(std::optional<Color> color) {
    // glClear obeys the depth mask, which Draw leaves off after a see-through item; the depth
    // would otherwise stay.
    glDepthMask(GL_TRUE);
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void Device::SetAtmosphere(const Atmosphere& air) {
    Atmosphere::Uniforms uniforms = air.uniforms;
    // Flips y after the projection. That also reverses the winding of triangles, which DrawMesh
    // makes up for.
    if (m_UpsideDown)
        uniforms.viewProjection = Compose(Vec3(0), Quat(), {1, -1, 1}) * uniforms.viewProjection;
    // This also binds the buffer to the general uniform target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, GpuShader::ViewBinding, m_ViewBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    m_PointLights = air.pointLights > 0;
    m_LightMapped = air.lightMap != nullptr;
    if (air.lightMap) {
        glActiveTexture(GL_TEXTURE0 + GpuShader::LightMapUnit);
        GpuTexture::Bind(*air.lightMap, true);
        // It is always seen magnified, and choosing a level for each pixel of the ground is dear in software.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        // Later texture binds go to the active unit, so without this the next material's texture
        // would replace the light map.
        glActiveTexture(GL_TEXTURE0 + GpuShader::TextureUnit);
    }
}

void Device::Draw(const DrawList& list, Items which) {
    // All flat items of the list share one upload, and each then draws its own range of the
    // indices.
    if (!list.FlatIndices().empty()) {
        m_Flat.SetVertices(list.FlatVertices());
        m_Flat.SetIndices(list.FlatIndices());
    }
    for (const DrawList::Item& item : list.Items()) {
        if (which != Items::All && DrawList::IsStill(item) != (which == Items::Still))
            continue;
        const Material& material = *item.material;
        Switch(GL_BLEND, item.blend != Blend::Opaque);
        Switch(GL_DEPTH_TEST, material.Queue() < RenderQueue::OverScene);
        const bool hidden = material.GetShader().hidden;
        // A hidden shader shows just where something nearer has been drawn. It must not write
        // depth, since that would push the stored depth back.
        glDepthFunc(hidden ? GL_GREATER : GL_LEQUAL);
        // A solid that fades still hides its own far side.
        glDepthMask(material.GetBlend() == Blend::Opaque && !hidden);
        if (item.mesh) {
            DrawMesh(list, item);
        } else {
            // A mesh drawn before this item has left its own vertex array bound.
            m_Flat.Bind();
            DrawFlat(material.texture.get(), material.clamp, item.part);
        }
    }
}

// Uses the vertices last given to SetOverlayVertices, so several batches can index into one
// upload.
void Device::DrawOverlay(const Texture* texture, std::span<const std::uint32_t> indices) {
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    m_Overlay.SetIndices(indices);
    DrawFlat(texture, true, {0, static_cast<std::uint32_t>(indices.size())});
}

void Device::DrawSky(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
    glDisable(GL_BLEND);
    // With the test off GL writes no depth either, so the scene can cover the sky.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    m_Sky.SetVertices(vertices);
    m_Sky.SetIndices(indices);
    GpuShader::Use(*m_SkyShader, {});
    DrawPart({0, static_cast<std::uint32_t>(indices.size())});
}

void Device::DrawMesh(const DrawList& list, const DrawList::Item& item) {
    const Material& material = *item.material;
    const Shader& shader = material.GetShader();
    const GpuMesh& mesh = GpuMesh::Bind(*item.mesh);
    const int jointsPerVertex = mesh.IsRigid() ? 1 : 4;
    // An unlit shader never asks for light features, so it gets by with fewer programs. Use also
    // makes the program current, which the uniform calls below depend on.
    const GpuShader::Program& program = GpuShader::Use(shader, {.textured = material.texture != nullptr,
                                                                .lightMapped = m_LightMapped && !shader.unlit,
                                                                .pointLights = m_PointLights && !shader.unlit,
                                                                .joints = item.jointCount > 0 ? jointsPerVertex : 0});
    SetPlacement(program, list, item);
    SetSurface(program, item);
    // A negative determinant turns the triangles round, and so does an upside-down picture.
    // Clockwise is the front when neither or both apply, counter-clockwise when one does.
    const bool mirrored = glm::determinant(glm::mat3(item.world)) < 0;
    glFrontFace(mirrored == m_UpsideDown ? GL_CW : GL_CCW);
    Switch(GL_CULL_FACE, !shader.twoSided && !material.twoSided);
    DrawPart(item.part);
}

void Device::DrawFlat(const Texture* texture, bool clamp, Mesh::Part part) {
    GpuShader::Use(*m_FlatShader, {.textured = texture != nullptr});
    if (texture)
        GpuTexture::Bind(*texture, clamp);
    glDisable(GL_CULL_FACE);
    DrawPart(part);
}

void Device::DrawPart(Mesh::Part part) {
    // The offset is in bytes into the index buffer of the bound vertex array: first index 6 is
    // byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part.count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(part.first * sizeof(std::uint32_t)));
    ++m_Stats.drawCalls;
    m_Stats.triangles += static_cast<int>(part.count / 3);
    if (m_InSoftware && m_Stats.triangles - m_TrianglesAtFlush > TrianglesPerFlush) {
        m_TrianglesAtFlush = m_Stats.triangles;
        glFlush();
    }
}

FrameStats Device::TakeStats() {
    // The triangle count restarts at zero, so the mark must too; left at 50000, it would hold back
    // flushing until the new count passed 60000.
    m_TrianglesAtFlush = 0;
    return std::exchange(m_Stats, {});
}

} // namespace Engine
