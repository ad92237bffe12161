/*
 * Draws text with SDL_ttf in white, then carries its coverage over as the alpha of a picture
 * filled with the wanted colour.
 */
#include "bake/raster/Lettering.h"

#include <SDL_ttf.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Bake {

Image DrawText(const std::string& text, int height, glm::vec4 color, Typeface typeface) {
    const char* file = typeface == Typeface::Title ? "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf"
                                                   : "/usr/share/fonts/opentype/linux-libertine/LinBiolinum_RB.otf";
    // The font library serves one thread at a time.
    static std::mutex mutex;
    // Declared before the font and the surface, so it is released after both are freed.
    const std::scoped_lock lock(mutex);
    if (!TTF_WasInit())
        TTF_Init();
    const std::unique_ptr<TTF_Font, void (*)(TTF_Font*)> font(TTF_OpenFont(file, height), TTF_CloseFont);
    // A font that did not open leads to a null surface, so the one check below reports either
    // failure. The wrap width of 0 breaks lines only at newlines.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        font ? TTF_RenderUTF8_Blended_Wrapped(font.get(), text.c_str(), {255, 255, 255, 255}, 0) : nullptr,
        SDL_FreeSurface);
    if (!surface)
        throw std::invalid_argument(std::string("cannot draw the text: ") + TTF_GetError());

    Image image({surface->w, surface->h}, color);
    for (int y = 0; y < surface->h; ++y) {
        // The pitch counts bytes and may include padding, so rows cannot be found from the width
        // alone.
        const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / sizeof(Uint32);
        for (int x = 0; x < surface->w; ++x)
            image.At(x, y).a *= (row[x] >> 24) / 255.0f;
    }
    return image;
}

} // namespace Bake
