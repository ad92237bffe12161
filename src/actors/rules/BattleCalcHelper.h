/// The damage formula. The getters tell the outcome of the last CalcDmg.
#pragma once

#include "core/EnumDefine.h"

namespace Quoril {

class BaseCharacter;

class BattleCalcHelper {
public:
    /// Rolls one hit of `at` on `tg`. A forced attribute, with its chance in percent, replaces the attacker's own.
    static void CalcDmg(const BaseCharacter& at, const BaseCharacter& tg, float motionRate, DmgAttT forceDmgAttT,
                        float forceDmgAttV, AttackerT attackerType);
    static void Clear();

    static bool IsDOG() { return m_IsDOG; }
    static bool IsCR() { return m_IsCR; }
    static int GetDMG();
    /// The damage of the attribute, on top of GetDMG.
    static int GetADMG();
    /// The hit points that the attacker steals.
    static float GetHPA() { return m_HPA; }
    /// None after a dodge.
    static DmgAttT GetDmgAttT() { return m_DmgAttT; }

private:
    static inline bool m_IsDOG = false;
    static inline bool m_IsCR = false;
    static inline float m_DMG = 0;
    static inline float m_ADMG = 0;
    static inline float m_HPA = 0;
    static inline DmgAttT m_DmgAttT = DmgAttT::None;
};

} // namespace Quoril
