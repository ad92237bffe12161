/// The developers' switches, the hidden way to unlock them, and the panel that sets the active hero's level.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class DebugForTestUI : public Engine::Component {
public:
    static void Describe(Engine::Type<DebugForTestUI>& type);

    /// Whether battles begin and end without asking a server.
    static bool IsLocalTest();
    static bool GetDebugMode() { return m_bDebugMode; }
    /// Counts a tap on the hidden control. The fifth, and each one after it, turns the developer mode on.
    static void DevModeCountUp();

    void PushHeroLvMinusBtn() { ChooseLevel(m_CurHeroLv - 1); }
    void PushHeroLvPlusBtn() { ChooseLevel(m_CurHeroLv + 1); }
    /// Puts the hero at the start of the chosen level, without saving, and goes to the town.
    void PushHeroLvConfirmBtn();

    void OnStart() override { ChooseLevel(m_CurHeroLv); }

    static inline bool m_bLocalTest = true;

private:
    void ChooseLevel(int level);

    static inline int m_CurHeroLv = 1;
    static inline int m_DevModeCount = 0;
    static inline bool m_bDebugMode = false;

    Ref<Engine::Text> m_LabelHeroLv;
};

} // namespace Quoril
