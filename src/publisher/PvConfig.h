/// How the publisher layer is set up for this game: the resource "PvConfigData", and the keys from the settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
template <class T>
class Type;
} // namespace Engine

namespace Plenvo {

enum class PvLogCategories { GUResourceLoad = 1, GURequests = 2, AdMediation = 4 };

struct PvConfig {
    /// The layer's version, as the publisher's service is told it.
    static constexpr std::string_view VERSION = "1.46.0";
    static constexpr std::string_view ResourcePath = "PvConfigData";

    static void Describe(Engine::Type<PvConfig>& type);
    static PvConfig Create(std::string_view path = ResourcePath);
    static void LogWarning(std::string_view msg);

    bool Logs(PvLogCategories category) const;

    /// The game's key at the publisher's service.
    std::string gamePvId;
    /// The social service starts only with an id.
    std::string SocialAppId;

    unsigned ABVersion = 1;
    std::string ABForcedSample;
    /// The samples besides "control".
    std::vector<std::string> ABSamples;
    bool ABDebugLog = true;

    bool UseBanners = true;
    bool TransparentBannerBackground = false;
    /// The least seconds between two interstitials.
    float InterstitialInterval = 20;
    /// A rewarded advertisement restarts that interval too.
    bool rewardedResetDelay = false;
    /// The unit id of each format; an empty one switches the format off.
    std::string AndroidInterstitial, AndroidRewarded, AndroidBanner;

    bool UseAttributionSdk = true;
    std::vector<PvLogCategories> activeLogs;
};

} // namespace Plenvo
