/*
 * Keeps the lists of components and the tasks that get turns in a frame. A component first joins
 * the start list; the next pass marks it started and joins it again, now to the lists of the
 * passes that its type has. A routine runs to its first wait inside Start, and its task stays in
 * one vector until it is over and EndFrame removes it, or DropRoutines clears the vector.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/Task.h"
#include "engine/scene/Type.h"

namespace Engine {

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::Join(Component& component) {
    Scheduler& self = Self();
    if (component.m_Life != Component::Life::Started) {
        self.m_Starting.Add(component, component.m_StartPlace);
        return;
    }
    const TypeInfo::Passes passes = component.GetType().GetPasses();
    if (passes.fixedUpdate)
        self.m_Fixed.Add(component, component.m_FixedPlace);
    if (passes.update)
        self.m_Updating.Add(component, component.m_UpdatePlace);
    if (passes.lateUpdate)
        self.m_Late.Add(component, component.m_LatePlace);
}

void Scheduler::Leave(Component& component) {
    Scheduler& self = Self();
    self.m_Starting.Remove(component.m_StartPlace);
    self.m_Fixed.Remove(component.m_FixedPlace);
    self.m_Updating.Remove(component.m_UpdatePlace);
    self.m_Late.Remove(component.m_LatePlace);
}

RoutineHandle Scheduler::Start(Routine routine, const Object& owner, const unsigned& epoch) {
    // The reference is to the task on the heap, so it holds even if Resume starts another routine
    // and the vector grows.
    Task& task = *Self().m_Tasks.emplace_back(std::make_unique<Task>(std::move(routine), owner, epoch));
    task.Resume();
    return RoutineHandle(task);
}

void Scheduler::FixedUpdate() {
    StartNewComponents();
    m_Fixed.ForEach([](Component& component) { component.OnFixedUpdate(); });
}

void Scheduler::Update(float delta) {
    StartNewComponents();
    m_Updating.ForEach([delta](Component& component) { component.OnUpdate(delta); });
}

void Scheduler::LateUpdate(float delta) {
    StartNewComponents();
    m_Late.ForEach([delta](Component& component) { component.OnLateUpdate(delta); });
}

void Scheduler::ResumeRoutines() { ResumeDue(false); }

void Scheduler::EndFrame() {
    ResumeDue(true);
    std::erase_if(m_Tasks, [](const auto& task) { return !task->IsRunning(); });
}

void Scheduler::DropRoutines() { m_Tasks.clear(); }

void Scheduler::StartNewComponents() {
    // A start may bring further components to life.
    while (m_Starting.Size() > 0) {
        m_Starting.ForEach([this](Component& component) {
            // Join picks the lists by the Started mark, so that is set first. OnStart comes last,
            // so that a Leave during it also undoes this Join.
            m_Starting.Remove(component.m_StartPlace);
            component.m_Life = Component::Life::Started;
            Join(component);
            component.OnStart();
        });
    }
}

void Scheduler::ResumeDue(bool endOfFrame) {
    // The count is fixed beforehand: of 3 tasks, if the first starts another, that one gets index
    // 3 and waits for the next pass. An index, unlike an iterator, survives growth of the vector.
    for (std::size_t i = 0, count = m_Tasks.size(); i < count; ++i)
        m_Tasks[i]->ResumeIfDue(endOfFrame);
}

} // namespace Engine
