/// Plays one of the hero's effects at its place whenever it is fired.
#pragma once

#include "scenes/triggers/BaseTrigger.h"

namespace Quoril {

class ParticleTrig : public BaseTrigger {
public:
    static void Describe(Engine::Type<ParticleTrig>& type);

    void OnAction() override;

private:
    int particleId = 0;
};

} // namespace Quoril
