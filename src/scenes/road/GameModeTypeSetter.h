/// Fixes the game mode of its scene before anything there starts.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Quoril {

class GameModeTypeSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<GameModeTypeSetter>& type);

    void OnCreate() override;

private:
    GameModeType _wantedType = GameModeType::MIN;
};

} // namespace Quoril
