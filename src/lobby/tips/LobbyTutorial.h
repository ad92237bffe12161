/// On the first visit of the town, puts away what can wait and points an arrow at the way to the first stage.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BuildingTrigger;
class TutorialTipDisplayer;
class Zone;

/// Bobs up and down while it is shown.
class TipArrow : public Engine::Component {
public:
    static void Describe(Engine::Type<TipArrow>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// The seconds of one way.
    float _moveCycleDuration = 0.5f;
    float _moveDelta = 20;
};

class LobbyTutorial : public Engine::Component {
public:
    static void Describe(Engine::Type<LobbyTutorial>& type);

    /// Does nothing unless the town's tip was shown during this visit.
    void DisableAll();

    void OnStart() override { DisableAll(); }

private:
    std::vector<Ref<BuildingTrigger>> _triggersToDeactivate;
    std::vector<Ref<Zone>> _zonesToDeactivate;
    std::vector<Ref<Node>> _UIToDeactivate;
    Ref<TutorialTipDisplayer> _tipDisplayer;
    Ref<TipArrow> _arrow;
};

} // namespace Quoril
