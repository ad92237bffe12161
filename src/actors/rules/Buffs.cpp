#include "actors/rules/Buffs.h"

#include "actors/characters/BaseCharacter.h"
#include "actors/effects/FxManager.h"
#include "core/defines/EffDefine.h"

namespace Quoril {
namespace {

/// A debuff outlives its stated time by one tick, so that the last tick still comes.
constexpr float TickTime = 1;

/// Takes its value, which is negative, from the owner's hit points in equal ticks.
class DamageOverTime : public BaseDeBuff {
public:
    void OnInit(DeBuffT type, float time, BaseCharacter& owner, float value) override {
        BaseDeBuff::OnInit(type, time + TickTime, owner, value);
        m_TickTimer = 0;
        m_AccumDamage = 0;
        m_UnitDamage = time > 0 ? value / (time / TickTime) : value;
    }

    void OnUpdate(float delta) override {
        if ((m_TickTimer += delta) < TickTime)
            return;
        m_TickTimer = 0;
        OnTick();
    }

protected:
    virtual void OnTick() = 0;

    /// This tick's part of the total, which counts as dealt from now on.
    float TakeShare() {
        const float share = std::max(m_UnitDamage, m_Value - m_AccumDamage);
        m_AccumDamage += share;
        return share;
    }

    void Hurt(float share, int effId) const {
        const int points = WholePoints(share);
        const float damage = points == 0 ? -1 : points;
        const float resultHp = std::max(m_Owner->GetStatusBase(BaseStatT::HP) + damage, 0.0f);
        m_Owner->SelfDamage(damage, resultHp, effId, Effect::FireNumber);
    }

private:
    float m_TickTimer = 0;
    float m_UnitDamage = 0;
    float m_AccumDamage = 0;
};

/// Poison waits while its owner cannot be hurt.
class Debuff_Poison : public DamageOverTime {
    void OnTick() override {
        if (m_Owner->IsPossibleAttacked())
            Hurt(TakeShare(), Effect::AttackedPoison);
    }
};

/// Fire burns down whether or not it hurts.
class Debuff_Fire : public DamageOverTime {
    void OnTick() override {
        const float share = TakeShare();
        if (m_Owner->IsPossibleAttacked())
            Hurt(share, Effect::AttackedFire);
    }
};

/// Slows by its value in percent for all its time, and by a flat amount on top for the first half. The flat slow is
/// taken off the speed as it is read, never written into the stored one, so that whatever changes that meanwhile, such
/// as the monster-up, still stands when the slow ends.
class Debuff_Ice : public BaseDeBuff {
public:
    void OnInit(DeBuffT type, float time, BaseCharacter& owner, float value) override {
        BaseDeBuff::OnInit(type, time + TickTime, owner, value);
        m_TickTimer = 0;
        m_bFlatSlow = true;
        if (Node* frost = FxManager::PlayEff(Effect::Frozen, owner.Position(), owner.GetDirection(), time))
            frost->SetParent(&owner.GetNode());
    }

    void OnUpdate(float delta) override {
        if ((m_TickTimer += delta) >= m_Time)
            m_bFlatSlow = false;
    }

    float GetSpeedTaken() const override { return m_bFlatSlow ? FlatSlow : 0; }

private:
    static constexpr float FlatSlow = 2;

    float m_TickTimer = 0;
    bool m_bFlatSlow = false;
};

} // namespace

std::unique_ptr<BaseBuff> GetInstance(BuffType) { return std::make_unique<BaseBuff>(); }

std::unique_ptr<BaseDeBuff> GetInstance(DeBuffT type) {
    switch (type) {
    case DeBuffT::PS: return std::make_unique<Debuff_Poison>();
    case DeBuffT::IC: return std::make_unique<Debuff_Ice>();
    case DeBuffT::FR: return std::make_unique<Debuff_Fire>();
    default: return std::make_unique<BaseDeBuff>();
    }
}

} // namespace Quoril
