/// Calls the friend hero into the battle, once a minute.
#pragma once

#include "core/Common.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Quoril {

class FriendSpawnBtn : public Engine::Component {
public:
    static void Describe(Engine::Type<FriendSpawnBtn>& type);

    void OnPressBtn();

    void OnUpdate(float delta) override;

private:
    /// The shade that shows the cool-down.
    Ref<Engine::Image> m_MainTexture;
    float m_CurCoolTime = 0;
};

} // namespace Quoril
