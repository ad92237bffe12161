/// The box that promotes another game of the publisher. It stays out of sight until it is played.
#pragma once

#include "publisher/BaseManager.h"
#include "publisher/ads/UtilsAds.h"

namespace Engine {
class Rect;
} // namespace Engine

namespace Plenvo {

class VideoPlayer;

class Ads : public BaseManager {
public:
    static void Describe(Engine::Type<Ads>& type);

    void Play();
    void OnCreate() override;

    std::optional<AdJson> ad;

private:
    Ref<VideoPlayer> videoPlayer;
    Ref<Engine::Rect> button;
};

} // namespace Plenvo
