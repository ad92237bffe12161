/*
 * Spins one tap target in and takes it out again in one of two ways, a tap or a dismissal. Both go
 * through Retire, so whichever comes first wins and the other does nothing. A tap that counts goes
 * into the static QTEUI::qteclick, which QTEUI::Waves compares with the size of the wave.
 */
#include "hud/qte/QTEButton.h"

#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "hud/qte/QTEUI.h"

namespace Quoril {
namespace {

constexpr float LifeTime = 2;
constexpr float TimeAfterTap = 0.1f;

} // namespace

using Engine::Tweens;

void QTEButton::Describe(Engine::Type<QTEButton>& type) {
    type.Field("RotationalSpeed", &QTEButton::RotationalSpeed);
    type.Field("InitUp", &QTEButton::InitUp);
    type.Field("InitUpSpeed", &QTEButton::InitUpSpeed);
    type.Field("FinalUp", &QTEButton::FinalUp);
    type.Field("FinalUpSpeed", &QTEButton::FinalUpSpeed);
    type.Field("TransparentTime", &QTEButton::TransparentTime);
    type.Field("ShakeRange", &QTEButton::ShakeRange);
    type.Field("ShakeSpeed", &QTEButton::ShakeSpeed);
    type.Field("Final", &QTEButton::Final);
    type.Field("FinalSpeed", &QTEButton::FinalSpeed);
    type.Field("TransTime", &QTEButton::TransTime);
}

void QTEButton::OnCreate() {
    Node& node = GetNode();
    // Half a turn away first, so that the tween to zero has a rotation to show.
    node.SetLocalRotation(Engine::AngleAxis(180, Engine::Axis::Forward));
    Tweens::RotateLocal(node, Vec3(0), RotationalSpeed);
    Tweens::Scale(node, InitUp, InitUpSpeed);
    // An upper limit that holds even if the target is neither tapped nor dismissed.
    node.DestroyLater(LifeTime);
}

void QTEButton::OnClick() {
    if (!Retire(FinalUp, FinalUpSpeed, TransparentTime))
        return;
    ++QTEUI::qteclick;
    GetNode().DestroyLater(TimeAfterTap);
}

void QTEButton::Dismiss() {
    if (!Retire(Final, FinalSpeed, TransTime))
        return;
    Tweens::Shake(GetNode(), ShakeSpeed, ShakeRange);
    GetNode().DestroyLater(TransTime);
}

// The group's touchable flag doubles as the mark of a retired target, so a second tap during the
// fade is not counted.
bool QTEButton::Retire(Vec3 scale, float scaleTime, float fadeTime) {
    Engine::Group& group = Engine::Group::Of(GetNode());
    if (!group.IsTouchable())
        return false;
    group.SetTouchable(false);
    Tweens::Scale(GetNode(), scale, scaleTime);
    Tweens::Fade(GetNode(), 0, fadeTime);
    return true;
}

} // namespace Quoril
