/*
 * Turns the session and app records into the JSON text that analytics sends. Each record has its
 * own to_json, and the library calls them from the outside in: the app holds the session, which
 * holds the attribution, games, purchases and advertisements. The key strings are what the
 * receiver reads, so they must stay as they are even if a field is renamed.
 */
#include "publisher/analytics/AppData.h"

#include <nlohmann/json.hpp>

namespace Plenvo {

// Its numbers are floats, so that a price of 0.99 is written as 0.99.
using Json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

namespace {

template <class T>
Json OrNull(const std::optional<T>& value) {
    // A missing value is written as null and its key stays, so the set of keys does not depend on
    // what is known.
    return value ? Json(*value) : Json();
}

/// What the operating system or a server has supplied need not be valid UTF-8.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

} // namespace

// The library finds these by their name and by the namespace of the record.

static void to_json(Json& json, const GameData& game) {
    // The library reads a list made only of pairs that begin with a string as an object, not as an
    // array.
    json = {{"level", game.level}, {"score", game.score}, {"status", game.status}, {"playtime", game.playtime}};
}

static void to_json(Json& json, const InAppData& purchase) {
    json = {{"id", purchase.id}, {"price", purchase.price}, {"iso_country_code", purchase.iso_country_code}};
}

static void to_json(Json& json, const AdData& ad) {
    // The value arrives as null and becomes an object with the first key. The ordered map keeps
    // the order of insertion, so the order of these lines is the order in the text.
    json["revenue"] = ad.revenue;
    json["country_code"] = ad.country_code;
    json["network_name"] = ad.network_name;
    json["ad_unit_id"] = ad.ad_unit_id;
    json["network_placement"] = ad.network_placement;
    json["placement"] = ad.placement;
    json["creative_id"] = ad.creative_id;
}

static void to_json(Json& json, const AttributionData& origin) {
    json["is_init"] = origin.is_init;
    // Null here can also mean that the player does not allow advertising, since GetSession then
    // clears the id.
    json["advertising_id"] = OrNull(origin.advertising_id);
    json["ad_network"] = OrNull(origin.ad_network);
    json["campaign_id"] = OrNull(origin.campaign_id);
    json["campaign_name"] = OrNull(origin.campaign_name);
    json["site_id"] = OrNull(origin.site_id);
    json["referrer"] = OrNull(origin.referrer);
    json["deferred_deeplink_url"] = OrNull(origin.deferred_deeplink_url);
    json["clicked_sorvane_link"] = origin.clicked_sorvane_link;
    json["is_first_session"] = origin.is_first_session;
}

static void to_json(Json& json, const SessionData& session) {
    json["key"] = session.key;
    json["is_first"] = session.is_first;
    json["is_consent_flow_shown"] = session.is_consent_flow_shown;
    json["consent_flow_status"] = session.consent_flow_status;
    json["nb_start"] = session.nb_start;
    json["nb_win"] = session.nb_win;
    json["nb_lose"] = session.nb_lose;
    json["playtime"] = session.playtime;
    json["time_load"] = session.time_load;
    json["time_no_ads"] = session.time_no_ads;
    json["time_ads"] = session.time_ads;
    json["fps"] = session.fps;
    json["fps_no_ads"] = session.fps_no_ads;
    json["fps_ads"] = session.fps_ads;
    json["app_tracking_status"] = OrNull(session.app_tracking_status);
    json["push_notif_status"] = OrNull(session.push_notif_status);
    json["sorvane"] = session.sorvane;
    json["bundleID"] = session.bundleID;
    json["mmp"] = session.mmp;
    json["mediation"] = session.mediation;
    json["installerName"] = session.installerName;
    json["events"] = session.events;
    json["games"] = session.games;
    json["inApps"] = session.inApps;
    // A list without records is written as an empty array and not as null; otherwise each element
    // goes through the to_json of AdData.
    json["ads_interstitial"] = session.ads_interstitial;
    json["ads_rewarded"] = session.ads_rewarded;
    json["ads_banner"] = session.ads_banner;
}

static void to_json(Json& json, const AppData& app) {
    json["device_key"] = app.device_key;
    // Sent as a number, so renumbering the platforms would change the meaning of what is sent.
    json["device_platform"] = static_cast<int>(app.device_platform);
    json["device_advertising_id"] = app.device_advertising_id;
    json["device_model"] = app.device_model;
    json["device_os_version"] = app.device_os_version;
    json["device_memory_size"] = app.device_memory_size;
    json["device_processor_count"] = app.device_processor_count;
    json["device_processor_frequency"] = app.device_processor_frequency;
    json["device_processor_type"] = app.device_processor_type;
    json["game_key"] = app.game_key;
    json["game_version"] = app.game_version;
    json["game_ab_testing"] = app.game_ab_testing;
    json["sdk_version"] = app.sdk_version;
    // Null while no session is open, as between a pause and the resume.
    json["session"] = OrNull(app.session);
}

// The record turns into a Json on its way into Dump, which picks the matching to_json. The text is
// a single line, and invalid bytes are replaced, where the library would by default throw.
std::string ToJson(const SessionData& session) { return Dump(session); }
std::string ToJson(const AppData& app) { return Dump(app); }

} // namespace Plenvo
