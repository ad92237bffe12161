/*
 * Registers the window's node and the two methods by name; the methods themselves are inline in
 * the header.
 */
#include "lobby/extras/RaidBossButton.h"

#include "engine/scene/Type.h"

namespace Quoril {

void RaidBossButton::Describe(Engine::Type<RaidBossButton>& type) {
    type.Field("_raidBossPopup", &RaidBossButton::_raidBossPopup);
    type.Method("OpenWindow", &RaidBossButton::OpenWindow);
    type.Method("CloseWindow", &RaidBossButton::CloseWindow);
}

} // namespace Quoril
