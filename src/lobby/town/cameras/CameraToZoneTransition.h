/// Flies the town's camera to a place in front of a building, and lingers there for a moment.
#pragma once

#include "core/Common.h"

namespace Quoril {

class CameraToZoneTransition : public Engine::Component {
public:
    using Callback = std::function<void()>;

    static void Describe(Engine::Type<CameraToZoneTransition>& type);

    /// False, and nothing happens, while the camera is flying already.
    bool StartMovingCamera(const Node& place, Callback endCallback);
    /// Only lingers.
    void SelectLevel(Callback endCallback) { Run(Linger(std::move(endCallback))); }

private:
    Engine::Routine Linger(Callback endCallback);

    Ref<Node> _mainCamera;
    float _duration = 1;
    float _afterMovedDelay = 0.5f;
};

} // namespace Quoril
