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
    /// The monster as the class that this controller is made for. A table that pairs them wrongly is reported.
    template <class Kind>
    Kind* MonsterAs() const {
        auto* monster = dynamic_cast<Kind*>(GetOwner());
        if (!monster && GetOwner())
            Log::Error("The controller of monster {} is not made for its class", m_Id);
        return monster;
    }

    std::string_view MonsterName() const;

    Ref<BaseMonster> m_Monster;
};

} // namespace Quoril
