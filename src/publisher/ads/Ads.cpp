/*
 * Parks the promotion's button far to the left at creation; Play brings it back to its anchor,
 * reports the display and starts the video.
 */
#include "publisher/ads/Ads.h"

#include "engine/scene/Type.h"
#include "engine/ui/Rect.h"
#include "publisher/platform/VideoPlayer.h"

namespace Plenvo {

namespace {

constexpr Engine::Vec3 OutOfSight{-10000, 0, 0};

} // namespace

void Ads::Describe(Engine::Type<Ads>& type) {
    type.Field("videoPlayer", &Ads::videoPlayer);
    type.Field("button", &Ads::button);
    type.Method("Play", &Ads::Play);
}

void Ads::OnCreate() {
    BaseManager::OnCreate();
    CROSSPROMO = this;
    button->GetNode().SetLocalPosition(OutOfSight);
}

void Ads::Play() {
    button->SetAnchoredPosition({0, 0});
    // This reads `ad` through CROSSPROMO, so OnCreate must have run.
    UtilsAds::DisplayAd();
    videoPlayer->Play(ad ? ad->video : "");
}

} // namespace Plenvo
