/*
 * Fills the pop-up from the stage table and the active hero's record. Open shows the node, lets
 * SetInfo fill in the title, stars and drops, and writes the clear type into the profile. A stage
 * without a record counts as rank None.
 */
#include "lobby/map/StageInfoUI.h"

#include "core/profile/PlayerDataManager.h"
#include "core/text/TranslatedTextView.h"
#include "data/sets/StageSets.h"
#include "engine/scene/Type.h"
#include "lobby/map/ObtainableItemsDisplayer.h"
#include "lobby/map/StageLevelUI.h"

namespace Quoril {

// "Crypt 7 b" gives "Crypt" and " 7": the second search starts at 1 to pass the leading space. A
// name without a space is all term. Both views point into the given text, which must outlive them.
StageName::StageName(std::string_view name) : term(name.substr(0, name.find(' '))) {
    name.remove_prefix(term.size());
    rest = name.substr(0, name.find(' ', 1));
}

void StageInfoUI::Describe(Engine::Type<StageInfoUI>& type) {
    type.Field("_title", &StageInfoUI::_title);
    type.Field("_filledStars", &StageInfoUI::_filledStars);
    type.Field("_itemsDisplayer", &StageInfoUI::_itemsDisplayer);
    type.Method("SetStageClearType", &StageInfoUI::SetStageClearType);
}

void StageInfoUI::Open(int stageId, StageClearT clearT) {
    const StageClearInfo* record = PlayerDataManager::GetStageClearInfo(PlayerDataManager::m_ActiveJobT, stageId);
    GetNode().SetActive(true);
    SetInfo(stageId, record ? record->m_NRankT : StageRankT::None);
    SetStageClearType(clearT);
}

void StageInfoUI::SetInfo(int stageId, StageRankT rank) {
    const LevelsStruct* stage = LevelsStructDataSet::Instance().Get(stageId);
    if (!stage)
        return;
    const StageName name(stage->Name);
    _title->ShowParted(name.term, name.rest);
    ShowStars(_filledStars, PlayerDataManager::GetStarsCount(rank));
    _itemsDisplayer->Display(*stage);
}

void StageInfoUI::SetStageClearType(StageClearT clearT) { PlayerDataManager::m_StageClearT = clearT; }

} // namespace Quoril
