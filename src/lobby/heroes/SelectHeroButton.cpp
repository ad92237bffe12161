/*
 * Switches between two buttons according to whether a job is owned, and prices the one for buying.
 * SetJobType merely stores a job; ShowJobStats later shows it through ShowJobType, which can also
 * be called directly and leaves the stored job as it is.
 */
#include "lobby/heroes/SelectHeroButton.h"

#include "core/profile/PlayerDataManager.h"
#include "core/util/Numbers.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Text.h"
#include "lobby/heroes/UnlockHeroPrice.h"

namespace Quoril {

void SelectHeroButton::Describe(Engine::Type<SelectHeroButton>& type) {
    type.Field("_buyButton", &SelectHeroButton::_buyButton);
    type.Field("_chosenButton", &SelectHeroButton::_chosenButton);
    type.Field("_priceText", &SelectHeroButton::_priceText);
    type.Field("_defaultColor", &SelectHeroButton::_defaultColor);
    type.Field("_errorColor", &SelectHeroButton::_errorColor);
    type.Method("SetJobType", &SelectHeroButton::SetJobType);
    type.Method("ShowJobStats", &SelectHeroButton::ShowJobStats);
    type.Method("ShowJobType", &SelectHeroButton::ShowJobType);
    type.Method("DisableButtons", &SelectHeroButton::DisableButtons);
}

void SelectHeroButton::ShowJobType(JobType type) {
    const bool owned = IsJobOwned(type);
    _chosenButton->GetNode().SetActive(owned);
    _buyButton->GetNode().SetActive(!owned);
    // An owned job needs no price, so the hidden button keeps its old text and colour.
    if (owned)
        return;
    const int price = UnlockHeroPrice::GetCurrentPrice();
    // Exact gold is enough: 500 gold for a price of 500 gives the default colour and a working
    // button. SelectHero::OnBuyButton applies the same limit.
    const bool affordable = PlayerDataManager::m_Gold >= price;
    _priceText->SetText(Grouped(price));
    _priceText->SetColor(affordable ? _defaultColor : _errorColor);
    _buyButton->SetInteractable(affordable);
}

void SelectHeroButton::DisableButtons() {
    _buyButton->GetNode().SetActive(false);
    _chosenButton->GetNode().SetActive(false);
}

} // namespace Quoril
