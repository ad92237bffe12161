/// Shows a sprite, a texture or a plain colour, whole or filled in part.
#pragma once

#include "engine/content/Resources.h"
#include "engine/math/Box2.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;
class Texture;

class Image : public Graphic, public Fillable {
public:
    /// Where the filled part starts. The round fills start at twelve o'clock.
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    static void Describe(Type<Image>& type);

    const Asset<Sprite>& GetSprite() const { return m_Sprite; }
    /// Without a sprite it shows nothing, unless content has made it a plain rectangle.
    void SetSprite(Asset<Sprite> sprite) { m_Sprite = std::move(sprite); }
    /// Takes the sprite of this name from the image's folder. False, and no change, when there is none.
    bool SetSpriteByName(std::string_view name);
    /// Shows a texture, such as one that a camera draws into, in place of the sprite.
    void SetTexture(Asset<Texture> texture) { m_Texture = std::move(texture); }

    float Fill() const override { return m_Fill; }
    /// Held between 0 and 1; what is not a number counts as 0.
    void SetFill(float fill) override { m_Fill = fill > 0 ? Clamp01(fill) : 0; }

    bool IsGreyed() const { return m_Greyed; }
    void SetGreyed(bool greyed) { m_Greyed = greyed; }

    void Paint(Painter& painter) const override;

private:
    Box2 Shape() const;

    Asset<Sprite> m_Sprite;
    Asset<Texture> m_Texture;
    std::string m_Folder;
    FillFrom m_FillFrom = FillFrom::Left;
    float m_Fill = 1;
    /// Scales the margins of a sliced sprite.
    float m_SliceScale = 1;
    bool m_Plain = false;
    bool m_KeepAspect = false;
    bool m_Greyed = false;
    bool m_Additive = false;
};

} // namespace Engine
