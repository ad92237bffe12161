/*
 * Turns sprites, clock sweeps and text into textured quads and triangles for the overlay. Enter
 * comes first for a node: it stores the inherited state, the axes in pixels and the atlas density,
 * which the drawing methods then use. PatchOf picks a patch from the atlas, and Stretch, Slice and
 * Sweep lay one over an area, while Write fetches its own letter by letter.
 */
#include "engine/ui/paint/Painter.h"

#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"

namespace Engine {
namespace {

/// A node scaled up beyond this is drawn with twice the pixels. One step only, so that a tween fills no atlas.
constexpr float DoublingScale = 1.4f;
/// Sizes are told apart in this many steps from one to its double.
constexpr float StepsPerDoubling = 6;
/// A sprite that is stretched further is a glow or a gradient, which gains nothing from more pixels.
constexpr float MostMagnification = 4;
constexpr float LargestLetter = 320;
constexpr float GreyedShade = 0.72f;

constexpr std::array<Vec2, 4> Corners{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

/// Where the hand of a clock, `turns` past twelve, leaves the unit square.
Vec2 OnRim(float turns) {
    // Dividing by the longer component pushes the hand out to the square's edge: 0 turns gives
    // (0.5, 1), the middle of the top, and an eighth gives the corner (1, 1).
    const Vec2 hand(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

} // namespace

// The overlay is held by reference and outlives the painter, so the last node's clip and blending
// must not stay behind.
Painter::~Painter() {
    m_Overlay.SetClip(std::nullopt);
    m_Overlay.SetAdditive(false);
}

bool Painter::Enter(const Node& node, const Inherited& state) {
    const Mat4& world = node.WorldMatrix();
    const glm::mat2 axes = glm::mat2(world) * state.zoom;
    // The longer axis counts, with the zoom of a pushed button included. False is returned when
    // both axes have shrunk to nothing.
    const float scale = std::max(glm::length(axes[0]), glm::length(axes[1]));
    m_State = state;
    m_Origin = Canvas::WorldToScreen({Vec2(world[3]) * state.zoom + state.shift, 0});
    m_Axes = axes * Canvas::ScaleFactor();
    m_Density = Canvas::ScaleFactor() * (scale > DoublingScale ? 2.0f : 1.0f);
    // An exact comparison: any rotation, scale or dip makes the node not upright.
    m_Upright = axes == glm::mat2(1);
    m_Overlay.SetClip(state.clip);
    m_Overlay.SetAdditive(false);
    return scale > 0;
}

Color Painter::Tinted(Color color) const {
    color = color * m_State.tint;
    if (!m_State.greyed)
        return color;
    const float grey = (color.r + color.g + color.b) / 3 * GreyedShade;
    return {grey, grey, grey, color.a};
}

const Atlas::Patch& Painter::PatchOf(const Asset<Sprite>& sprite, float magnification, bool greyed) {
    if (!sprite)
        return m_Atlas.WhitePatch();
    // Rounding lets nearby sizes share a patch. A magnification of 1.5 gives 3.51, rounded to step
    // 4, so the sprite is made at 2^(4/6), about 1.59 times the density.
    const float steps = std::round(std::log2(std::min(magnification, MostMagnification)) * StepsPerDoubling);
    return m_Atlas.SpritePatch(sprite, m_Density * std::exp2(steps / StepsPerDoubling), greyed || m_State.greyed);
}

void Painter::Stretch(const Atlas::Patch& patch, const Box2& area, const Box2& shown, Color color) {
    const Box2 part = area.Intersection(shown);
    if (part.IsEmpty())
        return;
    std::array<OverlayPainter::Vertex, 4> quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 point = glm::mix(part.min, part.max, Corners[i]);
        // The share is taken of the whole area, so `shown` crops the picture instead of squeezing
        // it: half the width shown ends at the middle of the patch.
        quad[i] = {Snapped(point), patch.uv.At((point - area.min) / area.Size()), Tinted(color)};
    }
    m_Overlay.Quad(patch.texture, quad);
}

void Painter::Slice(const Atlas::Patch& patch, const Sprite& sprite, float scale, const Box2& area, const Box2& shown,
                    Color color) {
    const Vec2 low(sprite.Slices()[0], sprite.Slices()[1]), high(sprite.Slices()[2], sprite.Slices()[3]);
    // The same four cuts, in the target area and as shares of the picture. A sprite 40 wide with
    // side margins of 10, drawn 100 wide at scale 1, is cut at 0, 10, 90, 100 and at 0, 0.25,
    // 0.75, 1.
    const std::array<Vec2, 4> lines{area.min, area.min + low * scale, area.max - high * scale, area.max};
    const std::array<Vec2, 4> shares{Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};
    const auto cell = [](const std::array<Vec2, 4>& at, int x, int y) {
        return Box2{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Box2 share = cell(shares, x, y);
            if (!(patch.hollow && x == 1 && y == 1))
                Stretch({patch.texture, {patch.uv.At(share.min), patch.uv.At(share.max)}}, cell(lines, x, y), shown,
                        color);
        }
    }
}

// Fills clockwise from twelve for positive turns and the other way for negative ones; zero draws
// nothing.
void Painter::Sweep(const Atlas::Patch& patch, const Box2& area, float turns, Color color) {
    constexpr float Eighth = 0.125f;
    constexpr std::array<std::uint16_t, 3> Triangle{0, 1, 2};
    const auto vertex = [&](Vec2 share) {
        return OverlayPainter::Vertex{ToScreen(area.At(share)), patch.uv.At(share), Tinted(color)};
    };
    const auto rim = [&](float amount) {
        return vertex(OnRim(std::copysign(std::min(amount, std::abs(turns)), turns)));
    };
    // The square's corners lie at odd eighths, so within an eighth the rim is straight and one
    // triangle fits it. For 0.3 turns the third slice starts at 0.25 and rim cuts its end back to
    // 0.3.
    for (int slice = 0; static_cast<float>(slice) * Eighth < std::abs(turns); ++slice) {
        const float from = static_cast<float>(slice) * Eighth;
        m_Overlay.Triangles(patch.texture, std::array{vertex(Vec2(0.5f)), rim(from), rim(from + Eighth)}, Triangle);
    }
}

void Painter::Write(const TextLayout& layout, const Font& font, Vec2 corner, const Coat& coat) {
    const float wanted = layout.Size() * m_Density;
    const int pixelSize = static_cast<int>(std::clamp(std::round(wanted), 1.0f, LargestLetter));
    // At its own size a letter maps pixel to pixel.
    const float density = wanted > LargestLetter ? LargestLetter / layout.Size() : m_Density;
    // Undoes the density at which the letter was made. Size 200 at density 2 would need 400
    // pixels, so it is made at 320 with density 1.6, and the axes enlarge it by the rest.
    const glm::mat2 pixelAxes = m_Axes / density;
    const Color top = Tinted(coat.top), bottom = Tinted(coat.bottom);
    for (const TextLayout::Letter& letter : layout.Letters()) {
        const Atlas::Patch& patch = m_Atlas.LetterPatch(font, letter.code, pixelSize, coat.outline * density);
        if (!patch.texture)
            continue;
        // Only the baseline snaps: whole pixels across would make the gaps between letters uneven.
        const Vec2 place = corner + letter.origin + coat.offset;
        const Vec2 origin(ToScreen(place).x, Snapped(place).y);
        std::array<OverlayPainter::Vertex, 4> quad;
        for (std::size_t i = 0; i < quad.size(); ++i) {
            const Vec2 pixel = patch.place.At(Corners[i]);
            // 0 on the baseline and 1 at the height of a capital, so the gradient runs alike
            // through tall and short letters.
            const float height = pixel.y / (font.CapHeight() * static_cast<float>(pixelSize));
            quad[i] = {origin + pixelAxes * pixel, patch.uv.At(Corners[i]), Lerp(bottom, top, height)};
        }
        m_Overlay.Quad(patch.texture, quad);
    }
}

void Painter::Embed(Renderer& renderer) {
    // The world's origin goes to `shift`, so this matrix applies the same zoom and shift as Enter
    // does for flat shapes.
    const Vec3 center(Canvas::WorldToScreen({m_State.shift, 0}), 0);
    m_Overlay.Embed(renderer, Compose(center, Quat(), Vec3(Canvas::ScaleFactor() * m_State.zoom)));
}

} // namespace Engine
