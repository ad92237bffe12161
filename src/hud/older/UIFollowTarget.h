/// Keeps an element of the older interface over an object of the world, for as long as a camera sees that object.
#pragma once

#include "core/Common.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace Quoril {

class UIFollowTarget : public Engine::Component {
public:
    static void Describe(Engine::Type<UIFollowTarget>& type);

    Node* GetTarget() const { return mTarget; }
    /// Before the start: without a target the component disables itself then.
    void SetTarget(Node* target) { mTarget = target; }
    /// The element stays on while the target is out of sight; it only stops following.
    bool IsVisible() const { return mIsVisible; }

    void OnStart() override;
    void OnLateUpdate(float delta) override;

private:
    void FollowOnScreen();

    Ref<Node> mTarget;
    Ref<Engine::Camera> gameCamera;
    /// A target beyond the screen's edges counts as out of sight too.
    bool disableIfInvisible = false;
    /// The element becomes a child of the target instead.
    bool mIs3D = false;
    bool mIsVisible = false;
};

} // namespace Quoril
