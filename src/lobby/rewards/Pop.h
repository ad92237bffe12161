/// How the lobby's windows come and go: by their scale, between nothing and full size.
#pragma once

#include "core/Common.h"
#include "engine/tween/Tweens.h"

namespace Quoril::Pop {

inline constexpr float PopupSeconds = 0.4f;
inline constexpr float ShownSeconds = 2;

/// Replaces the node's tweens.
inline void To(Node& node, Vec3 scale, float seconds, Engine::Ease ease = Engine::Ease::InBack) {
    Engine::Tweens::Kill(node);
    Engine::Tweens::Scale(node, scale, seconds).SetEase(ease);
}

inline void In(Node& node, float seconds = PopupSeconds) { To(node, Vec3(1), seconds); }
inline void Out(Node& node, float seconds = PopupSeconds) { To(node, Vec3(0), seconds); }

/// In, and out again `shown` seconds from now. Returns the way out.
inline Engine::Tween InAndOut(Node& node, Vec3 scale = Vec3(1), float seconds = PopupSeconds,
                              float shown = ShownSeconds) {
    To(node, scale, seconds);
    return Engine::Tweens::Scale(node, 0, seconds).SetEase(Engine::Ease::InBack).SetDelay(shown);
}

} // namespace Quoril::Pop
