/*
 * Switches the parts of a stage button to match its progress. SetInfo swaps the two pictures and
 * shows the stars' holder for a cleared stage. ShowStars, which the pop-up uses too, picks the
 * stars.
 */
#include "lobby/map/StageLevelUI.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"

namespace Quoril {

void ShowStars(std::span<const Ref<Node>> stars, int count) {
    // A count of 2 over three stars runs 2, 1, 0: two shown, one hidden.
    for (const Ref<Node>& star : stars)
        star->SetActive(count-- > 0);
}

void StageLevelUI::Describe(Engine::Type<StageLevelUI>& type) {
    type.Field("_starsRoot", &StageLevelUI::_starsRoot);
    type.Field("_filledStars", &StageLevelUI::_filledStars);
    type.Field("_uncompletedView", &StageLevelUI::_uncompletedView);
    type.Field("_completedView", &StageLevelUI::_completedView);
    type.Field("_nextMarker", &StageLevelUI::_nextMarker);
}

void StageLevelUI::SetInfo(int starsCount, bool completed) {
    _starsRoot->SetActive(completed);
    ShowStars(_filledStars, starsCount);
    _completedView->SetEnabled(completed);
    _uncompletedView->SetEnabled(!completed);
}

} // namespace Quoril
