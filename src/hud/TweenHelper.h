/// Sets up a node's alpha or scale tweener, which it adds if need be, and plays it from the start on game time.
#pragma once

#include "core/Common.h"

namespace Quoril::TweenHelper {

// A null target is skipped. Backward runs from `to` to `from`. At the end `eventFunction` is called by name on
// `eventTarget`, if both are given.

void PlayAlpha(Node* target, bool forward, float duration, float from, float to, Node* eventTarget = nullptr,
               std::string_view eventFunction = {}, float delay = 0);
void PlayAniEventScale(Node* target, bool forward, float duration, Vec3 from, Vec3 to, Node* eventTarget = nullptr,
                       std::string_view eventFunction = {});

} // namespace Quoril::TweenHelper
