/*
 * Turns advertising revenue and named events into log lines, which all pass through Report.
 */
#include "publisher/platform/AttributionService.h"

#include "engine/base/Log.h"
#include "publisher/platform/AdMediation.h"

namespace Plenvo {

void LocalAttribution::SubscribeToRevenue(AdMediation& mediation) {
    for (const AdFormat format : AdFormats)
        mediation.EventsOf(format).RevenuePaid.Subscribe(this, [this](const AdImpression& impression) {
            Report(fmt::format("impression of {} for {}", impression.unitId, impression.revenue));
        });
}

void LocalAttribution::SendEvent(std::string_view name) { Report(fmt::format("event {}", name)); }

void LocalAttribution::Report(std::string_view what) const {
    // The flag is read at each report, so a change of consent also applies to subscriptions made
    // before it.
    if (m_OptedIn)
        Engine::Log::Message("[Attribution] {}", what);
}

} // namespace Plenvo
