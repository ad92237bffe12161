/*
 * Runs the settings panel: language, privacy and version. It reaches the other managers through
 * PvMANAGER, so the root must exist before this is created, and the A/B manager must have entered
 * itself there, since OnCreate reads the player's sample.
 */
#include "publisher/SettingManager.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/consent/ABTestingManager.h"
#include "publisher/i18n/I18nManager.h"

namespace Plenvo {

namespace {

constexpr double DoubleTapSeconds = 0.3;

} // namespace

void SettingManager::Describe(Engine::Type<SettingManager>& type) {
    type.Field("content", &SettingManager::content);
    type.Field("panelBts", &SettingManager::panelBts);
    type.Field("flag", &SettingManager::m_Flag);
    type.Field("tVersion", &SettingManager::tVersion);
    type.Method("Hide", &SettingManager::Hide);
    type.Method("OnLanguageTapped", &SettingManager::OnLanguageTapped);
    type.Method("OnPrivacyTapped", &SettingManager::OnPrivacyTapped);
    type.Method("OnVersionTapped", &SettingManager::OnVersionTapped);
}

void SettingManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->settingManager = this;
    const std::string& sample = PvMANAGER->abTestingManager->GetPlayerSample();
    // Version 1.2.0 with sample B shows as "v1.2.0  sdk1.46.0 (B)"; without a sample the brackets
    // are left out.
    tVersion->Format("v{}  sdk{}{}", PvMANAGER->app.version, PvConfig::VERSION,
                     sample.empty() ? "" : " (" + sample + ")");
}

void SettingManager::OnStart() {
    // With fewer than two languages there is nothing to switch to, so the panel stays hidden.
    panelBts->SetActive(PvMANAGER->i18nManager->i18NResourcesManager->i18ns.size() >= 2);
    m_Flag->SetSprite(PvMANAGER->i18nManager->GetCurrentStrite());
}

void SettingManager::OnLanguageTapped() {
    PvMANAGER->i18nManager->NextLanguages();
    m_Flag->SetSprite(PvMANAGER->i18nManager->GetCurrentStrite());
}

void SettingManager::OnPrivacyTapped() { PvMANAGER->adsManager->DisplayGDPR(); }

void SettingManager::OnVersionTapped() {
    const double now = Engine::Time::RealNow();
    // Each tap replaces the last, so a slow one starts a new pair: after taps at 10.0 and 10.5,
    // one at 10.7 opens the debugger. The very first tap has no predecessor and only records its
    // time.
    if (const std::optional<double> last = std::exchange(m_LastVersionTap, now); last && now - *last < DoubleTapSeconds)
        PvMANAGER->adsManager->Mediation().ShowDebugger();
}

} // namespace Plenvo
