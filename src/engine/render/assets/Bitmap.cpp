/*
 * Turns picture files held in memory into rows of RGBA bytes by way of SDL surfaces, and writes
 * such rows out as PNG. Decode and FromSvg differ only in the loader; both pass its surface to
 * FromSurface, where a failed load becomes an empty result.
 */
#include "engine/render/assets/Bitmap.h"

#include "engine/base/Failure.h"
#include "engine/base/InOrder.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

namespace Engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream Open(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// The library keeps an error's text for each thread until the thread ends, which it knows of only for its own threads.
void ForgetThreadErrors() {
    if (IsHelperThread())
        SDL_TLSCleanup();
}

std::optional<Bitmap> FromSurface(const Surface& loaded) {
    // This format puts r, g, b and a in that order in memory on any machine, which matches Rgba.
    const Surface rgba(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba || rgba->w <= 0 || rgba->h <= 0)
        return std::nullopt;
    Bitmap bitmap = Bitmap::Filled({rgba->w, rgba->h}, {});
    const auto* row = static_cast<const char*>(rgba->pixels);
    // Copied row by row because the pitch may be larger than the width times four bytes.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(&bitmap.At(0, y), row, sizeof(Rgba) * rgba->w);
    return bitmap;
}

float ToSrgb(float light) { return light <= 0.0031308f ? light * 12.92f : 1.055f * std::pow(light, 1 / 2.4f) - 0.055f; }

} // namespace

// Light of 0.5 becomes about 0.735, which is stored as 188. Alpha is no amount of light and passes
// unchanged.
Rgba Rgba::FromLinear(Vec4 color) { return From({ToSrgb(color.r), ToSrgb(color.g), ToSrgb(color.b), color.a}); }

Bitmap Bitmap::Filled(glm::ivec2 size, Rgba color) {
    // Widened before multiplying, so that a large picture does not overflow int.
    return {size, std::vector(static_cast<std::size_t>(size.x) * size.y, color)};
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    const Stream stream = Open(bytes);
    // The 0 tells the loader not to close the stream, which its own pointer does.
    std::optional<Bitmap> bitmap = FromSurface({stream ? IMG_Load_RW(stream.get(), 0) : nullptr, SDL_FreeSurface});
    ForgetThreadErrors();
    return bitmap;
}

std::optional<Bitmap> Bitmap::FromSvg(std::string_view text, glm::ivec2 size) {
    const Stream stream = Open(text);
    std::optional<Bitmap> bitmap =
        FromSurface({stream ? IMG_LoadSizedSVG_RW(stream.get(), size.x, size.y) : nullptr, SDL_FreeSurface});
    ForgetThreadErrors();
    return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and does not free them; the cast is needed because SDL takes
    // a pointer to non-const data.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * int{sizeof(Rgba)}, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw Failure(fmt::format("The picture {} cannot be written ({}).", file.string(), SDL_GetError()));
}

} // namespace Engine
