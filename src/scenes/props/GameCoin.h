/// A coin that pops out in some direction, settles, and flies to the player's hero.
#pragma once

#include "scenes/props/GameItem.h"

namespace Quoril {

class GameCoin : public GameItem {
public:
    struct eState {
        static constexpr int None = 0, Pop = 1, Idle = 2, Pulling = 3, Max = 4;
    };

    void Init(int uid) override;
    void Enable(Vec3 pos) override;

private:
    void Pop_Enter();
    void Pop_Update(float delta);
    void Idle_Enter() { SetTouchable(true); }
    void Idle_Update(float delta);
    void Pulling_Update();

    void SetTouchable(bool touchable) const;
};

} // namespace Quoril
