/// One running routine, with the wait that it stands at.
#pragma once

#include "engine/scene/Routine.h"

namespace Engine {

class Task : public Object {
public:
    /// The task lives while `owner` does and its counter `epoch` keeps its value: the owner ends all its tasks at once
    /// by counting it up.
    Task(Routine routine, const Object& owner, const unsigned& epoch);

    bool IsRunning() const;
    void Stop() { Retire(); }

    void Resume() { m_Current.resume(); }
    void ResumeIfDue(bool endOfFrame);

private:
    friend class Wait;

    Routine m_Routine;
    Ref<const Object> m_Owner;
    const unsigned& m_Epoch;
    unsigned m_StartEpoch;
    std::coroutine_handle<> m_Current;
    /// It lies in the suspended coroutine's own frame.
    const Wait* m_Wait = nullptr;
};

} // namespace Engine
