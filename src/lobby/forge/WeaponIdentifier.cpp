/*
 * Looks up the active job in a configured list when the component is created, and spawns the
 * matching model under its own node, set to follow a rectangle of the interface.
 */
#include "lobby/forge/WeaponIdentifier.h"

#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"
#include "lobby/town/WorldToUIFollower.h"

namespace Quoril {

void WeaponConnection::Describe(Engine::Type<WeaponConnection>& type) {
    type.Field("_modelPrefab", &WeaponConnection::_modelPrefab);
    type.Field("_heroType", &WeaponConnection::_heroType);
}

void WeaponIdentifier::Describe(Engine::Type<WeaponIdentifier>& type) {
    type.Field("_connections", &WeaponIdentifier::_connections);
    type.Field("_modelTarget", &WeaponIdentifier::_modelTarget);
}

void WeaponIdentifier::OnCreate() { SpawnWeapon(PlayerDataManager::m_ActiveJobT); }

// Adds a model with each call and does not remove an earlier one.
void WeaponIdentifier::SpawnWeapon(JobType job) {
    // The first connection for the job wins; a job without one spawns nothing.
    const auto connection = std::ranges::find(_connections, job, &WeaponConnection::_heroType);
    if (connection != _connections.end())
        connection->_modelPrefab->Instantiate(&GetNode())->Get<WorldToUIFollower>()->Init(_modelTarget.Get(), 0);
}

} // namespace Quoril
