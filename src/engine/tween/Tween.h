/// Handles to the motions that Tweens starts. Once its tween is over a handle does nothing, as a default one does.
#pragma once

#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Engine {

struct TweenState;

/// How a tween repeats: from its start again, or back and forth.
enum class Loop { Restart, Yoyo };

/// The settings chain, and are made in the frame that starts the tween.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;

    /// OutQuad unless set; a sequence, jump, punch or shake is Linear.
    Tween SetEase(Ease ease) const;
    /// The tween takes its starting value when the delay is over.
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all; each way of a yoyo counts as one.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs on real time, also while the game is paused.
    Tween SetUnscaled() const;
    /// Not called when the tween is killed or loses its target.
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const { return Find() != nullptr; }
    /// Ends the tween where it stands.
    void Kill() const;

private:
    friend class Sequence;
    friend class TweenPool;

    Tween(std::uint32_t slot, std::uint32_t generation) : m_Slot(slot), m_Generation(generation) {}

    TweenState* Find() const;

    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

/// A tween made of others. It takes them over: they keep their ease, delay and callback, and run on its clock.
class Sequence : public Tween {
public:
    Sequence() = default;

    /// Starts `tween` when everything before it has ended.
    Sequence Append(Tween tween) const;
    /// Starts `tween` together with the one appended last.
    Sequence Join(Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;

private:
    friend class Tweens;

    explicit Sequence(Tween tween) : Tween(tween) {}
};

} // namespace Engine
