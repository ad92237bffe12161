/// A picture for the interface. An SVG is drawn afresh for the size at which it shows, so it is sharp on any screen.
#pragma once

#include "engine/content/Resources.h"

namespace Engine {

class Texture;

class Sprite {
public:
    static constexpr std::array Extensions{".png", ".svg"};
    static Asset<Sprite> Load(const ResourceFile& file);

    /// The file's name without folder and extension.
    const std::string& Name() const { return m_Name; }
    /// In reference units.
    Vec2 Size() const { return m_Size; }
    /// The margins that keep their size when the sprite is stretched: left, bottom, right and top.
    Vec4 Slices() const { return m_Slices; }
    /// The drawing's source; empty for a bitmap.
    const std::string& Svg() const { return m_Svg; }
    /// Null for a drawing.
    const Asset<Texture>& Bitmap() const { return m_Bitmap; }

private:
    std::string m_Name;
    std::string m_Svg;
    Asset<Texture> m_Bitmap;
    Vec2 m_Size;
    Vec4 m_Slices;
};

} // namespace Engine
