/*
 * Binds a controller to its actor and clears the team flag on every Init, so SetSpawedTeamObj has
 * to be called afterwards.
 */
#include "actors/controllers/BaseCtrl.h"

#include "engine/scene/Type.h"

namespace Quoril {

void BaseCtrl::Describe(Engine::Type<BaseCtrl>& type) {
    type.Method("SetAwake", &BaseCtrl::SetAwake);
    type.Method("SetSpawedTeamObj", &BaseCtrl::SetSpawedTeamObj);
}

void BaseCtrl::Init(int id, std::string_view targetName) {
    m_bSpawnedTeamObj = false;
    if (!Bind(id, targetName, "_Ctrl"))
        Log::Error("Not Found BaseActor");
}

} // namespace Quoril
