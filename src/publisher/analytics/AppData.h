/// The record of one session as the publisher's service receives it. The members bear the names of the document.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Plenvo {

enum class e_Platforms { None, Ios, Android };

struct GameData {
    int level = 0;
    float score = 0;
    /// "START", until it is "WIN" or "LOSE".
    std::string status = "START";
    /// In milliseconds.
    int playtime = 0;
};

struct InAppData {
    std::string id;
    float price = 0;
    std::string iso_country_code;
};

struct AdData {
    float revenue = 0;
    std::string country_code, network_name, ad_unit_id, network_placement, placement, creative_id;
};

/// The campaign that brought the player.
struct AttributionData {
    bool is_init = false;
    std::optional<std::string> advertising_id, ad_network, campaign_id, campaign_name, site_id, referrer,
        deferred_deeplink_url;
    bool clicked_sorvane_link = false;
    bool is_first_session = false;
};

struct SessionData {
    std::string key;
    bool is_first = false;
    bool is_consent_flow_shown = false;
    int consent_flow_status = 0;
    /// The games that are unfinished, won and lost.
    int nb_start = 0, nb_win = 0, nb_lose = 0;
    /// In milliseconds.
    int playtime = 0;
    /// In seconds. These and the frame rates cover the whole run.
    int time_load = 0, time_no_ads = 0, time_ads = 0;
    int fps = 0, fps_no_ads = 0, fps_ads = 0;
    std::optional<std::string> app_tracking_status, push_notif_status;
    AttributionData sorvane;
    std::string bundleID, mmp, mediation, installerName;
    std::map<std::string, int> events;
    std::vector<GameData> games;
    std::vector<InAppData> inApps;
    std::vector<AdData> ads_interstitial, ads_rewarded, ads_banner;
};

struct AppData {
    std::string device_key;
    e_Platforms device_platform = e_Platforms::None;
    std::string device_advertising_id, device_model, device_os_version;
    /// In megabytes.
    int device_memory_size = 0;
    int device_processor_count = 0;
    /// In megahertz.
    int device_processor_frequency = 0;
    std::string device_processor_type;
    std::string game_key, game_version, game_ab_testing, sdk_version;
    /// None between two sessions.
    std::optional<SessionData> session;
};

std::string ToJson(const SessionData& session);
std::string ToJson(const AppData& app);

} // namespace Plenvo
