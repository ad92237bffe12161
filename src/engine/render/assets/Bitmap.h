/// Pixels in memory, and the picture files they come from and go to.
#pragma once

#include "engine/math/Color.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// A Color in four bytes.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static Rgba From(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }
    /// From amounts of light, as glTF gives colours.
    static Rgba FromLinear(Vec4 color);

    Color ToColor() const { return Color{float(r), float(g), float(b), float(a)} * (1.0f / 255); }

    friend bool operator==(Rgba, Rgba) = default;

private:
    static std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); }
};

/// Rows run from the top down. Alpha is not premultiplied.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<Rgba> pixels;

    static Bitmap Filled(glm::ivec2 size, Rgba color);
    /// Reads the bytes of a PNG or JPEG file; nothing if they are damaged.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    static std::optional<Bitmap> FromSvg(std::string_view text, glm::ivec2 size);

    Rgba& At(int x, int y) { return pixels[y * size.x + x]; }
    Rgba At(int x, int y) const { return pixels[y * size.x + x]; }

    /// Throws a Failure if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Engine
