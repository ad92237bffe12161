/// Stages the boss fight: each boss's entrance, the slow motion when the last falls, the victory, and the stage's end.
/// A fight that does not end the stage has the entrances only.
#pragma once

#include "scenes/triggers/ClearCheckTrig.h"

namespace Quoril {

class BossClearCheckTrig : public ClearCheckTrig {
public:
    enum class eState { Sleep, BossSpawn, Check, TimeSlow, StageClear };

    static void Describe(Engine::Type<BossClearCheckTrig>& type);

    void Init() override;
    /// To be fired after the bosses have been spawned.
    void OnAction() override;

private:
    void BossSpawn_Enter();
    void BossSpawn_Update(float delta);
    void Check_Update();
    void TimeSlow_Enter();
    void TimeSlow_Update(float delta);
    void StageClear_Enter();
    void StageClear_Update(float delta);

    void StartFight();
    Engine::Routine ShowWinner();

    eState m_InitState = eState::Sleep;
    /// The camera's move during an entrance; may be empty.
    std::string m_BossCamAniName;
    /// Off where the stage goes on after these bosses: then their fall only ends the watch.
    bool m_EndsStage = true;

    std::vector<Ref<BaseMonster>> m_BossMons;
    /// The next to be introduced.
    std::size_t m_CurBossMonIdx = 0;
};

} // namespace Quoril
