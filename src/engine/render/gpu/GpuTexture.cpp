#include "engine/render/gpu/GpuTexture.h"

#include "engine/base/Screen.h"
#include "engine/render/assets/Texture.h"

namespace Engine {
namespace {

/// The screen height at which an SVG is drawn at the size it states.
constexpr float ReferenceHeight = 768;

/// It goes in steps, so that dragging the window's edge does not redraw every SVG in every frame.
float SvgDensity() { return glm::clamp(std::ceil(Screen::Size().y / ReferenceHeight * 2) / 2, 1.0f, 3.0f); }

void Premultiply(std::span<Rgba> pixels) {
    for (Rgba& pixel : pixels)
        if (pixel.a < 255)
            for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
                *channel = static_cast<std::uint8_t>((*channel * pixel.a + 127) / 255);
}

/// Whether premultiplying would leave the pixels as they are, outside `skipped`: each is opaque or clear and black.
bool IsPremultipliedOutside(const Bitmap& picture, const ChangedArea::Box& skipped) {
    const auto [skippedMin, skippedMax] = skipped;
    for (int y = 0; y < picture.size.y; ++y) {
        const bool inSkippedRows = y >= skippedMin.y && y < skippedMax.y;
        for (int x = 0; x < picture.size.x; ++x) {
            if (inSkippedRows && x == skippedMin.x)
                x = skippedMax.x;
            if (x >= picture.size.x)
                break;
            const Rgba pixel = picture.pixels[static_cast<std::size_t>(y) * picture.size.x + x];
            if (pixel.a != 255 && (pixel.a != 0 || pixel.r != 0 || pixel.g != 0 || pixel.b != 0))
                return false;
        }
    }
    return true;
}

/// The next smaller level of a premultiplied picture: each pixel the mean of a square of four, as GL would make it.
Bitmap HalvedLevel(const Bitmap& level) {
    Bitmap half;
    half.size = glm::max(level.size / 2, 1);
    half.pixels.resize(static_cast<std::size_t>(half.size.x) * half.size.y);
    for (int y = 0; y < half.size.y; ++y) {
        const int top = 2 * y, bottom = std::min(top + 1, level.size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int left = 2 * x, right = std::min(left + 1, level.size.x - 1);
            const std::array corners{level.At(left, top), level.At(right, top), level.At(left, bottom),
                                     level.At(right, bottom)};
            const auto mean = [&corners](std::uint8_t Rgba::*channel) {
                int sum = 2;
                for (const Rgba& corner : corners)
                    sum += corner.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Rgba::r), mean(&Rgba::g), mean(&Rgba::b), mean(&Rgba::a)};
        }
    }
    return half;
}

/// Sends the smaller levels below a premultiplied picture. glGenerateMipmap would do it by drawing, and a software
/// rasteriser compiles programs for that when they are first needed, which made the first frame of a stage slow.
void SendMipmaps(Bitmap level) {
    for (GLint depth = 1; level.size != glm::ivec2(1); ++depth) {
        level = HalvedLevel(level);
        glTexImage2D(GL_TEXTURE_2D, depth, GL_RGBA8, level.size.x, level.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
    }
}

} // namespace

GpuTexture& GpuTexture::Bind(const Texture& texture, bool clamp) {
    auto& copy = CopyIn<GpuTexture>(texture.m_Gpu);
    glBindTexture(GL_TEXTURE_2D, copy.m_Texture);
    if (const float density = texture.m_Source == Texture::Source::Svg ? SvgDensity() : 1; density != copy.m_Density)
        copy.Upload(texture, density);
    else if (!texture.m_Changes.IsEmpty())
        UploadChanges(texture);
    if (std::exchange(copy.m_Clamps, clamp) != clamp)
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
    return copy;
}

void GpuTexture::Upload(const Texture& texture, float density) {
    if (texture.m_Source == Texture::Source::Patches) {
        // Made without pixels, which leaves the card to give it memory without copying a mostly clear picture.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.m_Size.x, texture.m_Size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        m_Density = density;
        UploadChanges(texture);
        return;
    }
    // A page of the atlas is mostly clear, and copying and premultiplying all of it took longer than a frame. What
    // was written into it since it was made is sent apart, premultiplied.
    if (const Bitmap& pixels = texture.m_Pixels;
        texture.m_Source == Texture::Source::Pixels && IsPremultipliedOutside(pixels, texture.m_Changes.Bounds())) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.size.x, pixels.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels.pixels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        m_Density = density;
        // Only outside the bounds were the pixels seen to need no premultiplying; between the boxes they were not.
        UploadBox(texture, texture.m_Changes.Bounds());
        texture.m_Changes.Clear();
        return;
    }
    Bitmap bitmap = texture.Decode(density);
    Premultiply(bitmap.pixels);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    const bool isFinal = texture.m_Source == Texture::Source::File || texture.m_Source == Texture::Source::Svg;
    if (isFinal)
        SendMipmaps(std::move(bitmap));
    // Blending two levels would double a software rasteriser's work for each pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isFinal ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    m_Density = density;
    texture.m_Changes.Clear();
}

void GpuTexture::SendChanges(const Texture& texture) {
    // A texture that was never drawn is sent whole when it first is.
    if (!texture.m_Changes.IsEmpty() && texture.m_Gpu.copy && texture.m_Gpu.context == GlContext::Current())
        Bind(texture, CopyIn<GpuTexture>(texture.m_Gpu).m_Clamps);
}

void GpuTexture::UploadChanges(const Texture& texture) {
    if (texture.m_Source == Texture::Source::Patches)
        UploadPatches(texture);
    else
        for (const ChangedArea::Box& box : texture.m_Changes.Boxes())
            UploadBox(texture, box);
    texture.m_Changes.Clear();
}

void GpuTexture::UploadPatches(const Texture& texture) {
    for (auto& [corner, patch] : texture.m_Patches) {
        Premultiply(patch.pixels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, patch.size.x, patch.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
    if (!texture.m_Patches.empty())
        texture.m_DroppedPatches = true;
    texture.m_Patches.clear();
    texture.m_Patches.shrink_to_fit();
}

void GpuTexture::UploadBox(const Texture& texture, const ChangedArea::Box& box) {
    if (box.Area() == 0)
        return;
    const auto [min, max] = box;
    const glm::ivec2 size = max - min;
    std::vector<Rgba> changed;
    changed.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = min.y; y < max.y; ++y) {
        const Rgba* row = texture.m_Pixels.pixels.data() + std::ptrdiff_t{y} * texture.m_Size.x + min.x;
        changed.insert(changed.end(), row, row + size.x);
    }
    Premultiply(changed);
    glTexSubImage2D(GL_TEXTURE_2D, 0, min.x, min.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, changed.data());
}

GLuint GpuTexture::FramebufferOf(const RenderTexture& texture) {
    GpuTexture& copy = Bind(texture, true);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (copy.m_Framebuffer)
        return *copy.m_Framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, copy.m_Framebuffer.emplace());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.m_Texture, 0);
    if (texture.HasDepth()) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.m_Depth.emplace());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Size().x, texture.Size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *copy.m_Depth);
    }
    return *copy.m_Framebuffer;
}

} // namespace Engine
