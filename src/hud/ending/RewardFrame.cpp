/*
 * Fills a reward cell with a count, an item's pictures or both, the last by way of the other two
 * overloads.
 */
#include "hud/ending/RewardFrame.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/items/BaseItemData.h"

namespace Quoril {

void RewardFrame::Describe(Engine::Type<RewardFrame>& type) {
    type.Field("_count", &RewardFrame::_count);
    type.Field("_frame", &RewardFrame::_frame);
    type.Field("_icon", &RewardFrame::_icon);
}

// Frame and icon stay untouched, so a gold cell keeps the pictures of its template.
void RewardFrame::SetData(int count) { _count->SetNumber(count); }

void RewardFrame::SetData(const BaseItemData& data) {
    _frame->SetSprite(data.RewardFrame);
    _icon->SetSprite(data.Icon);
}

void RewardFrame::SetData(const BaseItemData& data, int count) {
    SetData(data);
    SetData(count);
}

} // namespace Quoril
