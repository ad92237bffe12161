/*
 * Toggles between a time scale of 0 and the one before the pause, with the panel's visibility as
 * the only paused flag.
 */
#include "hud/ending/Pauser.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"

namespace Quoril {

using Engine::Time;

void Pauser::Describe(Engine::Type<Pauser>& type) {
    type.Field("_pausePanel", &Pauser::_pausePanel);
    type.Method("PressPause", &Pauser::PressPause);
}

void Pauser::PressPause() {
    const bool pausing = !_pausePanel->IsActive();
    // A scale of 0.3 is kept for later; one already at 0 is replaced by 1.
    if (pausing)
        m_ResumeScale = Time::Scale() > 0 ? Time::Scale() : 1;
    _pausePanel->SetActive(pausing);
    Time::SetScale(pausing ? 0 : m_ResumeScale);
}

} // namespace Quoril
