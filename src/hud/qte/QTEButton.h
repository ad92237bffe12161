/// One target of the quick-time event. It spins in, counts one tap, and vanishes soon whatever happens.
#pragma once

#include "core/Common.h"
#include "engine/ui/Pointer.h"

namespace Quoril {

class QTEButton : public Engine::Component, public Engine::PressHandler {
public:
    static void Describe(Engine::Type<QTEButton>& type);

    void OnClick();
    /// The wave is lost: the target shakes and fades.
    void Dismiss();

    void OnCreate() override;
    void OnPointerClick(const Engine::PointerEvent&) override { OnClick(); }

private:
    /// False when it has been tapped or dismissed before.
    bool Retire(Vec3 scale, float scaleTime, float fadeTime);

    /// Game seconds, as are all the times.
    float RotationalSpeed = 0.1f;
    Vec3 InitUp{1};
    float InitUpSpeed = 0.1f;
    /// After a tap.
    Vec3 FinalUp{1};
    float FinalUpSpeed = 0.1f;
    float TransparentTime = 0.1f;
    /// After a miss.
    float ShakeRange = 0;
    float ShakeSpeed = 0.3f;
    Vec3 Final{1};
    float FinalSpeed = 0.3f;
    float TransTime = 0.3f;
};

} // namespace Quoril
