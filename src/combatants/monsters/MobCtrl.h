/// The base of every monster's controller.
#pragma once

#include "actors/controllers/BaseCtrl.h"

namespace Quoril {

class BaseMonster;

class MobCtrl : public BaseCtrl {
public:
    void Init(int id, std::string_view targetName) override;

    /// The monster's death has played out.
    void OnDead();

protected:
    std::string_view MonsterName() const;

    Ref<BaseMonster> m_Monster;
};

} // namespace Quoril
