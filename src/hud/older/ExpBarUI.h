/// The older experience bar. The tutorial has none.
#pragma once

#include "core/Common.h"

namespace Engine {
class Slider;
} // namespace Engine

namespace Quoril {

class ExpBarUI : public Engine::Component {
public:
    static void Describe(Engine::Type<ExpBarUI>& type);

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    Ref<Engine::Slider> m_SliderHP;
};

} // namespace Quoril
