/*
 * Finds the music source and starts the tune as the component is created, then plays the reserved
 * sounds on updates; two flags turn off the search and the updates.
 */
#include "actors/sound/SoundsInitializer.h"

#include "actors/sound/SoundManager.h"
#include "engine/scene/Type.h"

namespace Quoril {

void SoundsInitializer::Describe(Engine::Type<SoundsInitializer>& type) {
    type.Field("_BGMIndex", &SoundsInitializer::_BGMIndex);
    type.Field("_initialize", &SoundsInitializer::_initialize);
    type.Field("_update", &SoundsInitializer::_update);
}

void SoundsInitializer::OnCreate() {
    // PlayBGM needs the source that InitBGM finds, so the search comes first.
    if (_initialize)
        SoundManager::InitBGM();
    SoundManager::PlayBGM(_BGMIndex);
}

void SoundsInitializer::OnUpdate(float delta) {
    if (_update)
        SoundManager::Update(delta);
}

} // namespace Quoril
