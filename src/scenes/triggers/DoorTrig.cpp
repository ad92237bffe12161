/*
 * Keeps a gate's animation, collider and sound in step with its state. OnAction flips the state,
 * and the enter handlers do the work through Move. Neither state needs an update handler.
 */
#include "scenes/triggers/DoorTrig.h"

#include "actors/sound/SoundManager.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Type.h"
#include "scenes/StageManager.h"

namespace Quoril {

void DoorTrig::Describe(Engine::Type<DoorTrig>& type) { type.Field("m_InitState", &DoorTrig::m_InitState); }

void DoorTrig::Init() {
    BaseTrigger::Init();
    RegistState(eState::Close, &DoorTrig::Close_Enter);
    RegistState(eState::Open, &DoorTrig::Open_Enter);
    // Entering the first state runs its handler too, so a zone's start sets the collider and also
    // plays the clip and the sound.
    ChangeState(m_InitState);
}

void DoorTrig::OnAction() {
    if (IsInState(eState::Close))
        ChangeState(eState::Open);
    else if (IsInState(eState::Open))
        ChangeState(eState::Close);
}

void DoorTrig::Close_Enter() {
    Move("Ani_DOBJ_Gate_Able", true);
    SoundManager::PlaySnd(StageManager::GetDoorSndId());
}

void DoorTrig::Open_Enter() {
    Move("Ani_DOBJ_Gate_Disable", false);
    SoundManager::PlaySnd(StageManager::GetDoorSndId(), GetNode());
}

void DoorTrig::Move(std::string_view clip, bool blocking) {
    if (auto* animation = GetNode().GetBelow<Engine::ClipPlayer>())
        animation->Play(clip);
    // The clip player and the collider are looked up separately; a gate that lacks one still gets
    // the other.
    if (auto* boxcol = GetNode().GetBelow<Engine::BoxCollider>())
        boxcol->SetEnabled(blocking);
}

} // namespace Quoril
