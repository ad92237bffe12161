/// Counts the hits that the player's hero lands in a row, and fades while it waits for the next.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class GameComboView : public Engine::Component {
public:
    static void Describe(Engine::Type<GameComboView>& type);

    void OnEnemyHit();

    void OnCreate() override { SetAlpha(0); }
    void OnUpdate(float delta) override;

    /// The number has gone up.
    Engine::Event<> Counted;

private:
    void SetAlpha(float alpha);

    Ref<Engine::Text> _comboCount;
    Ref<Engine::Text> _comboTitle;
    float _comboTimer = 0;
    int _currentHitCount = 0;
};

} // namespace Quoril
