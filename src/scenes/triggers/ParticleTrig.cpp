/*
 * Needs no states: each OnAction plays the effect once more, at the node's position at that
 * moment.
 */
#include "scenes/triggers/ParticleTrig.h"

#include "actors/effects/FxManager.h"
#include "engine/scene/Type.h"

namespace Quoril {

void ParticleTrig::Describe(Engine::Type<ParticleTrig>& type) { type.Field("particleId", &ParticleTrig::particleId); }

void ParticleTrig::OnAction() { FxManager::PlayEff(particleId, GetNode().Position(), Vec3(0), 0, EffT::HeroEffect); }

} // namespace Quoril
