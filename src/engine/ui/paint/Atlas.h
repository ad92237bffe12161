/// Packs sprites and letters, each drawn at the size in pixels at which it shows, into a few large textures. A whole
/// screen of widgets can then share a draw call.
#pragma once

#include "engine/content/Resources.h"
#include "engine/math/Box2.h"

#include <unordered_map>

namespace Engine {

struct Bitmap;
class Font;
class Sprite;
class Texture;

class Atlas {
public:
    struct Patch {
        static Patch Whole(const Texture& texture) { return {&texture, {{0, 1}, {1, 0}}}; }

        /// Null for a letter without ink.
        const Texture* texture = nullptr;
        /// `min` belongs to the picture's bottom left corner.
        Box2 uv;
        /// A letter's pixels, from its origin on the baseline.
        Box2 place;
        /// A sliced sprite whose middle is empty, and need not be drawn.
        bool hollow = false;
    };

    Atlas();
    ~Atlas();

    /// `density` is pixels per unit of the sprite's own size.
    const Patch& SpritePatch(const Asset<Sprite>& sprite, float density, bool greyed);
    /// Until PackGathered, a sprite that it lacks is only noted, and its patch is a stand-in: a painting made
    /// meanwhile is for learning what a picture shows, and is thrown away.
    void Gather();
    /// Makes the sprites noted since Gather, decoding their pictures on several cores at once, and packs them.
    void PackGathered();
    /// It has started afresh since this was last asked, and so lacks all that the next picture shows.
    bool TakeFresh() { return std::exchange(m_Fresh, false); }
    /// The letter, thickened all round by `outline` pixels.
    const Patch& LetterPatch(const Font& font, char32_t code, int pixelSize, float outline);
    const Patch& WhitePatch();
    /// How many sprites and letters it holds, at each size.
    std::size_t PatchCount() const { return m_Patches.size(); }

    /// Starts afresh when the screen's scale has changed, too much has piled up, or the window that held its pages
    /// has closed. Call it between pictures.
    void Tidy(float screenScale);
    /// Starts afresh on the first page: the next scene packs what it shows as it loads, and needs no page for what
    /// only the scenes before it showed. Call it before a scene loads.
    void LeaveScene();

private:
    struct Key {
        std::uintptr_t source;
        std::uint32_t code;
        std::uint16_t size;
        std::uint16_t variant;

        friend bool operator==(const Key&, const Key&) = default;
    };

    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of a page that is filled from the left with pictures of about its height.
    struct Shelf {
        Texture* page;
        glm::ivec2 next;
        int height;
    };

    /// A sprite that it is to make, at so many pixels.
    struct Wanted {
        Key key;
        Asset<Sprite> sprite;
        Vec2 size;
        bool greyed;
    };

    /// Forgets every sprite and letter, and keeps at most so many pages to pack into anew.
    void StartAfresh(std::size_t pagesKept);
    /// The sprite's picture at the size wanted. It touches nothing of the atlas, and so may run on any thread.
    static Bitmap PictureOf(const Wanted& wanted);
    const Patch& Place(const Wanted& wanted, const Bitmap& picture);
    Patch Pack(const Bitmap& picture);
    Shelf& ShelfFor(glm::ivec2 size);

    std::unordered_map<Key, Patch, Hash> m_Patches;
    /// Kept so that no other sprite can take the address that a key holds.
    std::vector<Asset<Sprite>> m_Sprites;
    std::vector<std::shared_ptr<Texture>> m_Pages;
    std::vector<Shelf> m_Shelves;
    float m_ScreenScale = 0;
    bool m_Fresh = true;
    bool m_Gathering = false;
    std::vector<Wanted> m_Gathered;
    Patch m_StandIn;
};

} // namespace Engine
