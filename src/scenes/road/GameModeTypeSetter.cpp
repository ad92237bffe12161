/*
 * Copies _wantedType into the shared PlayerDataManager::m_GameModeT once, in OnCreate; if the
 * scene sets nothing, GameModeType::MIN is written.
 */
#include "scenes/road/GameModeTypeSetter.h"

#include "core/profile/PlayerDataManager.h"
#include "engine/scene/Type.h"

namespace Quoril {

void GameModeTypeSetter::Describe(Engine::Type<GameModeTypeSetter>& type) {
    type.Field("_wantedType", &GameModeTypeSetter::_wantedType);
}

void GameModeTypeSetter::OnCreate() { PlayerDataManager::m_GameModeT = _wantedType; }

} // namespace Quoril
