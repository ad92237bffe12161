/// Fires its list once, when a hero or all heroes have walked into its box.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Engine {
class BoxCollider;
} // namespace Engine

namespace Quoril {

class HeroEnterTrig : public BaseTrigger {
public:
    enum class eState { Sleep, Check, ProcAction };
    enum class eCheckType { One, All };

    static void Describe(Engine::Type<HeroEnterTrig>& type);

    void Init() override;
    /// Starts watching.
    void OnAction() override;
    void OnRefresh() override;

    std::span<const Ref<Node>> GetActionTriggers() const { return m_ActionTriggers; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

private:
    void Check_Update();
    void ProcAction_Update(float delta);
    bool IsWatched(const Node& other) const;

    eState m_initState = eState::Check;
    eCheckType m_CheckT = eCheckType::One;
    float m_ActionDelay = 0;
    std::vector<Ref<Node>> m_ActionTriggers;

    Ref<Engine::BoxCollider> m_BoxCol;
    std::vector<Ref<Node>> m_EnterHeros;
};

} // namespace Quoril
