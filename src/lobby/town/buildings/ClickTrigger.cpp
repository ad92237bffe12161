/*
 * A pointer click and a call of Click by name raise the same event.
 */
#include "lobby/town/buildings/ClickTrigger.h"

#include "engine/scene/Type.h"

namespace Quoril {

void ClickTrigger::Describe(Engine::Type<ClickTrigger>& type) {
    type.Event("Clicked", &ClickTrigger::Clicked);
    type.Method("Click", &ClickTrigger::Click);
}

} // namespace Quoril
