/// The look of one stage button: cleared or not, its stars, and whether it is the one to play next.
#pragma once

#include "core/Common.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quoril {

/// Shows the first `count` stars and hides the rest.
void ShowStars(std::span<const Ref<Node>> stars, int count);

class StageLevelUI : public Engine::Component {
public:
    static void Describe(Engine::Type<StageLevelUI>& type);

    void SetInfo(int starsCount, bool completed);
    void MarkAsNext(bool next) { _nextMarker->SetActive(next); }

private:
    /// Holds the stars, won or not; shown once the stage is cleared.
    Ref<Node> _starsRoot;
    std::vector<Ref<Node>> _filledStars;
    Ref<Engine::Image> _uncompletedView;
    Ref<Engine::Image> _completedView;
    Ref<Node> _nextMarker;
};

} // namespace Quoril
