/// Keeps a piece of interface over an object of the world.
#pragma once

#include "core/Common.h"

namespace Engine {
class Camera;
class Canvas;
class Rect;
class Text;
} // namespace Engine

namespace Quoril {

class UITargetFollower : public Engine::Component {
public:
    static void Describe(Engine::Type<UITargetFollower>& type);

    void Init(Engine::Canvas* canvas, Engine::Camera* camera);
    void SetTarget(Node* target);
    /// The element stays where it is.
    void ClearTarget() { _target = nullptr; }

    /// Late, so that the element does not trail the camera by a frame.
    void OnLateUpdate(float delta) override;

private:
    void Follow();
    Vec3 KeptBelowTop(Vec3 place) const;
    Vec3 KeptWithinSides(Vec3 place);
    Vec3 KeptClear(Vec3 place) const;

    Ref<Engine::Camera> _worldCamera;
    Ref<Engine::Canvas> _canvas;
    Ref<Node> _target;
    /// Hidden while the target is behind the camera.
    Ref<Engine::Text> _connectedText;
    /// How far below the screen's top the element's top edge stays, in reference units, so that it never slides under
    /// the bars there. None lets it go wherever its target goes.
    std::optional<float> _topMargin;
    /// How far from the screen's sides the element stays, in reference units. Once its target has left the screen, it
    /// fades out.
    std::optional<float> _sideMargin;
    /// The controls that the element moves aside for, by the shortest way that keeps it on the screen. Given any, it
    /// also keeps out of the band that the screen's bottom may keep free for a banner.
    std::vector<Ref<Engine::Rect>> _keepClearOf;
};

} // namespace Quoril
