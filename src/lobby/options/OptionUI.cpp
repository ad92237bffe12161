#include "lobby/options/OptionUI.h"

#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Type.h"
#include "engine/storage/Settings.h"
#include "lobby/options/VolumeBarDisplayer.h"
#include "publisher/PvManager.h"
#include "publisher/SettingManager.h"

namespace Quoril {

namespace {

std::string PrivacyPolicyAddress() { return Engine::Settings::Get<std::string>("links.privacyPolicy"); }

} // namespace

void OptionUI::Describe(Engine::Type<OptionUI>& type) {
    type.Field("_effectsSlider", &OptionUI::_effectsSlider);
    type.Field("_musicSlider", &OptionUI::_musicSlider);
    type.Field("_privacyButton", &OptionUI::_privacyButton);
    type.Method("ShowOtherGames", &OptionUI::ShowOtherGames);
    type.Method("ShowPublisherSettings", &OptionUI::ShowPublisherSettings);
    type.Method("ReturnToLobby", &OptionUI::ReturnToLobby);
}

void OptionUI::OnEnable() {
    _effectsSlider->VolumeChanged.Subscribe(this, &OptionUI::SetEffectsVolume);
    _musicSlider->VolumeChanged.Subscribe(this, &OptionUI::SetMusicVolume);
    _effectsSlider->SetVolumeValue(SoundManager::GetEffectsVolume());
    _musicSlider->SetVolumeValue(SoundManager::GetMusicVolume());
    if (_privacyButton)
        _privacyButton->SetActive(!PrivacyPolicyAddress().empty());
}

void OptionUI::OnDisable() {
    _effectsSlider->VolumeChanged.Unsubscribe(this);
    _musicSlider->VolumeChanged.Unsubscribe(this);
}

void OptionUI::SetMusicVolume(float value) { SoundManager::SetMusicVolume(value); }

void OptionUI::SetEffectsVolume(float value) { SoundManager::SetSoundsVolume(value); }

void OptionUI::ShowOtherGames() { Engine::Application::OpenUrl(PrivacyPolicyAddress()); }

void OptionUI::ShowPublisherSettings() { Plenvo::PvManager::instance->settingManager->Show(); }

void OptionUI::ReturnToLobby() { PlayerHelper::ForceGiveup(); }

} // namespace Quoril
