/*
 * Runs one touch loop per frame: the first finger's movement turns the model, its start plays a
 * voice, and while it stays down poses are drawn at random. The return to Idle comes before the
 * touches are looked at, so it happens even while the model does not answer them.
 */
#include "lobby/tavern/TouchRotateRole.h"

#include "actors/sound/SoundManager.h"
#include "core/GameGlobal.h"
#include "core/defines/SoundDefine.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"

namespace Quoril {

namespace {

constexpr std::pair<std::string_view, Sound::Id> Calls[] = {
    {"warrior", Sound::VoiceWarriorCombo1},
    {"archer", Sound::VoiceArcherCombo2},
    {"wizard", Sound::VoiceWizardCombo1},
};

/// The empty one leaves the hero as it is.
constexpr std::array<std::string_view, 3> Poses{"", "Attack01", "Attack04"};

// Lowers the hero's name because the keys in Calls are lower case; a hero without an entry stays
// silent.
void CallOut() {
    const std::string hero = Engine::Lowered(GameGlobal::HeroName);
    for (const auto& [name, voice] : Calls)
        if (name == hero)
            SoundManager::PlaySnd(voice);
}

} // namespace

void TouchRotateRole::Describe(Engine::Type<TouchRotateRole>& type) { type.Field("rs", &TouchRotateRole::rs); }

void TouchRotateRole::OnStart() { anim = GetNode().Get<Engine::ClipPlayer>(); }

void TouchRotateRole::OnUpdate(float) {
    if (!anim->IsPlaying())
        anim->CrossFade("Idle");
    const auto touches = Engine::Input::Touches();
    if (touches.empty() || !AnswersTouches())
        return;

    const Engine::Touch& touch = touches.front();
    if (touch.phase == Engine::Touch::Phase::Began)
        CallOut();
    // The minus sign turns a drag of 5 along x into -5 about the up axis.
    GetNode().SetLocalRotation(Engine::AngleAxis(-touch.delta.x, Engine::Axis::Up) * GetNode().LocalRotation());
    // The finger that lifts may have begun a swap, whose jump must not be cut short.
    if (!touch.IsOver())
        ShowOff();
}

bool TouchRotateRole::AnswersTouches() const {
    const Node* place = GetNode().Parent();
    return rs == RotateState::None || (place && place->Tag() == "Cube2");
}

// Runs on each frame of a touch until the finger lifts, so a pose that is already playing must not
// be started again.
void TouchRotateRole::ShowOff() {
    const std::string_view pose = Engine::Random::Pick(Poses);
    if (!pose.empty() && !anim->IsPlaying(pose))
        anim->CrossFade(pose);
}

} // namespace Quoril
