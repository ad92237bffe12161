/// The books of a seasonal challenge. The offline game never starts one.
#pragma once

#include "core/EnumDefine.h"

namespace Quoril {

class ChallengeModeManager {
public:
    static void ResetInfo();
    /// At the start of each battle.
    static void ResetCheckFlag() { m_bUseActiveSkill = false; }
    /// A running challenge remembers that a skill was used.
    static void OnUseActiveSkill();

    static int GetCurChallengeID() { return m_CurChallengeId; }
    static int GetCurServerCount() { return m_CurCount; }

    static inline int m_CurChallengeId = 0;
    static inline int m_CurCount = 0;
    static inline bool m_bSuccess = false;
    static inline bool m_bUseActiveSkill = false;
    static inline ChallengeModeT m_CurType = ChallengeModeT::None;
    static inline ChallengeModeSubT m_CurSubType = ChallengeModeSubT::None;
    static inline int m_CurTypeValue = 0;
    static inline int m_CurSubTypeValue = 0;
};

} // namespace Quoril
