/// The timed effects that a character carries: buffs that raise an option, and debuffs that burn, poison or slow.
#pragma once

#include "core/EnumDefine.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Quoril {

class BaseCharacter;

/// One buff or debuff. The plain kind only holds a value, which its owner adds to an option.
template <class Kind>
class TimedEffect {
public:
    virtual ~TimedEffect() = default;

    /// Starts the effect, or starts it over.
    virtual void OnInit(Kind type, float time, BaseCharacter& owner, float value) {
        m_Type = type;
        m_Time = time;
        m_Owner = &owner;
        m_Value = value;
    }

    virtual void OnUpdate(float /*delta*/) {}
    virtual void OnRemove() {}

    Kind GetType() const { return m_Type; }
    float GetValue() const { return m_Value; }
    /// What the effect takes off its owner's stored move speed, before any rate, for as long as that lasts.
    virtual float GetSpeedTaken() const { return 0; }
    /// Takes `delta` off the time left; true when that has run out.
    bool Age(float delta) { return (m_Time -= delta) < 0; }

protected:
    BaseCharacter* m_Owner = nullptr;
    Kind m_Type = Kind::None;
    float m_Time = 0;
    float m_Value = 0;
};

using BaseBuff = TimedEffect<BuffType>;
using BaseDeBuff = TimedEffect<DeBuffT>;

/// A new effect of the class that belongs to the type.
std::unique_ptr<BaseBuff> GetInstance(BuffType type);
std::unique_ptr<BaseDeBuff> GetInstance(DeBuffT type);

/// A character's buffs, or its debuffs: at most one of each type.
template <class Kind>
class TimedEffects {
public:
    void Add(Kind type, float time, BaseCharacter& owner, float value) {
        if (TimedEffect<Kind>* held = Find(type))
            return held->OnInit(type, time, owner, value);
        auto effect = GetInstance(type);
        effect->OnInit(type, time, owner, value);
        m_Effects.push_back(std::move(effect));
    }

    void Update(float delta) {
        // By index, since a tick may add another effect.
        for (std::size_t i = 0; i < m_Effects.size(); ++i)
            m_Effects[i]->OnUpdate(delta);
        for (std::size_t i = m_Effects.size(); i-- > 0;) {
            if (m_Effects[i]->Age(delta)) {
                m_Effects[i]->OnRemove();
                m_Effects.erase(m_Effects.begin() + i);
            }
        }
    }

    bool Has(Kind type) const { return Find(type) != nullptr; }

    float ValueOf(Kind type) const {
        const TimedEffect<Kind>* held = Find(type);
        return held ? held->GetValue() : 0;
    }

    float SpeedTaken() const {
        float taken = 0;
        for (const auto& effect : m_Effects)
            taken += effect->GetSpeedTaken();
        return taken;
    }

    void Clear() { m_Effects.clear(); }

private:
    TimedEffect<Kind>* Find(Kind type) const {
        const auto found = std::ranges::find(m_Effects, type, &TimedEffect<Kind>::GetType);
        return found == m_Effects.end() ? nullptr : found->get();
    }

    std::vector<std::unique_ptr<TimedEffect<Kind>>> m_Effects;
};

} // namespace Quoril
