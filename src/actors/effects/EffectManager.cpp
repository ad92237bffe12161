/*
 * Registers the fields of an effect entry, and the list that holds the entries, with the engine's
 * type description. The names are plain strings, so renaming a member does not rename its key.
 */
#include "actors/effects/EffectManager.h"

#include "engine/scene/Template.h"
#include "engine/scene/Type.h"

namespace Quoril {

void EffectInfo::Describe(Engine::Type<EffectInfo>& type) {
    type.Field("m_effObj", &EffectInfo::m_effObj);
    type.Field("m_effParent", &EffectInfo::m_effParent);
    type.Field("m_bFollowing", &EffectInfo::m_bFollowing);
    type.Field("m_bLookDirection", &EffectInfo::m_bLookDirection);
    type.Field("m_poolSize", &EffectInfo::m_poolSize);
}

void EffectManager::Describe(Engine::Type<EffectManager>& type) {
    type.Field("m_EffSources", &EffectManager::m_EffSources);
}

} // namespace Quoril
