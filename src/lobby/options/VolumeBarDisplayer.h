/// A slider of ten steps for one volume, with its number and a speaker that is on or off.
#pragma once

#include "core/Common.h"

namespace Engine {
class Slider;
class Text;
} // namespace Engine

namespace Quoril {

class VolumeBarDisplayer : public Engine::Component {
public:
    static void Describe(Engine::Type<VolumeBarDisplayer>& type);

    /// With the volume, from 0 to 1.
    Engine::Event<float> VolumeChanged;

    void SetVolumeValue(float value);
    /// `val` is the step, from 0 to 10.
    void OnValueChanged(float val);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Engine::Slider> _bar;
    Ref<Engine::Text> _currentNum;
    Ref<Node> _iconOn, _iconOff;
    /// Of the number, in silence and otherwise.
    Color _defaultColor, _highlightColor;
};

} // namespace Quoril
