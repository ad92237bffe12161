/*
 * Translates between a volume and the slider's steps. A move of the slider and a call to
 * SetVolumeValue both end in OnValueChanged, which redraws the number and icons and announces the
 * volume.
 */
#include "lobby/options/VolumeBarDisplayer.h"

#include "engine/scene/Type.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"

namespace Quoril {

namespace {

constexpr float Steps = 10;

} // namespace

void VolumeBarDisplayer::Describe(Engine::Type<VolumeBarDisplayer>& type) {
    type.Field("_bar", &VolumeBarDisplayer::_bar);
    type.Field("_currentNum", &VolumeBarDisplayer::_currentNum);
    type.Field("_iconOn", &VolumeBarDisplayer::_iconOn);
    type.Field("_iconOff", &VolumeBarDisplayer::_iconOff);
    type.Field("_defaultColor", &VolumeBarDisplayer::_defaultColor);
    type.Field("_highlightColor", &VolumeBarDisplayer::_highlightColor);
}

void VolumeBarDisplayer::OnEnable() { _bar->Changed.Subscribe(this, &VolumeBarDisplayer::OnValueChanged); }

void VolumeBarDisplayer::OnDisable() { _bar->Changed.Unsubscribe(this); }

void VolumeBarDisplayer::SetVolumeValue(float value) {
    _bar->SetValue(value * Steps);
    // Called directly too, so the number and icons are right even while this is disabled and not
    // subscribed to the slider, or when the slider already stood at that step.
    OnValueChanged(value * Steps);
}

void VolumeBarDisplayer::OnValueChanged(float val) {
    const bool audible = val != 0;
    _currentNum->SetColor(audible ? _highlightColor : _defaultColor);
    _currentNum->SetNumber(static_cast<int>(val));
    _iconOn->SetActive(audible);
    _iconOff->SetActive(!audible);
    VolumeChanged.Raise(val / Steps);
}

} // namespace Quoril
