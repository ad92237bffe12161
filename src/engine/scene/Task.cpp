/*
 * Decides when a suspended routine goes on. Awaiting a Wait stores the handle of the innermost
 * waiting coroutine and the wait itself in the task; ResumeIfDue later asks that wait and resumes
 * the handle directly, without passing through the outer routines.
 */
#include "engine/scene/Task.h"

#include "engine/base/Time.h"

namespace Engine {
namespace {

/// Thirty frames of 1/60 s count as half a second, however their sum was rounded.
constexpr double ClockTolerance = 1e-6;

double ClockOf(Wait::Kind kind) { return kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow(); }

} // namespace

Wait::Wait(Kind kind, float seconds, std::function<bool()> condition)
    : m_Kind(kind), m_Deadline(ClockOf(kind) + seconds - ClockTolerance), m_Frame(Time::Frame()),
      m_Condition(std::move(condition)) {}

void Wait::Suspend(Task& task, std::coroutine_handle<> waiting) {
    task.m_Current = waiting;
    task.m_Wait = this;
}

bool Wait::IsOver(bool endOfFrame) const {
    if (endOfFrame || m_Kind == Kind::EndOfFrame)
        return endOfFrame && m_Kind == Kind::EndOfFrame;
    // A wait of zero seconds still lasts until a later frame. The condition is asked last, so it
    // is not called before frame and clock allow it.
    return Time::Frame() > m_Frame && ClockOf(m_Kind) >= m_Deadline && (!m_Condition || m_Condition());
}

Task::Task(Routine routine, const Object& owner, const unsigned& epoch)
    : m_Routine(std::move(routine)), m_Owner(&owner), m_Epoch(epoch), m_StartEpoch(epoch),
      m_Current(m_Routine.m_Frame) {
    m_Routine.m_Frame.promise().task = this;
}

// The owner is tested before the epoch, because the counter belongs to the owner and must not be
// read after it is gone.
bool Task::IsRunning() const { return IsAlive() && m_Owner && m_Epoch == m_StartEpoch && !m_Routine.m_Frame.done(); }

void Task::ResumeIfDue(bool endOfFrame) {
    if (IsRunning() && m_Wait && m_Wait->IsOver(endOfFrame)) {
        // Cleared before resuming, because the routine may set its next wait during Resume, and
        // clearing afterwards would lose it.
        m_Wait = nullptr;
        Resume();
    }
}

RoutineHandle::RoutineHandle(Task& task) : m_Task(&task) {}

bool RoutineHandle::IsRunning() const { return m_Task && m_Task->IsRunning(); }

void RoutineHandle::Stop() const {
    if (m_Task)
        m_Task->Stop();
}

} // namespace Engine
