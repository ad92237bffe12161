/// The root of the publisher layer. It lasts the whole run, knows every sub-manager, and takes the game's reports.
#pragma once

#include "publisher/AppInfo.h"
#include "publisher/BaseManager.h"
#include "publisher/PvConfig.h"

namespace Plenvo {

class ABTestingManager;
class AdsManager;
class AnalyticsManager;
class GdprManager;
class I18nManager;
class MmpManager;
class PvDataManager;
class RequestManager;
class SettingManager;
class SocialSdkManager;

class PvManager : public BaseManager {
public:
    static constexpr std::string_view VERSION = "0.1.0";
    static inline Ref<PvManager> instance;

    static void Describe(Engine::Type<PvManager>& type);

    /// Ignored while a game is open.
    void OnGameStarted(int level);
    /// Ignored unless a game is open.
    void OnGameFinished(bool levelComplete, float score);
    bool HasGameStarted() const { return m_HasGameStarted; }

    bool IsTestBuild() const { return app.isTestBuild; }
    bool IsFirstTimeAppLaunched() const { return GetPlayerLaunchCount() == 1; }
    int GetPlayerLaunchCount() const;

    void OnCreate() override;
    void OnStart() override;

    AppInfo app;
    PvConfig pvConfig;

    // Each sub-manager enters itself as it is created.
    Ref<ABTestingManager> abTestingManager;
    Ref<AdsManager> adsManager;
    Ref<AnalyticsManager> analyticsManager;
    Ref<PvDataManager> dataManager;
    Ref<GdprManager> gdprManager;
    Ref<I18nManager> i18nManager;
    Ref<MmpManager> mmpManager;
    Ref<RequestManager> requestManager;
    Ref<SettingManager> settingManager;
    Ref<SocialSdkManager> socialSdkManager;

private:
    bool m_HasGameStarted = false;
};

} // namespace Plenvo
