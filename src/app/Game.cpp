#include "app/Game.h"

#include "app/ComponentTypes.h"
#include "app/Version.h"
#include "core/Keys.h"
#include "engine/scene/Scenes.h"
#include "hud/UIHelper.h"
#include "publisher/PvBootstrapper.h"
#include "publisher/PvManager.h"
#include "publisher/ads/AdsManager.h"

namespace Quoril {

namespace {

#ifdef NDEBUG
constexpr bool IsTestBuild = false;
#else
constexpr bool IsTestBuild = true;
#endif

constexpr std::string_view NoOfferTerm = "ad.none";

} // namespace

Game::Game(const Engine::RuntimeOptions& options) : m_Runtime(options) {
    RegisterComponentTypes();
    Plenvo::PvBootstrapper::ExecutePvManager(
        {.productName = "Quoril", .version = Version, .identifier = "com.plenvo.quoril", .isTestBuild = IsTestBuild});
    // Where a refused button tells why.
    Plenvo::PvManager::instance->adsManager->RewardedUnavailable.Subscribe(
        [] { UIHelper::GameStateNotice(UIHelper::NoticeT::Bottom, NoOfferTerm); });
    Engine::Scenes::Load(Keys::InitScene);
}

} // namespace Quoril
