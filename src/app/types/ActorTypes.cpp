/*
 * Registers the base classes of actors, their controllers and effects, along with the sound
 * component, under the names by which content refers to them.
 */
#include "app/ComponentTypes.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/controllers/BaseAICtrl.h"
#include "actors/controllers/BaseCtrl.h"
#include "actors/effects/BaseEff.h"
#include "actors/effects/EffectManager.h"
#include "actors/sound/SoundsInitializer.h"
#include "engine/scene/Type.h"

namespace Quoril {

using Engine::Register;

void RegisterActorTypes() {
    // The strings repeat the class names. Changing one breaks the match with content that still
    // uses the old name.
    Register<BaseObject>("BaseObject");
    Register<BaseActor>("BaseActor");
    Register<BaseCharacter>("BaseCharacter");
    Register<BaseHero>("BaseHero");
    Register<BaseMonster>("BaseMonster");
    Register<BaseCtrl>("BaseCtrl");
    Register<BaseAICtrl>("BaseAICtrl");
    Register<BaseEff>("BaseEff");
    Register<EffectManager>("EffectManager");
    Register<SoundsInitializer>("SoundsInitializer");
}

} // namespace Quoril
