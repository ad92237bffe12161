/*
 * Works out where an image lies, which part of it is filled and at what scale, then hands that to
 * the painter. Paint takes the area from Shape, fetches a patch for the texture or sprite, and
 * picks one of three ways to draw it: a sweep for a partial round fill, slices for a sprite with
 * margins, or a plain stretch. The image itself keeps no result from one painting to the next.
 */
#include "engine/ui/widgets/Image.h"

#include "engine/render/assets/Texture.h"
#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Painter.h"

namespace Engine {
namespace {

// Gives the part to show in the area's own units, with y up: a fill of 0.25 from the right keeps x
// from 0.75 of the width to the edge. Round fills fall to the default, which at a fill of 1 is the
// whole area.
Box2 FilledPart(const Box2& area, Image::FillFrom from, float fill) {
    switch (from) {
    case Image::FillFrom::Right: return {area.At({1 - fill, 0}), area.max};
    case Image::FillFrom::Bottom: return {area.min, area.At({1, fill})};
    case Image::FillFrom::Top: return {area.At({0, 1 - fill}), area.max};
    default: return {area.min, area.At({fill, 1})};
    }
}

/// The scale at which the sprite's margins still fit the area.
float FittingScale(const Sprite& sprite, Vec2 area, float wanted) {
    const Vec2 margins(sprite.Slices()[0] + sprite.Slices()[2], sprite.Slices()[1] + sprite.Slices()[3]);
    // A sprite that stretches one way only scales as a whole the other way, so that round ends stay round.
    for (int axis = 0; axis < 2; ++axis)
        if (margins[axis] == 0)
            wanted = area[axis] / sprite.Size()[axis];
    // Margins of 40 both ways in an area of 60 by 20 allow 1.5 and 0.5, so a wanted scale of 1
    // becomes 0.5 and opposite margins never overlap.
    for (int axis = 0; axis < 2; ++axis)
        if (margins[axis] > 0)
            wanted = std::min(wanted, area[axis] / margins[axis]);
    return wanted;
}

} // namespace

void Image::Describe(Type<Image>& type) {
    type.Field("sprite", [](Image& image, const Reader& reader) {
        image.SetSprite(reader.As<Asset<Sprite>>());
        // A sprite at "icons/sword" makes "icons" the folder for SetSpriteByName, unless content
        // has already given one.
        if (image.m_Sprite && image.m_Folder.empty())
            image.m_Folder = reader.Text().substr(0, reader.Text().rfind('/'));
    });
    type.Field("folder", &Image::m_Folder);
    type.Field("fill", &Image::SetFill);
    type.Field("fillFrom", &Image::m_FillFrom);
    type.Field("sliceScale", &Image::m_SliceScale);
    type.Field("keepAspect", &Image::m_KeepAspect);
    type.Field("greyed", &Image::m_Greyed);
    type.Field("additive", &Image::m_Additive);
    type.Field("plain", &Image::m_Plain);
}

bool Image::SetSpriteByName(std::string_view name) {
    Asset<Sprite> sprite = Resources::Load<Sprite>(fmt::format("{}/{}", m_Folder, name));
    if (!sprite)
        return false;
    SetSprite(std::move(sprite));
    return true;
}

Box2 Image::Shape() const {
    Box2 area = GetRect().Area();
    if (!m_KeepAspect || (!m_Texture && !m_Sprite))
        return area;
    const Vec2 size = m_Texture ? Vec2(m_Texture->Size()) : m_Sprite->Size();
    const Vec2 fits = area.Size() / size;
    // The smaller ratio keeps the whole picture inside: 50 by 50 in 200 by 100 fits 4 and 2 times,
    // and becomes 100 by 100.
    return Box2::Around(area.Center(), size * std::min(fits.x, fits.y));
}

void Image::Paint(Painter& painter) const {
    const Box2 area = Shape();
    if (area.IsEmpty() || m_Fill <= 0 || Alpha() <= 0 || !(m_Texture || m_Sprite || m_Plain))
        return;
    const bool sliced = !m_Texture && m_Sprite && m_Sprite->IsSliced();
    const Vec2 stretch = m_Sprite ? area.Size() / m_Sprite->Size() : Vec2(1);
    // Without slices, the direction stretched most decides how much detail to ask for.
    const float scale = sliced ? FittingScale(*m_Sprite, area.Size(), m_SliceScale) : std::max(stretch.x, stretch.y);
    // A texture goes before the sprite and does not pass through PatchOf, so greying leaves it as
    // it is.
    const Atlas::Patch patch = m_Texture ? Atlas::Patch::Whole(*m_Texture) : painter.PatchOf(m_Sprite, scale, m_Greyed);

    painter.SetAdditive(m_Additive);
    // This comes before the test for slices, so a partly swept sprite stretches its margins too. A
    // full round fill goes on to the branches below.
    if (m_Fill < 1 && (m_FillFrom == FillFrom::Clockwise || m_FillFrom == FillFrom::CounterClockwise))
        painter.Sweep(patch, area, m_FillFrom == FillFrom::Clockwise ? m_Fill : -m_Fill, GetColor());
    else if (sliced)
        painter.Slice(patch, *m_Sprite, scale, area, FilledPart(area, m_FillFrom, m_Fill), GetColor());
    else
        painter.Stretch(patch, area, FilledPart(area, m_FillFrom, m_Fill), GetColor());
}

} // namespace Engine
