/// Keeps a window that opens over others from hiding part of a title beneath it, which would leave a strip of one
/// ribbon showing beside its own: the window stands at the first of its places where each title ribbon shown under
/// it lies either wholly clear of it or wholly behind it.
#pragma once

#include "core/Common.h"

namespace Quoril {

class ClearOfTitles : public Engine::Component {
public:
    static void Describe(Engine::Type<ClearOfTitles>& type);

    void OnEnable() override { Settle(); }
    void OnLateUpdate(float) override { Settle(); }

private:
    void Settle();

    /// Its own title; the others are known by their picture being the same.
    Ref<Node> _ribbon;
    /// Anchored positions, in the order of preference.
    std::vector<Vec2> _places;
};

} // namespace Quoril
