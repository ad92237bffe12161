/// Keeps its child "MobHp" on the screen just under a monster's "DummyNode".
#pragma once

#include "core/Common.h"

namespace Quoril {

class MonHpUI : public Engine::Component {
public:
    static void Describe(Engine::Type<MonHpUI>& type);

    /// Before the start.
    void SetMonster(Node* monster) { m_mobTransform = monster; }

    void OnStart() override;
    void OnLateUpdate(float delta) override;

private:
    Ref<Node> m_mobTransform, m_DummyNode, m_mobHp;
};

} // namespace Quoril
