/// A list of points that a designer places around a node.
#pragma once

#include "core/Common.h"

namespace Quoril {

class WaypointPath;

struct Waypoint {
    static void Describe(Engine::Type<Waypoint>& type);

    /// The path's rotation and scale play no part.
    void Init(const WaypointPath& path);

    Vec3 localPosition;
    Quat rotation;
    /// In the world, as it was when the path was created.
    Vec3 position;
};

class WaypointPath : public Engine::Component {
public:
    static void Describe(Engine::Type<WaypointPath>& type);

    int Length() const { return static_cast<int>(points.size()); }
    /// Null outside the list.
    const Waypoint* operator[](int index) const { return index >= 0 && index < Length() ? &points[index] : nullptr; }

    void OnCreate() override;

private:
    std::vector<Waypoint> points{{{-2, 0.1f, 0}}, {{2, 0.1f, 2}}, {{2, 0.1f, -2}}};
};

} // namespace Quoril
