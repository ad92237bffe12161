/// The cross-promotion box's requests to the publisher's service.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Plenvo {

/// A promoted game, as the service describes it.
struct AdJson {
    std::string game_key;
    int game_id = 0;
    int video_id = 0;
    int device_id = 0;
    std::string link, video, name;
};

namespace UtilsAds {

/// The address of an action on the game that the box holds.
std::string GetUrl(std::string_view action);
/// Asks for a game to promote, unless this one has no key. A failure, or an answer that makes no sense, gives none.
void RequestAd(std::function<void(const std::optional<AdJson>&)> action);
void DisplayAd();
void ClickAd();

} // namespace UtilsAds

} // namespace Plenvo
