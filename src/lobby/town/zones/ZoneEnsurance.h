/// Makes sure that the player means to enter a zone before its action runs.
#pragma once

#include "core/Common.h"

namespace Quoril {

class Zone;

class ZoneEnsurance : public Engine::Component {
public:
    static void Describe(Engine::Type<ZoneEnsurance>& type);

    Engine::Event<> Ensured;

    /// Withdraws the question.
    virtual void HideAll() = 0;
    virtual void GetUserEnsurance(std::function<void()> callback) = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Zone> _connectedZone;
};

} // namespace Quoril
