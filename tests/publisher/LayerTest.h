/// The fixture for tests of the publisher layer alone, in an empty scene.
#pragma once

#include "app/ComponentTypes.h"
#include "engine/base/Time.h"
#include "publisher/PvBootstrapper.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/store/PvDataManager.h"
#include "support/EngineTest.h"

#include <cstdlib>

namespace Plenvo {

class LayerTest : public EngineTest {
protected:
    LayerTest() { SetSystemLanguage("en_GB.UTF-8"); }

    /// Each test launches the layer itself, once its files are written.
    void SetUp() override {}

    /// Ends the last run, if there was one, and starts another on the same preferences.
    void Launch(bool testBuild = false) {
        Restart();
        Quoril::RegisterComponentTypes();
        PvBootstrapper::ExecutePvManager({"Quoril", "1.2 beta", "com.example.game", testBuild});
        Step(2);
    }

    void Configure(std::string_view json) const { WriteContent("PvConfigData.data.json", json); }
    void PointAt(std::string_view server) {
        WriteSettings(fmt::format(R"({{ "publisher": {{ "serviceUrl": "{}v", "advertisingId": "id/7" }} }})", server));
    }
    static void SetSystemLanguage(const char* locale) { setenv("LC_ALL", locale, 1); }

    static PvManager& Root() { return *PvManager::instance; }
    static PvDataManager& Data() { return *Root().dataManager; }
    static AdsManager& Advertising() { return *Root().adsManager; }
    static AnalyticsManager& Analytics() { return *Root().analyticsManager; }
    static void CloseAd() { Advertising().GetNode().Call("Close"); }

    Engine::Log::Capture m_Log;
};

} // namespace Plenvo
