/// The vertex of everything that is built anew for each picture: particles, trails, shadows and the interface.
#pragma once

#include "engine/render/assets/Bitmap.h"

namespace Engine {

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    /// Premultiplied, so that covering and glowing things can share a draw call.
    Rgba color;
};

/// `cover` is how much of what lies behind the colour hides: 1 for paint, 0 for pure light.
inline Rgba Premultiplied(Color color, float cover) {
    const float alpha = Clamp01(color.a);
    return Rgba::From({color.r * alpha, color.g * alpha, color.b * alpha, alpha * cover});
}

} // namespace Engine
