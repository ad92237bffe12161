/// Coroutines that a component runs across frames:
///
///     Engine::Routine Door::Slam(float delay) {
///         co_await Engine::Seconds(delay);
///         Close();
///     }
///     ...
///     Run(Slam(0.5f));
///
/// A routine can await another. It takes its parameters by value, and is a function rather than a capturing lambda,
/// because both references and captures are gone by the time it resumes.
#pragma once

#include "engine/base/Object.h"

#include <coroutine>
#include <functional>
#include <utility>

namespace Engine {

class Task;

/// What a routine is waiting for. Every wait lasts at least until the next pass of the routines.
class Wait {
public:
    enum class Kind { GameTime, RealTime, EndOfFrame };

    Wait(Kind kind, float seconds, std::function<bool()> condition = {});

    bool await_ready() const { return false; }
    void await_resume() const {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(*waiting.promise().task, waiting);
    }

private:
    friend class Task;

    void Suspend(Task& task, std::coroutine_handle<> waiting);
    bool IsOver(bool endOfFrame) const;

    Kind m_Kind;
    double m_Deadline;
    std::uint64_t m_Frame;
    std::function<bool()> m_Condition;
};

/// Game time, which follows the time scale.
inline Wait Seconds(float seconds) { return {Wait::Kind::GameTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::RealTime, 0}; }
/// After this frame's picture is drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
/// Asks once a frame, starting with the next.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::RealTime, 0, std::move(condition)}; }

class [[nodiscard]] Routine {
public:
    struct promise_type {
        /// Hands control back to the routine that awaited this one.
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        Return final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }

        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
    };

    Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, nullptr)) {}

    ~Routine() {
        if (m_Frame)
            m_Frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_resume() const {}

    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> caller) {
        m_Frame.promise().task = caller.promise().task;
        m_Frame.promise().caller = caller;
        return m_Frame;
    }

private:
    friend class Task;

    explicit Routine(std::coroutine_handle<promise_type> frame) : m_Frame(frame) {}

    std::coroutine_handle<promise_type> m_Frame;
};

/// A routine that was started. A default handle stands for none.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Task& task);

    bool IsRunning() const;
    void Stop() const;

private:
    Ref<Task> m_Task;
};

} // namespace Engine
