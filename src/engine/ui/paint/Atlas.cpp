#include "engine/ui/paint/Atlas.h"

#include "engine/base/InOrder.h"
#include "engine/render/assets/Texture.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/paint/Pictures.h"

namespace Engine {
namespace {

/// Three quarters as high as wide: a battle's whole interface fits on one, and the graphics card takes the memory for
/// all of a page at once, filled or not.
constexpr glm::ivec2 PageSize{2048, 1536};
/// A sprite that would be larger, such as a backdrop, keeps a texture of its own.
constexpr float LargestPacked = 768;
/// Pages in use, for each unit of the screen's scale, before the atlas starts afresh.
constexpr float PagesKept = 4;
constexpr int ShelfStep = 8;
/// Outlines are told apart to this fraction of a pixel.
constexpr float OutlineSteps = 4;

/// It keeps no pixels of its own, only what was packed and not yet sent: a new page costs next to nothing until the
/// card gives it memory, so none need be made ahead.
std::shared_ptr<Texture> MakePage() { return Texture::Patched("Atlas", PageSize); }

} // namespace

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

std::size_t Atlas::Hash::operator()(const Key& key) const {
    return ((key.source * 31 + key.code) * 1021 + key.size) * 61 + key.variant;
}

const Atlas::Patch& Atlas::SpritePatch(const Asset<Sprite>& sprite, float density, bool greyed) {
    const Vec2 size = glm::max(glm::round(sprite->Size() * density), 1.0f);
    const Key key{reinterpret_cast<std::uintptr_t>(sprite.get()), static_cast<std::uint32_t>(size.x), 0, greyed};
    if (const auto found = m_Patches.find(key); found != m_Patches.end())
        return found->second;
    if (std::max(size.x, size.y) > LargestPacked) {
        m_Sprites.push_back(sprite);
        return m_Patches[key] = Patch::Whole(sprite->Picture());
    }
    const Wanted wanted{key, sprite, size, greyed};
    if (!m_Gathering)
        return Place(wanted, PictureOf(wanted));
    if (std::ranges::none_of(m_Gathered, [&key](const Wanted& noted) { return noted.key == key; }))
        m_Gathered.push_back(wanted);
    return m_StandIn = Patch::Whole(sprite->Picture());
}

void Atlas::Gather() { m_Gathering = true; }

void Atlas::PackGathered() {
    m_Gathering = false;
    std::vector<Wanted> wanted = std::exchange(m_Gathered, {});
    // The tallest first, so that each shelf fills with pictures of about its height.
    std::ranges::stable_sort(wanted, std::greater(), [](const Wanted& picture) { return picture.size.y; });
    MakeInOrder<Bitmap>(
        wanted.size(), [&wanted](std::size_t index) { return PictureOf(wanted[index]); },
        [&](std::size_t index, const Bitmap& picture) { Place(wanted[index], picture); });
}

Bitmap Atlas::PictureOf(const Wanted& wanted) {
    const Sprite& sprite = *wanted.sprite;
    Bitmap picture = sprite.Picture().Decode(wanted.size.x / sprite.Size().x);
    while (static_cast<float>(picture.size.x) >= 2 * wanted.size.x && picture.size.y > 1)
        picture = Pictures::Halved(picture);
    if (wanted.greyed)
        Pictures::Grey(picture);
    return picture;
}

const Atlas::Patch& Atlas::Place(const Wanted& wanted, const Bitmap& picture) {
    m_Sprites.push_back(wanted.sprite);
    Patch& patch = m_Patches[wanted.key] = Pack(picture);
    const Vec4 slices = wanted.sprite->Slices() / Vec4(wanted.sprite->Size(), wanted.sprite->Size());
    patch.hollow = Pictures::IsClear(picture, {{slices[0], slices[3]}, {1 - slices[2], 1 - slices[1]}});
    return patch;
}

const Atlas::Patch& Atlas::LetterPatch(const Font& font, char32_t code, int pixelSize, float outline) {
    const auto steps = static_cast<std::uint16_t>(std::round(outline * OutlineSteps));
    const auto [entry, isNew] = m_Patches.try_emplace({font.Id(), code, static_cast<std::uint16_t>(pixelSize), steps});
    Patch& patch = entry->second;
    if (!isNew)
        return patch;
    const Font::Coverage letter = font.Rasterize(code, pixelSize);
    if (letter.pixels.empty())
        return patch;
    const Bitmap picture = Pictures::FromLetter(letter, steps / OutlineSteps);
    const int margin = (picture.size.x - letter.size.x) / 2;
    patch = Pack(picture);
    patch.place = Box2::FromSize(letter.corner - glm::ivec2(0, letter.size.y) - margin, picture.size);
    return patch;
}

const Atlas::Patch& Atlas::WhitePatch() {
    const auto [entry, isNew] = m_Patches.try_emplace({});
    if (isNew)
        entry->second = Pack(Bitmap::Filled({1, 1}, {}));
    return entry->second;
}

void Atlas::Tidy(float screenScale) {
    const bool crowded = static_cast<float>(m_Pages.size()) > PagesKept * std::max(screenScale, 1.0f);
    // A window that closed took with it the only copy of what was packed.
    const bool lost = std::ranges::any_of(m_Pages, [](const auto& page) { return page->HasLostPatches(); });
    if (std::exchange(m_ScreenScale, screenScale) != screenScale || crowded || lost)
        StartAfresh(lost ? 0 : 1);
}

void Atlas::StartAfresh(std::size_t pagesKept) {
    m_Fresh = true;
    m_Patches.clear();
    m_Sprites.clear();
    m_Shelves.clear();
    // The card's memory for a page is slow to get, and a window that is being resized comes here every frame.
    m_Pages.resize(std::min(m_Pages.size(), pagesKept));
    // Unseen by a card, as without a window, what was written would pile up.
    for (const std::shared_ptr<Texture>& page : m_Pages)
        page->ForgetPatches();
}

void Atlas::LeaveScene() {
    if (!m_Shelves.empty())
        StartAfresh(1);
}

Atlas::Patch Atlas::Pack(const Bitmap& picture) {
    const Bitmap framed = Pictures::Framed(picture);
    Shelf& shelf = ShelfFor(framed.size);
    shelf.page->Write(shelf.next, framed);
    const Vec2 topLeft = Vec2(shelf.next + 1) / Vec2(PageSize), size = Vec2(picture.size) / Vec2(PageSize);
    shelf.next.x += framed.size.x;
    return {shelf.page, {topLeft + Vec2(0, size.y), topLeft + Vec2(size.x, 0)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : m_Shelves)
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= PageSize.x)
            return shelf;
    int top = m_Shelves.empty() ? 0 : m_Shelves.back().next.y + m_Shelves.back().height;
    if (m_Pages.empty() || top + height > PageSize.y) {
        m_Pages.push_back(MakePage());
        top = 0;
    }
    return m_Shelves.emplace_back(Shelf{m_Pages.back().get(), {0, top}, height});
}

} // namespace Engine
