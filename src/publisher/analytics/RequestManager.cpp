/*
 * Builds the addresses of the publisher's service and holds its GET and POST requests until they
 * are answered. SendGet and SendPost both go through Send, which puts the request into m_Pending.
 * OnUpdate looks there every frame, drops the finished requests that have no callback, and hands
 * one other finished answer to its callback. OnDestroy waits a short while for what is left. The
 * static getters supply the values that GetUrl writes into its query.
 */
#include "publisher/analytics/RequestManager.h"

#include "engine/scene/Type.h"
#include "engine/storage/Settings.h"
#include "publisher/PvManager.h"
#include "publisher/consent/ABTestingManager.h"
#include "publisher/platform/AdvertisingIdSource.h"
#include "publisher/platform/Device.h"
#include "publisher/store/PvDataManager.h"

#include <algorithm>

namespace Plenvo {

using Engine::PercentEncode;
using Engine::Settings;

namespace {

constexpr int ServiceVersion = 6;
constexpr std::chrono::milliseconds LongestWaitAtExit{1000};

void Trace(std::string_view message) {
    if (PvManager::instance->pvConfig.Logs(PvLogCategories::GURequests))
        Engine::Log::Message("[GameUtils - Request]{}", message);
}

} // namespace

void RequestManager::Describe(Engine::Type<RequestManager>& type) {
    type.Field("advertisingIdSource", &RequestManager::m_AdvertisingIdSource);
}

void RequestManager::OnCreate() {
    BaseManager::OnCreate();
    PvMANAGER->requestManager = this;
}

// The callback holds the data manager and not this object. An empty id leaves the stored one as it
// is.
void RequestManager::OnStart() {
    m_AdvertisingIdSource->Request([data = PvMANAGER->dataManager](const std::string& id) {
        if (data && !id.empty())
            data->SetAdvertisingId(id);
    });
}

std::string RequestManager::GetDeviceKey() { return Device::UniqueId(PvMANAGER->app.identifier); }
std::string RequestManager::GetGameKey() { return PvMANAGER->pvConfig.gamePvId; }
std::string RequestManager::GetGameVersion() { return PvMANAGER->app.version; }
std::string RequestManager::GetGameAbTesting() { return PvMANAGER->abTestingManager->GetPlayerSample(); }

// Consent is looked up on every call, so a changed answer counts from the next address on.
std::string RequestManager::GetAdvertisingId() {
    const PvDataManager& data = *PvMANAGER->dataManager;
    return data.GetGdprAds() ? data.GetAdvertisingId() : "";
}

// The version follows the base without a separator: a base that ends in "/v" and the path
// "session" give an address that ends in "/v6/session".
std::string RequestManager::GetUrlEmptyStatic(std::string_view path, bool prod) {
    const bool development = !prod && Settings::Get<bool>("publisher.useDevelopmentUrl");
    const auto base = Settings::Get<std::string>(development ? "publisher.developmentUrl" : "publisher.serviceUrl");
    return base.empty() ? "" : fmt::format("{}{}/{}", base, ServiceVersion, path);
}

// `gets` is appended without a separator, so it has to start with its own "&".
std::string RequestManager::GetUrl(std::string_view path, std::string_view gets) {
    const std::string address = GetUrlEmpty(path);
    if (address.empty())
        return {};
    return fmt::format("{}?&game_key={}&game_version={}&game_ab_testing={}&device_platform={}&device_key={}&device_"
                       "advertising_id={}{}",
                       address, PercentEncode(GetGameKey()), PercentEncode(GetGameVersion()),
                       PercentEncode(GetGameAbTesting()), static_cast<int>(GetPlatform()),
                       PercentEncode(GetDeviceKey()), PercentEncode(GetAdvertisingId()), gets);
}

void RequestManager::SendGet(const std::string& uri, OnComplete action) {
    Send({.url = uri}, std::move(action));
    Trace("[GET] " + uri);
}

void RequestManager::SendPost(const std::string& uri, const std::string& data, OnComplete action) {
    Send({.url = uri, .body = data, .headers = {"Content-Type: application/json"}}, std::move(action));
    Trace("[POST] " + uri + " = " + data);
}

// The braces are evaluated from left to right, so the url is copied before the options are moved
// from.
void RequestManager::Send(Engine::WebRequest::Options options, OnComplete action) {
    m_Pending.push_back({options.url, Engine::WebRequest(std::move(options)), std::move(action)});
}

void RequestManager::OnUpdate(float) {
    std::erase_if(m_Pending, [](const Pending& pending) { return !pending.action && pending.request.IsDone(); });
    // Of the finished requests, the one sent first is served; the others wait for later frames.
    const auto first = std::ranges::find_if(
        m_Pending, [](const Pending& pending) { return pending.action && pending.request.IsDone(); });
    if (first == m_Pending.end())
        return;
    // Taken out first, since the callback may send again.
    const Pending done = std::move(*first);
    m_Pending.erase(first);
    if (done.request.Error().empty())
        return done.action(done.request.Body());
    done.action(std::nullopt);
    Trace(fmt::format("[WebRequest][ERROR] {} {}", done.uri, done.request.Error()));
}

void RequestManager::OnDestroy() {
    using Clock = std::chrono::steady_clock;
    // One deadline serves all requests together: if the first takes 700 ms, the rest have 300 ms
    // left. Callbacks no longer run here.
    const Clock::time_point deadline = Clock::now() + LongestWaitAtExit;
    for (const Pending& pending : m_Pending)
        pending.request.WaitUntilDone(std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()));
    BaseManager::OnDestroy();
}

} // namespace Plenvo
