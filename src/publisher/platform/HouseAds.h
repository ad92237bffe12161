/// The advertising that needs no network: a card about the game itself, with a countdown and a close button.
#pragma once

#include "publisher/BaseManager.h"
#include "publisher/platform/AdMediation.h"

#include <optional>

namespace Plenvo {

class HouseAds : public AdMediation {
public:
    static void Describe(Engine::Type<HouseAds>& type);

    void Initialize(const Setup& setup) override;
    /// The card suits every age.
    void SetAgeRestricted(bool) override {}
    void CreateBanner(std::string_view unitId, std::string_view placement) override;
    void SetBannerShown(bool shown) override;
    void Load(AdFormat format, std::string_view unitId) override;
    bool IsReady(AdFormat format) const override { return !m_Showing && UnitOf(format).loaded; }
    void Show(AdFormat format) override;
    /// The layer's own dialog.
    void ShowConsentDialog() override;
    /// Lists the units in the log.
    void ShowDebugger() override;
    /// Only the game's own card, which needs no partner.
    std::vector<std::string> Partners() const override { return {}; }

    /// The card's close button.
    void Close();

    void OnUpdate(float delta) override;

private:
    struct Unit {
        std::string id, placement;
        bool loaded = false;
    };

    Unit& UnitOf(AdFormat format) { return m_Units[static_cast<std::size_t>(format)]; }
    const Unit& UnitOf(AdFormat format) const { return m_Units[static_cast<std::size_t>(format)]; }

    Engine::Routine FinishInitializing();
    void ReportImpression(AdFormat format);
    void ShowCountdown();
    void Trace(std::string_view what, AdFormat format) const;

    Ref<Node> m_Card, m_Banner;
    /// The parts of the card for a reward that is still to be earned, and for one that has been.
    Ref<Node> m_Waiting, m_Earned;
    Ref<Engine::Text> m_Countdown;
    Ref<Engine::Image> m_Progress;
    /// How long the card has to be watched.
    float m_Seconds = 5;

    std::array<Unit, AdFormats.size()> m_Units;
    std::optional<AdFormat> m_Showing;
    float m_SecondsLeft = 0;
    bool m_Verbose = false;
};

} // namespace Plenvo
