/// A piece of behaviour on a node.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

#include <functional>

namespace Engine {

class Collider;
class Node;
class TypeInfo;
template <class T>
class Type;

/// A constructor only sets defaults: the node and the fields from content come after it. A component that content
/// sets up or calls by name has `static void Describe(Type<Self>&)` (see Type.h) and is registered under its name.
class Component : public Object {
public:
    Node& GetNode() const { return *m_Node; }
    const TypeInfo& GetType() const { return *m_Type; }

    /// The component's own switch, whatever the state of its node.
    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled on an active node: between OnEnable and OnDisable.
    bool IsRunning() const { return m_Running; }

    /// Takes the component off its node at once.
    void Destroy();

    /// Runs the routine up to its first wait, and on from there until the node is switched off or the component is
    /// destroyed. On an inactive node it does not start.
    RoutineHandle Run(Routine routine);
    void StopRoutines() { ++m_RoutineEpoch; }

    /// Makes the call after `seconds` of game time, also if the node has been switched off by then.
    RoutineHandle CallAfter(float seconds, std::function<void()> call);
    void CancelCalls() { ++m_CallEpoch; }

    /// Content has set the fields of the whole template; the node may be inactive. A Failure thrown here is reported
    /// with the file and the place, so this is where fields are checked against each other.
    virtual void OnLoaded() {}
    /// The node is active for the first time. Of nodes activated together, all are created before any is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    /// Before each physics step.
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate(float /*delta*/) {}
    /// After all updates, routines, tweens and animation.
    virtual void OnLateUpdate(float /*delta*/) {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Handles to whatever is destroyed along with this component are still good.
    virtual void OnDestroy() {}

    /// A trigger and a collider have met, still overlap in this physics step, or have parted. `other` is the far side.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

private:
    friend class Node;
    friend class Scheduler;

    enum class Life { New, Creating, Created, Started, Ending };

    void CreateIfDue();
    void RefreshRunning();
    void End();

    Node* m_Node = nullptr;
    const TypeInfo* m_Type = nullptr;
    Life m_Life = Life::New;
    bool m_Enabled = true;
    bool m_Running = false;
    unsigned m_RoutineEpoch = 0;
    unsigned m_CallEpoch = 0;
    ListPlace m_StartPlace, m_FixedPlace, m_UpdatePlace, m_LatePlace;
};

} // namespace Engine
