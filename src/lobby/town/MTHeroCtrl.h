/// Walks the town's avatar by the on-screen stick.
#pragma once

#include "actors/controllers/BaseCtrl.h"

namespace Quoril {

class MTHero;

class MTHeroCtrl : public BaseCtrl {
public:
    void Init(int id, std::string_view targetName) override;
    void UpdateCtrl(float delta) override;

    /// The stick is tilted far enough to walk.
    bool IsAvailJoyDir() const;
    /// On the ground plane; its length is the tilt.
    Vec3 GetJoyDir() const { return m_JoyDir; }

private:
    void Idle_MT_Updata();
    void Move_MT_Update();
    void SendMove() const;

    Vec3 m_JoyDir{0};
    Ref<MTHero> m_Hero;
};

} // namespace Quoril
