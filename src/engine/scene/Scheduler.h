/// Gives the running components and their routines their turns in a frame.
#pragma once

#include "engine/base/Service.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

class Scheduler : public Service<Scheduler> {
public:
    Scheduler();
    ~Scheduler();

    static void Join(Component& component);
    static void Leave(Component& component);
    static RoutineHandle Start(Routine routine, const Object& owner, const unsigned& epoch);

    /// Each pass first starts the components that are new since the last one.
    void FixedUpdate();
    void Update(float delta);
    void LateUpdate(float delta);

    void ResumeRoutines();
    /// Resumes the routines that waited for the end of the frame, and frees those that are over.
    void EndFrame();
    /// Ends every routine, while the services that their local variables may need are still there.
    void DropRoutines();

private:
    void StartNewComponents();
    void ResumeDue(bool endOfFrame);

    ActiveList<Component> m_Starting, m_Fixed, m_Updating, m_Late;
    std::vector<std::unique_ptr<Task>> m_Tasks;
};

} // namespace Engine
