/*
 * Pairs the publisher types with the text names they are registered under, in one function that
 * keeps no state of its own. Nothing is registered until RegisterPublisherTypes is called. The
 * compiler checks the type in each pair but not the text, so after a class is renamed the old
 * string still compiles and has to be changed by hand.
 */
#include "app/ComponentTypes.h"

#include "engine/scene/Type.h"
#include "publisher/PvManager.h"
#include "publisher/SettingManager.h"
#include "publisher/SocialSdkManager.h"
#include "publisher/ads/Ads.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/ads/RewardedOffer.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/analytics/RequestManager.h"
#include "publisher/attribution/MmpManager.h"
#include "publisher/consent/ABTestingManager.h"
#include "publisher/consent/GdprManager.h"
#include "publisher/i18n/I18nElement.h"
#include "publisher/i18n/I18nManager.h"
#include "publisher/platform/AdvertisingIdSource.h"
#include "publisher/platform/HouseAds.h"
#include "publisher/platform/SocialService.h"
#include "publisher/platform/VideoPlayer.h"
#include "publisher/store/PvDataManager.h"

namespace Quoril {

using Engine::Register;
using namespace Plenvo;

void RegisterPublisherTypes() {
    Register<PvManager>("PvManager");
    Register<PvDataManager>("PvDataManager");
    Register<SettingManager>("SettingManager");
    Register<SocialSdkManager>("SocialSdkManager");

    Register<AdsManager>("AdsManager");
    Register<RewardedOffer>("RewardedOffer");
    Register<Ads>("Ads");

    Register<AnalyticsManager>("AnalyticsManager");
    Register<RequestManager>("RequestManager");
    Register<MmpManager>("MmpManager");
    // No included header bears this name, so the type comes in through a header named after
    // something else; the same goes for I18nResourcesManager.
    Register<AttributionSdkManager>("AttributionSdkManager");

    Register<GdprManager>("GdprManager");
    Register<ABTestingManager>("ABTestingManager");

    Register<I18nResourcesManager>("I18nResourcesManager");
    Register<I18nManager>("I18nManager");
    Register<I18nElement>("I18nElement");

    Register<HouseAds>("HouseAds");
    // The headers AdvertisingIdSource.h, SocialService.h and VideoPlayer.h have no type of their
    // own name in this list.
    Register<LocalAttribution>("LocalAttribution");
    Register<LocalSocial>("LocalSocial");
    Register<LocalAdvertisingId>("LocalAdvertisingId");
    Register<PosterPlayer>("PosterPlayer");
}

} // namespace Quoril
