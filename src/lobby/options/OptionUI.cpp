/*
 * Passes the input of the options window on: slider volumes go to SoundManager, and the buttons to
 * the publisher's services and PlayerHelper. It listens to the sliders only while enabled, and
 * reads the current volumes anew at each enabling.
 */
#include "lobby/options/OptionUI.h"

#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "engine/scene/Type.h"
#include "lobby/options/VolumeBarDisplayer.h"
#include "publisher/PvManager.h"
#include "publisher/SettingManager.h"
#include "publisher/ads/AdsManager.h"

namespace Quoril {

void OptionUI::Describe(Engine::Type<OptionUI>& type) {
    type.Field("_effectsSlider", &OptionUI::_effectsSlider);
    type.Field("_musicSlider", &OptionUI::_musicSlider);
    type.Method("ShowOtherGames", &OptionUI::ShowOtherGames);
    type.Method("ShowPublisherSettings", &OptionUI::ShowPublisherSettings);
    type.Method("ReturnToLobby", &OptionUI::ReturnToLobby);
}

void OptionUI::OnEnable() {
    _effectsSlider->VolumeChanged.Subscribe(this, &OptionUI::SetEffectsVolume);
    _musicSlider->VolumeChanged.Subscribe(this, &OptionUI::SetMusicVolume);
    // SetVolumeValue raises VolumeChanged itself. As the subscriptions are already made, the value
    // just read goes back to SoundManager: 0.5 becomes step 5 and returns as 0.5.
    _effectsSlider->SetVolumeValue(SoundManager::GetEffectsVolume());
    _musicSlider->SetVolumeValue(SoundManager::GetMusicVolume());
}

// Undoes the subscriptions of OnEnable, so the sliders no longer set volumes through a disabled
// window.
void OptionUI::OnDisable() {
    _effectsSlider->VolumeChanged.Unsubscribe(this);
    _musicSlider->VolumeChanged.Unsubscribe(this);
}

void OptionUI::SetMusicVolume(float value) { SoundManager::SetMusicVolume(value); }

void OptionUI::SetEffectsVolume(float value) { SoundManager::SetSoundsVolume(value); }

void OptionUI::ShowOtherGames() { Plenvo::AdsManager::OpenPrivacyPolicy(); }

void OptionUI::ShowPublisherSettings() { Plenvo::PvManager::instance->settingManager->Show(); }

void OptionUI::ReturnToLobby() { PlayerHelper::ForceGiveup(); }

} // namespace Quoril
