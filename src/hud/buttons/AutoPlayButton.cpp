/*
 * A press sends the opposite of isAutoPlay to the hero and to UIManager, but swaps no buttons. The
 * swap comes in OnLateUpdate, which compares the button's fixed state with whether the AI is
 * awake.
 */
#include "hud/buttons/AutoPlayButton.h"

#include "combatants/heroes/HeroAICtrl.h"
#include "engine/scene/Type.h"
#include "hud/MyHero.h"
#include "hud/UIManager.h"

namespace Quoril {

void AutoPlayButton::Describe(Engine::Type<AutoPlayButton>& type) {
    type.Field("isAutoPlay", &AutoPlayButton::isAutoPlay);
    type.Field("m_Opposite", &AutoPlayButton::m_Opposite);
    type.Method("OnPressBtn", &AutoPlayButton::OnPressBtn);
}

void AutoPlayButton::OnPressBtn() {
    BaseHero* hero = MyHero::Get();
    if (!hero || hero->IsDead())
        return;
    hero->SetAutoPlay(!isAutoPlay);
    UIManager::SetAutoPlayEnable(!isAutoPlay);
    // Called for both directions of the switch, not just when the AI takes over.
    if (auto* ai = dynamic_cast<HeroAICtrl*>(hero->GetAiCtrl()))
        ai->OnZoneStart(0);
}

void AutoPlayButton::OnLateUpdate(float) {
    const BaseAICtrl* ai = MyHero::Get() ? MyHero::Get()->GetAiCtrl() : nullptr;
    if (m_Opposite && ai && ai->IsAwake() != isAutoPlay) {
        m_Opposite->SetActive(true);
        GetNode().SetActive(false);
    }
}

} // namespace Quoril
