/// Drives the spawner: after each pause it tops up the number of monsters on the field.
#pragma once

#include "combatants/monsters/MobCtrl.h"

namespace Quoril {

class Mon08_Warrior;

class MonCtrl08_Warrior : public MobCtrl {
public:
    void Init(int id, std::string_view targetName) override;

    /// Draws a kind and a head count, and has the spawner issue those that are missing.
    void OnMonSpawn() const;

private:
    void Idle_Update(float delta);
    void DoSpawn();

    Ref<Mon08_Warrior> m_Warrior008;
    float m_CurMonSpawnCoolTime = 0;
};

} // namespace Quoril
