/// A chest that the fourth blow opens. It pays once: the save remembers it, and it is gone from every later visit.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class TreasureBoxTrig : public BaseTrigger {
public:
    /// A Broken chest is empty, and comes back.
    enum class EffState { Box, Broken };
    /// A Broken chest vanishes after opening.
    enum class BoxState { Box, Broken };

    static void Describe(Engine::Type<TreasureBoxTrig>& type);

    /// A blow.
    void OnAction() override;
    bool IsShut() const;

    void OnCreate() override;

    /// Raised after the reward was paid.
    Engine::Event<> Opened;

private:
    void Open();
    void PayReward();
    void Animate(std::string_view trigger);

    /// What the save knows the chest by.
    int m_boxId = 0;
    int m_coinsMininmumCount = 10;
    int m_coinsMaximumCount = 50;
    /// The gold counter shows the reward at once.
    bool m_directCurrenciesRefresh = false;
    EffState m_EffState = EffState::Box;
    BoxState m_InitBoxState = BoxState::Box;
    /// From opening to vanishing.
    float waittime = 1.5f;

    int count = 0;
};

/// Starts the chests that lie in no zone.
class BoxesInitializer : public Engine::Component {
public:
    static void Describe(Engine::Type<BoxesInitializer>& type);

    void OnCreate() override;

private:
    std::vector<Ref<TreasureBoxTrig>> boxes;
};

} // namespace Quoril
