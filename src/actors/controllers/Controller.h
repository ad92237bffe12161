/// What BaseCtrl and BaseAICtrl share: being bound by name to one actor, and running the handler for that actor's
/// state in each frame while awake.
#pragma once

#include "actors/objects/HandlerTable.h"

namespace Quoril {

class BaseActor;

class Controller : public Engine::Component {
public:
    using StateFunc = Handler<float>;

    /// At each issue. An override calls its base and then registers its handlers. The controller is left asleep.
    virtual void Init(int id, std::string_view targetName) = 0;
    virtual void UpdateCtrl(float delta);

    bool IsAwake() const { return m_bAwake; }
    int GetId() const { return m_Id; }
    const std::string& GetName() const { return m_Name; }
    BaseActor* GetOwner() const { return m_OwnerScript; }

    void OnUpdate(float delta) final;

protected:
    /// Names the controller after its actor and forgets the last one's handlers. False when there is no such actor.
    bool Bind(int id, std::string_view targetName, std::string_view suffix);

    bool m_bAwake = false;
    int m_Id = 0;
    std::string m_Name;
    Ref<Node> m_OwnerObj;
    Ref<BaseActor> m_OwnerScript;
    /// The actor's state at the start of the last update.
    int m_OwnerState = 0;
    /// The handlers' own; it has nothing to do with the actor's.
    float m_StateTimer = 0;
    HandlerTable<int, StateFunc> m_StateFuncs;
};

} // namespace Quoril
