/// A picture to draw with. Texture coordinates run from (0, 0) at its top left to (1, 1) at its bottom right.
#pragma once

#include "engine/content/Resources.h"
#include "engine/render/assets/Bitmap.h"
#include "engine/render/assets/ChangedArea.h"
#include "engine/render/gpu/GpuCopy.h"

namespace Engine {

/// A file is decoded only when it is first drawn.
class Texture {
public:
    static constexpr std::array Extensions{".png", ".svg"};
    static Asset<Texture> Load(const ResourceFile& file);
    /// From the bytes of a PNG or JPEG file, such as one inside a model.
    static Asset<Texture> FromFileBytes(std::string name, std::string bytes);

    /// From pixels that the texture keeps, and that Write can change.
    Texture(std::string name, Bitmap pixels);
    /// A clear picture that Write fills in patches. It keeps a patch only until a graphics card has it, and never the
    /// whole picture: pixels that were never written are undefined on the card, so only what was written may be drawn.
    static std::shared_ptr<Texture> Patched(std::string name, glm::ivec2 size);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// The file's name without folder and extension.
    const std::string& Name() const { return m_Name; }
    /// In pixels. For an SVG it is the size that the file states, in the interface's reference pixels; it is drawn
    /// with as many more as the screen needs.
    glm::ivec2 Size() const { return m_Size; }

    /// Copies `patch` into a texture that was made from pixels, with its top left at `corner`.
    void Write(glm::ivec2 corner, const Bitmap& patch);
    /// Lets a patched texture's patches that no card has yet go, as none of them is to be drawn any more.
    void ForgetPatches();

    /// The picture, an SVG at `density` times its size. A damaged file is a Failure.
    Bitmap Decode(float density = 1) const;
    /// Whether a graphics card has been sent it.
    bool IsSent() const { return m_Gpu.copy != nullptr; }
    /// For a patched texture, whether patches that it no longer keeps are missing from the present context's copy,
    /// as after the window that had them closed: the texture cannot be drawn whole again.
    bool HasLostPatches() const;
    /// How many pixels it keeps in memory, apart from the graphics card's copy.
    std::size_t HeldPixels() const;
    /// True once for a texture that no card has: the caller is to see that it is sent.
    bool ClaimSending() const { return !IsSent() && !std::exchange(m_SendingClaimed, true); }

protected:
    enum class Source { Pixels, Patches, File, Svg, Camera };

    Texture(std::string name, glm::ivec2 size, Source source);

private:
    friend class GpuTexture;

    std::string m_Name;
    glm::ivec2 m_Size;
    Source m_Source;
    ResourceFile m_File;
    std::string m_FileBytes;
    Bitmap m_Pixels;
    /// The pixels written since the graphics card last saw them.
    mutable ChangedArea m_Changes;
    /// A patched texture's patches that the graphics card has yet to see, each at its top left corner.
    mutable std::vector<std::pair<glm::ivec2, Bitmap>> m_Patches;
    /// A patched texture dropped its patches once they were sent.
    mutable bool m_DroppedPatches = false;
    mutable bool m_SendingClaimed = false;
    GpuSlot m_Gpu;
};

/// A texture that a Camera draws into.
class RenderTexture : public Texture {
public:
    RenderTexture(std::string name, glm::ivec2 size, bool hasDepth = true)
        : Texture(std::move(name), size, Source::Camera), m_HasDepth(hasDepth) {}

    bool HasDepth() const { return m_HasDepth; }

private:
    bool m_HasDepth;
};

} // namespace Engine
