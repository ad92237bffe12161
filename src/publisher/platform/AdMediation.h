/// What the layer needs of an advertising network. Every event is raised on the main thread.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace Plenvo {

enum class AdFormat { Banner, Interstitial, Rewarded };
inline constexpr std::array AdFormats{AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded};

/// One showing of an advertisement, and what it earned.
struct AdImpression {
    double revenue = 0;
    std::string networkName, unitId, networkPlacement, placement, creativeId;
};

class AdMediation : public Engine::Component {
public:
    struct Setup {
        std::string key;
        std::string userId;
        bool verbose = false;
    };

    struct Configuration {
        std::string countryCode;
        /// The player lives where consent has to be asked for.
        bool consentFlowApplies = false;
    };

    /// Displayed comes before Hidden, and so does RewardReceived if the reward was earned.
    struct FormatEvents {
        Engine::Event<> Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, RewardReceived, Hidden;
        Engine::Event<const AdImpression&> RevenuePaid;
    };

    /// Raised after Initialize has returned, and not before the first frame's updates are over.
    Engine::Event<const Configuration&> Initialized;
    FormatEvents& EventsOf(AdFormat format) { return m_Events[static_cast<std::size_t>(format)]; }

    virtual void Initialize(const Setup& setup) = 0;
    virtual void SetAgeRestricted(bool restricted) = 0;

    /// At the bottom centre of the screen, hidden at first.
    virtual void CreateBanner(std::string_view unitId, std::string_view placement) = 0;
    virtual void SetBannerShown(bool shown) = 0;

    // The two full-screen formats.
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format) const = 0;
    virtual void Show(AdFormat format) = 0;

    virtual void ShowConsentDialog() = 0;
    virtual void ShowDebugger() = 0;

    /// The networks whose advertisements it shows, by their labels in the consent dialog's list of partners.
    virtual std::vector<std::string> Partners() const = 0;

private:
    std::array<FormatEvents, AdFormats.size()> m_Events;
};

} // namespace Plenvo
