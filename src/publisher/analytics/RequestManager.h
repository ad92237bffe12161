/// The layer's way to the publisher's service. While that has no address, nothing is sent.
#pragma once

#include "engine/net/WebRequest.h"
#include "publisher/BaseManager.h"
#include "publisher/analytics/AppData.h"

namespace Plenvo {

class AdvertisingIdSource;

class RequestManager : public BaseManager {
public:
    /// Gets the answer's text, or none after a failure.
    using OnComplete = std::function<void(const std::optional<std::string>& json)>;

    static void Describe(Engine::Type<RequestManager>& type);

    /// The address of a path of the service; `prod` ignores the development switch. Empty without a base address.
    static std::string GetUrlEmptyStatic(std::string_view path, bool prod);
    static std::string GetUrlEmpty(std::string_view path) { return GetUrlEmptyStatic(path, false); }
    /// The same with a query that identifies game and device. `gets` comes last, and is encoded already.
    static std::string GetUrl(std::string_view path, std::string_view gets);

    void SendGet(const std::string& uri, OnComplete action = {});
    void SendPost(const std::string& uri, const std::string& data, OnComplete action = {});

    static std::string GetDeviceKey();
    /// Empty if the player has refused personalised advertising.
    static std::string GetAdvertisingId();
    static std::string GetGameKey();
    static std::string GetGameVersion();
    static std::string GetGameAbTesting();
    /// The service knows two platforms, and counts this game under the second.
    static e_Platforms GetPlatform() { return e_Platforms::Android; }

    void OnCreate() override;
    void OnStart() override;
    /// Hands over at most one answer a frame.
    void OnUpdate(float delta) override;
    /// Gives what is still on its way a moment to arrive.
    void OnDestroy() override;

private:
    struct Pending {
        std::string uri;
        Engine::WebRequest request;
        OnComplete action;
    };

    void Send(Engine::WebRequest::Options options, OnComplete action);

    Ref<AdvertisingIdSource> m_AdvertisingIdSource;
    /// Those without a callback are here too, because dropping a request cancels it.
    std::vector<Pending> m_Pending;
};

} // namespace Plenvo
