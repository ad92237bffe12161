/*
 * Binds an AI controller to its actor by name and switches it on and off, telling subclasses
 * through OnWake and OnSleep.
 */
#include "actors/controllers/BaseAICtrl.h"

#include "engine/scene/Type.h"

namespace Quoril {

void BaseAICtrl::Describe(Engine::Type<BaseAICtrl>& type) { type.Method("SetAwake", &BaseAICtrl::SetAwake); }

void BaseAICtrl::Init(int id, std::string_view targetName) {
    if (!Bind(id, targetName, "_AiCtrl"))
        Log::Error("Not Founed BaseActor");
}

void BaseAICtrl::SetAwake(bool flag) {
    // Set before the hooks run, so they already see the new state.
    m_bAwake = flag;
    if (flag)
        OnWake();
    else
        OnSleep();
}

} // namespace Quoril
