/// Keeps a model at the place of a piece of interface, at a depth of its own.
#pragma once

#include "core/Common.h"

namespace Engine {
class Rect;
} // namespace Engine

namespace Quoril {

class WorldToUIFollower : public Engine::Component {
public:
    static void Describe(Engine::Type<WorldToUIFollower>& type);

    void Init(Engine::Rect* target, float depth);

    void OnUpdate(float delta) override;

private:
    Ref<Engine::Rect> _target;
    float _depth = 0;
};

} // namespace Quoril
