/// Grows to announce a sum of gold, and shrinks away again.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class GoldRewardPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<GoldRewardPopup>& type);

    void Show(int count);

private:
    Ref<Engine::Text> _count;
    Vec3 _endSize{1};
    float _appearDuration = 0.4f;
    /// From the start of the growing to the start of the shrinking.
    float _showDuration = 2;
};

} // namespace Quoril
