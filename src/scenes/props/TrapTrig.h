/// A floor trap: when a hero steps on it, it warns, strikes with the box colliders of its children, and sinks again.
#pragma once

#include "actors/characters/BaseCharacter.h"

namespace Quoril {

class TrapTrig : public BaseCharacter {
public:
    static void Describe(Engine::Type<TrapTrig>& type);

    void OnTriggerEnter(Engine::Collider& other) override;

private:
    Engine::Routine Spring();
    void Animate(std::string_view trigger);
    void SetSpikes(bool hurting) const;

    /// From the warning to the strike.
    float up_time = 0.5f;
};

/// The part of a trap that hurts. It is a character because the damage formula needs an attacker.
class DiCiTrig : public BaseCharacter {
public:
    static void Describe(Engine::Type<DiCiTrig>& type);

    void OnTriggerEnter(Engine::Collider& other) override;
};

} // namespace Quoril
