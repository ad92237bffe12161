/*
 * Turns each waypoint's local position into a world position once, when its path is created.
 */
#include "core/components/WaypointPath.h"

#include "engine/scene/Type.h"

namespace Quoril {

void Waypoint::Describe(Engine::Type<Waypoint>& type) {
    type.Field("localPosition", &Waypoint::localPosition);
    type.Field("rotation", &Waypoint::rotation);
}

// A node at (10, 0, 5) and a localPosition of (2, 0.1, -2) give (12, 0.1, 3).
void Waypoint::Init(const WaypointPath& path) { position = path.GetNode().Position() + localPosition; }

void WaypointPath::Describe(Engine::Type<WaypointPath>& type) { type.Field("points", &WaypointPath::points); }

void WaypointPath::OnCreate() {
    for (Waypoint& point : points)
        point.Init(*this);
}

} // namespace Quoril
