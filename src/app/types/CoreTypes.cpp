/*
 * Registers the shared components, such as effects, shadows, translated texts and debugging aids,
 * under their class names so that content can refer to them.
 */
#include "app/ComponentTypes.h"

#include "core/components/EffectController.h"
#include "core/components/SmallComponents.h"
#include "core/components/UITargetFollower.h"
#include "core/components/UVAnimation.h"
#include "core/components/WaypointPath.h"
#include "core/debug/DebugForTestUI.h"
#include "core/debug/DebugModeInGame.h"
#include "core/profile/ServerData.h"
#include "core/text/TranslatedTextView.h"
#include "engine/scene/Type.h"

namespace Quoril {

using Engine::Register;

void RegisterCoreTypes() {
    Register<EffectController>("EffectController");
    Register<CharShadowScript>("CharShadowScript");
    Register<DestroyForTime>("DestroyForTime");
    // The string keeps the spelling of the class, Forword, and content must use the same one.
    Register<FollowCameraForword>("FollowCameraForword");
    Register<KeepStartPositionOffset>("KeepStartPositionOffset");
    Register<UITargetFollower>("UITargetFollower");
    Register<UVAnimation>("UVAnimation");
    Register<UVMoveAnimation>("UVMoveAnimation");
    Register<UVTileAnimation>("UVTileAnimation");
    Register<WaypointPath>("WaypointPath");
    Register<DebugForTestUI>("DebugForTestUI");
    Register<DebugModeInGame>("DebugModeInGame");
    Register<ClearSaves>("ClearSaves");
    // Besides being a component, ServerData provides Open, which Game hands to the runtime to
    // choose the save as the preferences open.
    Register<ServerData>("ServerData");
    Register<TranslatedParamsTextView>("TranslatedParamsTextView");
    Register<TranslatedTextView>("TranslatedTextView");
    Register<UiTranslatedTextView>("UiTranslatedTextView");
}

} // namespace Quoril
