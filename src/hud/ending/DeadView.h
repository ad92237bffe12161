/// The panel of a fallen hero, with the battle's one offer of a rebirth.
#pragma once

#include "core/Common.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Quoril {

class DeadView : public Engine::Component {
public:
    static void Describe(Engine::Type<DeadView>& type);

    /// The player has earned the rebirth.
    void OnRewardShowed(int id);
    void RecvRebirth();

    void OnEnable() override;

private:
    Ref<Engine::Button> _rebirthButton;
};

} // namespace Quoril
