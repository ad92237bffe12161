/// What the layer needs of an attribution network.
#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <vector>

namespace Plenvo {

class AdMediation;

class AttributionService : public Engine::Component {
public:
    using DeepLink = std::map<std::string, std::string, std::less<>>;

    virtual void Open(std::string_view apiKey, std::string_view customerUserId) = 0;
    /// While the player is opted out, nothing is reported.
    virtual void SetOptedIn(bool optedIn) = 0;
    virtual void Connect() = 0;
    /// Asks which campaign brought the player.
    virtual void RequestDeferredDeepLink(std::function<void(const DeepLink&)> answer) = 0;
    virtual void SubscribeToRevenue(AdMediation& mediation) = 0;
    virtual void SendEvent(std::string_view name) = 0;
    /// The measurement networks that it reports to, by their labels in the consent dialog's list of partners.
    virtual std::vector<std::string> Partners() const = 0;
};

/// Writes to the log what a network would be told. It knows of no campaign.
class LocalAttribution : public AttributionService {
public:
    void Open(std::string_view, std::string_view) override {}
    void SetOptedIn(bool optedIn) override { m_OptedIn = optedIn; }
    void Connect() override { Report("connected"); }
    void RequestDeferredDeepLink(std::function<void(const DeepLink&)> answer) override { answer({}); }
    void SubscribeToRevenue(AdMediation& mediation) override;
    void SendEvent(std::string_view name) override;
    /// It tells no one.
    std::vector<std::string> Partners() const override { return {}; }

private:
    void Report(std::string_view what) const;

    bool m_OptedIn = true;
};

} // namespace Plenvo
