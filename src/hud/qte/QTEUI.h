/// The screen's side of the Warrior's quick-time event: a start button once the boss is weak, an opening, and three
/// waves of targets to tap in slow motion. The boss judges each wave at an event of its own clip.
#pragma once

#include "core/Common.h"

namespace Quoril {

class QTEButton;

class QTEUI : public Engine::Component {
public:
    static void Describe(Engine::Type<QTEUI>& type);

    /// Shakes off the targets that the player has missed.
    static void DismissTargets();

    void OnPressBtn();
    /// Builds the targets of wave 1, 2 or 3.
    void InitSprite(int index);

    void OnStart() override;
    void OnUpdate(float delta) override;

    /// The next wave, from 1.
    static inline int QTEindex = 1;
    /// The taps of the present wave.
    static inline int qteclick = 0;

private:
    /// The times are game seconds.
    struct Wave {
        static void Describe(Engine::Type<Wave>& type);

        float wait = 0;
        float length = 0;
        float timeScale = 1;
    };

    Engine::Routine Opening();
    Engine::Routine Waves();
    void SlideCutIn(bool in);
    void ShowPanel(bool shown) const;

    /// The start button.
    Ref<Node> sprite;
    std::array<Wave, 3> m_Waves;
    bool m_IsWarrior = false;
};

} // namespace Quoril
