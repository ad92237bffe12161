/*
 * A press calls the friend hero and sets the full waiting time, which OnUpdate counts down and
 * shows as a fill that sinks from 1 to 0. A press during the wait is ignored silently.
 */
#include "hud/buttons/FriendSpawnBtn.h"

#include "actors/rules/PlayerHelper.h"
#include "core/defines/GeneralDefine.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "hud/buttons/ActionRules.h"

namespace Quoril {

void FriendSpawnBtn::Describe(Engine::Type<FriendSpawnBtn>& type) {
    type.Field("m_MainTexture", &FriendSpawnBtn::m_MainTexture);
    type.Method("OnPressBtn", &FriendSpawnBtn::OnPressBtn);
}

void FriendSpawnBtn::OnPressBtn() {
    if (m_CurCoolTime > 0 || !ActionRules::ListeningCtrl())
        return;
    PlayerHelper::SpawnFriendHero();
    m_CurCoolTime = GeneralDefine::m_FriendHeroSpawnTimeMax;
}

void FriendSpawnBtn::OnUpdate(float delta) {
    // Held at 0, so that a frame of 0.016 with 0.01 left does not give a negative fill.
    m_CurCoolTime = std::max(m_CurCoolTime - delta, 0.0f);
    m_MainTexture->SetFill(m_CurCoolTime / GeneralDefine::m_FriendHeroSpawnTimeMax);
}

} // namespace Quoril
