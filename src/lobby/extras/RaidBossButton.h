/// Opens and closes the raid boss's window.
#pragma once

#include "core/Common.h"

namespace Quoril {

class RaidBossButton : public Engine::Component {
public:
    static void Describe(Engine::Type<RaidBossButton>& type);

    void OpenWindow() { _raidBossPopup->SetActive(true); }
    void CloseWindow() { _raidBossPopup->SetActive(false); }

private:
    Ref<Node> _raidBossPopup;
};

} // namespace Quoril
