/*
 * Writes the player's gold, with its digits grouped, into a text once at start and again whenever
 * Refresh is called.
 */
#include "lobby/shop/CurrenciesView.h"

#include "core/profile/PlayerDataManager.h"
#include "core/util/Numbers.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

void CurrenciesView::Describe(Engine::Type<CurrenciesView>& type) {
    type.Field("_gold", &CurrenciesView::_gold);
    type.Method("Refresh", &CurrenciesView::Refresh);
}

void CurrenciesView::Refresh() { _gold->SetText(Grouped(PlayerDataManager::m_Gold)); }

} // namespace Quoril
