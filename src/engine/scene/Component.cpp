/*
 * Moves a component through its life and keeps m_Running in step with its own switch and its node.
 * RefreshRunning is where it joins or leaves the scheduler, and it acts only on a change, so it
 * may be called at will.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

// Both parameters are taken by value, so the waiting routine owns them.
Routine Delayed(float seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

} // namespace

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshRunning();
}

void Component::Destroy() {
    if (m_Life == Life::Ending)
        return;
    End();
    Retire();
    m_Node->Release(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (!IsAlive() || !m_Node->IsActive())
        return {};
    // StopRoutines raises this epoch; CallAfter uses the other one, which a node's switching off
    // leaves alone.
    return Scheduler::Start(std::move(routine), *this, m_RoutineEpoch);
}

RoutineHandle Component::CallAfter(float seconds, std::function<void()> call) {
    return Scheduler::Start(Delayed(seconds, std::move(call)), *this, m_CallEpoch);
}

void Component::CreateIfDue() {
    if (m_Life != Life::New || !m_Node->IsActive())
        return;
    // While Creating, the component does not count as created, so OnEnable waits for OnCreate to
    // return. If OnCreate destroys the component, Ending stays in place.
    m_Life = Life::Creating;
    OnCreate();
    if (m_Life == Life::Creating)
        m_Life = Life::Created;
}

void Component::RefreshRunning() {
    const bool created = m_Life == Life::Created || m_Life == Life::Started;
    const bool running = created && m_Enabled && m_Node->IsActive();
    if (running == m_Running)
        return;
    m_Running = running;
    if (running) {
        Scheduler::Join(*this);
        OnEnable();
    } else {
        Scheduler::Leave(*this);
        OnDisable();
    }
}

void Component::End() {
    // Ending makes RefreshRunning find the component not running, so a due OnDisable comes before
    // OnDestroy.
    const Life before = std::exchange(m_Life, Life::Ending);
    if (before == Life::New || before == Life::Ending)
        return;
    RefreshRunning();
    OnDestroy();
}

} // namespace Engine
