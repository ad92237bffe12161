/// The options window: the two volumes, the privacy policy, and giving up a battle.
#pragma once

#include "core/Common.h"

namespace Quoril {

class VolumeBarDisplayer;

class OptionUI : public Engine::Component {
public:
    static void Describe(Engine::Type<OptionUI>& type);

    /// From 0 to 1.
    void SetMusicVolume(float value);
    void SetEffectsVolume(float value);
    /// Opens the publisher's privacy policy in the browser.
    void ShowOtherGames();
    void ShowPublisherSettings();
    void ReturnToLobby();

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<VolumeBarDisplayer> _effectsSlider, _musicSlider;
};

} // namespace Quoril
