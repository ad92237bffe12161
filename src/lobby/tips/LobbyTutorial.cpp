/*
 * Puts away triggers, zones and interface elements once the displayer reports a shown tip, then
 * activates the arrow's node. That activation starts the arrow's endless movement, and hiding the
 * node ends it. DisableAll runs at start and can also be called by name.
 */
#include "lobby/tips/LobbyTutorial.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "lobby/tips/TutorialTipDisplayer.h"
#include "lobby/town/buildings/BuildingTrigger.h"
#include "lobby/town/zones/Zone.h"

namespace Quoril {

using Engine::Tweens;

void TipArrow::Describe(Engine::Type<TipArrow>& type) {
    type.Field("_moveCycleDuration", &TipArrow::_moveCycleDuration);
    type.Field("_moveDelta", &TipArrow::_moveDelta);
}

void TipArrow::OnEnable() {
    constexpr int Height = 1;
    // Drops the node's running tweens first, so that two never pull at its height together.
    Tweens::Kill(GetNode());
    // With the default delta, an arrow at a local y of 100 glides to 120 and back.
    Tweens::MoveLocalAxis(GetNode(), Height, GetNode().LocalPosition().y + _moveDelta, _moveCycleDuration)
        .SetEase(Engine::Ease::Linear)
        .SetLoops(Engine::Tween::Forever, Engine::Loop::Yoyo);
}

void TipArrow::OnDisable() { Tweens::Kill(GetNode()); }

void LobbyTutorial::Describe(Engine::Type<LobbyTutorial>& type) {
    type.Field("_triggersToDeactivate", &LobbyTutorial::_triggersToDeactivate);
    type.Field("_zonesToDeactivate", &LobbyTutorial::_zonesToDeactivate);
    type.Field("_UIToDeactivate", &LobbyTutorial::_UIToDeactivate);
    type.Field("_tipDisplayer", &LobbyTutorial::_tipDisplayer);
    type.Field("_arrow", &LobbyTutorial::_arrow);
    type.Method("DisableAll", &LobbyTutorial::DisableAll);
}

void LobbyTutorial::DisableAll() {
    // The flag is set inside Display, so a call that comes before it changes nothing.
    if (!_tipDisplayer->WasDisplayed())
        return;
    for (const auto& trigger : _triggersToDeactivate)
        trigger->Deactivate();
    for (const auto& zone : _zonesToDeactivate)
        zone->Deactivate();
    for (const auto& element : _UIToDeactivate)
        element->SetActive(false);
    _arrow->GetNode().SetActive(true);
}

} // namespace Quoril
