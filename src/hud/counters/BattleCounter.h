/// A view of the battle's books, which is written anew when it appears, when a monster dies and when a level is gained.
#pragma once

#include "core/Common.h"

namespace Quoril {

class BaseMonster;

class BattleCounter : public Engine::Component {
public:
    static void Describe(Engine::Type<BattleCounter>& type);

    virtual void Refresh() = 0;

    void OnCreate() override;
    void OnEnable() override { MarkStale(); }
    /// Late, so that the first frame already shows what the battle's start has set up.
    void OnLateUpdate(float delta) final;

private:
    void Watch(BaseMonster& monster);
    void MarkStale() { m_Stale = true; }

    bool m_Stale = true;
};

} // namespace Quoril
