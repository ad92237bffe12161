/*
 * Builds the addresses of the cross-promotion requests and sends them through the shared request
 * manager. The advertisement held by the box at CROSSPROMO supplies the parameters, so that box
 * must exist before any address is built. RequestAd hands its parsed answer to the caller and does
 * not store it in the box.
 */
#include "publisher/ads/UtilsAds.h"

#include "engine/base/Failure.h"
#include "engine/content/Document.h"
#include "publisher/PvManager.h"
#include "publisher/ads/Ads.h"
#include "publisher/analytics/RequestManager.h"

namespace Plenvo::UtilsAds {

namespace {

RequestManager& Requests() { return *PvManager::instance->requestManager; }

std::optional<AdJson> ParseAnswer(std::string_view json) {
    try {
        const Engine::Document answer("the cross-promotion answer", json);
        const Engine::Reader data = answer.Root()["data"];
        const auto text = [&data](std::string_view key) {
            // A text without a value becomes an empty one, so it does not cost the whole answer.
            return data.Get<std::optional<std::string>>(key, {}).value_or("");
        };
        return AdJson{text("game_key"),
                      data.Get("game_id", 0),
                      data.Get("video_id", 0),
                      data.Get("device_id", 0),
                      text("link"),
                      text("video"),
                      text("name")};
    } catch (const Engine::Failure& failure) {
        Engine::Log::Message("[GameUtils] {}", failure.what());
        return std::nullopt;
    }
}

} // namespace

std::string GetUrl(std::string_view action) {
    std::string gets;
    // With no advertisement in the box the parameters are left out. The key is encoded because it
    // is free text: "a&b" would otherwise begin a new parameter.
    if (const std::optional<AdJson>& ad = BaseManager::CROSSPROMO->ad)
        gets = fmt::format("&ads_game_key={}&ads_game_id={}&ads_device_id={}&ads_video_id={}",
                           Engine::PercentEncode(ad->game_key), ad->game_id, ad->device_id, ad->video_id);
    return RequestManager::GetUrl(fmt::format("ads/{}", action), gets);
}

void RequestAd(std::function<void(const std::optional<AdJson>&)> action) {
    // Without a key `action` is not called at all, so a caller must not wait for it.
    if (RequestManager::GetGameKey().empty())
        return;
    Requests().SendGet(GetUrl("request"), [action = std::move(action)](const std::optional<std::string>& json) {
        action(json ? ParseAnswer(*json) : std::nullopt);
    });
}

void DisplayAd() { Requests().SendGet(GetUrl("display")); }
void ClickAd() { Requests().SendGet(GetUrl("click")); }

} // namespace Plenvo::UtilsAds
