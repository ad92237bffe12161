/// The names over the heroes. Each label group holds a "NameLbl" and may hold a "LvLbl".
#pragma once

#include "core/Common.h"

namespace Quoril {

class BaseHero;

class PlayerNameUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerNameUI>& type);

    /// Whenever a hero joins or leaves the battle.
    void RefreshPlayerNames();

    void OnLateUpdate(float delta) override;

private:
    std::vector<Ref<Node>> m_PlayerNames;
    /// One for each group that is shown.
    std::vector<Ref<BaseHero>> m_Heros;
};

} // namespace Quoril
