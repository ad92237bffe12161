/*
 * Registers the Dragged event by name, so that listeners can be wired to it.
 */
#include "lobby/town/cameras/DragTracker.h"

#include "engine/scene/Type.h"

namespace Quoril {

void DragTracker::Describe(Engine::Type<DragTracker>& type) { type.Event("Dragged", &DragTracker::Dragged); }

} // namespace Quoril
