/// The older rush button, whose sprite is filled by the share of the cool-down that is left.
#pragma once

#include "hud/buttons/PressableActionButton.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quoril::Older {

class RushButton : public PressableActionButton {
public:
    static void Describe(Engine::Type<RushButton>& type);

    /// Never: its key, like a tap, is answered with the reason.
    bool IsReloading() const override { return false; }
    void CallPressed() override;
    void OnReadyRushBtn();

private:
    void UpdateAdditionLogic(float delta) override;

    Ref<Engine::Image> m_Sprite;
    Ref<Node> m_EffCoolTimeEnd;
};

} // namespace Quoril::Older
