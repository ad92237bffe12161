/*
 * Fills the publisher configuration from two sources. Describe binds the names in the resource to
 * the members, and Create reads the document through that binding, then adds the two keys from the
 * settings.
 */
#include "publisher/PvConfig.h"

#include "engine/scene/Type.h"
#include "engine/storage/Settings.h"

#include <algorithm>

namespace Plenvo {

void PvConfig::Describe(Engine::Type<PvConfig>& type) {
    type.Field("ABVersion", &PvConfig::ABVersion);
    type.Field("ABForcedSample", &PvConfig::ABForcedSample);
    type.Field("ABSamples", &PvConfig::ABSamples);
    type.Field("ABDebugLog", &PvConfig::ABDebugLog);
    type.Field("UseBanners", &PvConfig::UseBanners);
    type.Field("TransparentBannerBackground", &PvConfig::TransparentBannerBackground);
    type.Field("InterstitialInterval", &PvConfig::InterstitialInterval);
    type.Field("rewardedResetDelay", &PvConfig::rewardedResetDelay);
    type.Field("AndroidInterstitial", &PvConfig::AndroidInterstitial);
    type.Field("AndroidRewarded", &PvConfig::AndroidRewarded);
    type.Field("AndroidBanner", &PvConfig::AndroidBanner);
    type.Field("UseAttributionSdk", &PvConfig::UseAttributionSdk);
    type.Field("activeLogs", &PvConfig::activeLogs);
}

PvConfig PvConfig::Create(std::string_view path) {
    auto config = Engine::Resources::Require<Engine::Document>(path)->Root().As<PvConfig>();
    // Neither key is bound in Describe, so both come from the settings alone.
    config.gamePvId = Engine::Settings::Get<std::string>("publisher.gameKey");
    config.SocialAppId = Engine::Settings::Get<std::string>("publisher.socialAppId");
    return config;
}

void PvConfig::LogWarning(std::string_view msg) { Engine::Log::Warning("[GameUtils][CONFIG]{}", msg); }

// Categories are compared as whole values, not as bits: a listed 3 would match neither 1 nor 2. An
// empty list switches all of them off.
bool PvConfig::Logs(PvLogCategories category) const { return std::ranges::count(activeLogs, category) > 0; }

} // namespace Plenvo
