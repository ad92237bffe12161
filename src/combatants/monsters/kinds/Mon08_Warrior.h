/// A monster that stays where it was placed and summons others around that spot.
#pragma once

#include "actors/characters/BaseMonster.h"

namespace Quoril {

class MonSpawnSkill;

class Mon08_Warrior : public BaseMonster {
public:
    struct eState : BaseMonster::eState {
        static constexpr int MonSpawnStart = 17;
    };

    static void Describe(Engine::Type<Mon08_Warrior>& type);

    void OnLoaded() override;
    void Init(int uid) override;
    void Enable(Vec3 pos) override;

    Vec3 GetBasePos() const { return m_BasePos; }
    const MonSpawnSkill& GetMonSpawnSkill() const { return *m_MonSpawnSkill; }

private:
    void OnMsg_MonSpawnStart(const MonSpawnStart_MsgData& data);
    void MonSpawnStart_Enter();
    void MonSpawnStart_Update(float delta);

    Ref<MonSpawnSkill> m_MonSpawnSkill;
    Vec3 m_BasePos{0};
};

} // namespace Quoril
