/// Shows the active hero's weapon at a place in the interface.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Rect;
} // namespace Engine

namespace Quoril {

struct WeaponConnection {
    static void Describe(Engine::Type<WeaponConnection>& type);

    /// Its root has a WorldToUIFollower.
    Asset<Engine::Template> _modelPrefab;
    JobType _heroType = JobType::NONE;
};

class WeaponIdentifier : public Engine::Component {
public:
    static void Describe(Engine::Type<WeaponIdentifier>& type);

    void SpawnWeapon(JobType job);

    void OnCreate() override;

private:
    std::vector<WeaponConnection> _connections;
    Ref<Engine::Rect> _modelTarget;
};

} // namespace Quoril
