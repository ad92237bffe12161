/// Plays clips as the states of an AnimatorController dictate. docs/animation.md has the rules.
#pragma once

#include "engine/animation/ClipMixer.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController;

/// Parameters and triggers that the controller lacks are ignored. Switched off and on, it starts afresh.
class Animator : public ClipMixer {
public:
    static void Describe(Type<Animator>& type);

    /// Starts in the controller's default state; giving it the controller that it has changes nothing.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return m_Controller; }

    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(std::string_view name, float value);
    /// The parameter's value, whatever its kind; 0 when there is none.
    float Parameter(std::string_view name) const;
    /// Acts at once or not at all.
    void SetTrigger(std::string_view name);

    /// Enters the state at its start, without a fade. False when there is no such state.
    bool Play(std::string_view state);
    /// Leaves every state, until the next Play or trigger.
    void Stop();
    /// Empty when there is none.
    std::string_view StateName() const;

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr int None = -1;

    void Decide() override;
    float NextMark(float share) const override;
    void Reached(float share) override;

    void Reset();
    bool Enter(int state, std::optional<float> fadeSeconds = {});
    bool TakeTransition(std::string_view trigger, std::optional<float> share);
    std::shared_ptr<const Clip> ClipOf(int state);

    std::shared_ptr<const AnimatorController> m_Controller;
    std::vector<float> m_Values;
    int m_State = None;
    /// The state that the last value set asks for, until it is entered.
    int m_Wanted = None;
    /// m_Wanted was asked for together with a trigger, and waits for the end of the triggered clip.
    bool m_WantedWaits = false;
    /// The frame of a trigger or Play whose clip has not run yet.
    std::optional<std::uint64_t> m_CommandFrame;
};

} // namespace Engine
