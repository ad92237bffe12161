#include "app/Game.h"

#include "app/ComponentTypes.h"
#include "app/Version.h"
#include "core/Keys.h"
#include "core/profile/ServerData.h"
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

/// The saved game is chosen as the store opens, before any write could take the place of a backup that it needs.
Engine::RuntimeOptions ChoosingTheSave(Engine::RuntimeOptions options) {
    options.preferencesOpened = ServerData::Open;
    return options;
}

} // namespace

Game::Game(const Engine::RuntimeOptions& options) : m_Runtime(ChoosingTheSave(options)) {
    RegisterComponentTypes();
    Plenvo::PvBootstrapper::ExecutePvManager(
        {.productName = "Quoril", .version = Version, .identifier = "com.plenvo.quoril", .isTestBuild = IsTestBuild});
    // Where a refused button tells why.
    Plenvo::PvManager::instance->adsManager->RewardedUnavailable.Subscribe(
        [] { UIHelper::GameStateNotice(UIHelper::NoticeT::Bottom, NoOfferTerm); });
    Engine::Scenes::Load(Keys::InitScene);
}

} // namespace Quoril
