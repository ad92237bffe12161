/// The layer's settings panel: its language, the way to the player's consent, and the versions.
#pragma once

#include "publisher/BaseManager.h"

#include <optional>

namespace Plenvo {

class SettingManager : public BaseManager {
public:
    static void Describe(Engine::Type<SettingManager>& type);

    void Show() { content->SetActive(true); }
    void Hide() { content->SetActive(false); }

    void OnCreate() override;
    void OnStart() override;

private:
    void OnLanguageTapped();
    void OnPrivacyTapped();
    /// A double tap opens the advertising's debugger.
    void OnVersionTapped();

    Ref<Node> content;
    /// The row of the language button, which is there only with two languages or more.
    Ref<Node> panelBts;
    Ref<Engine::Image> m_Flag;
    Ref<Engine::Text> tVersion;
    std::optional<double> m_LastVersionTap;
};

} // namespace Plenvo
