/// What the whole game shares of the interface.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BossHealthBar;
class GameComboView;

class UIManager {
public:
    /// Those of the running battle; null anywhere else.
    static inline Ref<GameComboView> m_ComboView;
    static inline Ref<BossHealthBar> m_BossHealthBar;
};

} // namespace Quoril
