/// A picture for the interface. An SVG is drawn afresh for the size at which it shows, so it is sharp on any screen.
#pragma once

#include "engine/content/Resources.h"

namespace Engine {

class Texture;

class Sprite {
public:
    static constexpr std::array Extensions{".png", ".svg"};
    static Asset<Sprite> Load(const ResourceFile& file);

    Sprite(Asset<Texture> picture, Vec4 slices) : m_Picture(std::move(picture)), m_Slices(slices) {}

    /// The file's name without folder and extension.
    const std::string& Name() const;
    /// In reference units.
    Vec2 Size() const;
    const Texture& Picture() const { return *m_Picture; }
    /// The margins that keep their size when the sprite is stretched: left, bottom, right and top.
    Vec4 Slices() const { return m_Slices; }
    bool IsSliced() const { return m_Slices != Vec4(0); }

private:
    Asset<Texture> m_Picture;
    Vec4 m_Slices;
};

} // namespace Engine
