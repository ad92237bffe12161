/*
 * Runs one growing and one delayed shrinking tween on its own node, which is active only from Show
 * until the shrinking ends.
 */
#include "hud/ending/GoldRewardPopup.h"

#include "core/util/Numbers.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

using Engine::Tweens;

void GoldRewardPopup::Describe(Engine::Type<GoldRewardPopup>& type) {
    type.Field("_count", &GoldRewardPopup::_count);
    type.Field("_endSize", &GoldRewardPopup::_endSize);
    type.Field("_appearDuration", &GoldRewardPopup::_appearDuration);
    type.Field("_showDuration", &GoldRewardPopup::_showDuration);
}

void GoldRewardPopup::Show(int count) {
    _count->Format("x{}", Grouped(count));
    GetNode().SetActive(true);
    // Stops the tweens of an earlier Show, whose completion would otherwise hide the popup during
    // this one.
    Tweens::Kill(GetNode());
    Tweens::Scale(GetNode(), _endSize, _appearDuration);
    Tweens::Scale(GetNode(), 0, _appearDuration).SetDelay(_showDuration).OnComplete([this] {
        GetNode().SetActive(false);
    });
}

} // namespace Quoril
