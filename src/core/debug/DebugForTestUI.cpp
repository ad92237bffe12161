/*
 * Unlocks the developer mode after enough taps, and lets a panel pick a level for the active hero.
 * The chosen level, the tap count and the mode are static, so they outlive any one panel and its
 * scene.
 */
#include "core/debug/DebugForTestUI.h"

#include "core/Keys.h"
#include "core/profile/PlayerDataManager.h"
#include "data/FileManager.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIHelper.h"
#include "net/NetworkHelper.h"
#include "scenes/ResetScene.h"

namespace Quoril {
namespace {

constexpr int TapsToUnlock = 5;
constexpr int TopLevel = 60;

} // namespace

void DebugForTestUI::Describe(Engine::Type<DebugForTestUI>& type) {
    type.Field("m_LabelHeroLv", &DebugForTestUI::m_LabelHeroLv);
    // A static function has no instance to be called on, so a lambda takes the instance and the
    // argument and drops both.
    type.Method("DevModeCountUp", [](DebugForTestUI&, const Engine::Argument&) { DevModeCountUp(); });
    type.Method("PushHeroLvMinusBtn", &DebugForTestUI::PushHeroLvMinusBtn);
    type.Method("PushHeroLvPlusBtn", &DebugForTestUI::PushHeroLvPlusBtn);
    type.Method("PushHeroLvConfirmBtn", &DebugForTestUI::PushHeroLvConfirmBtn);
}

bool DebugForTestUI::IsLocalTest() { return !NetworkHelper::bNetworkOnOff || m_bLocalTest; }

void DebugForTestUI::DevModeCountUp() {
    if (++m_DevModeCount < TapsToUnlock)
        return;
    // Either node may be absent from the scene; the mode is turned on all the same.
    if (Node* menu = Node::Find("Panel_UI_02_BaseBottomMenu"))
        menu->Call("DebugBtnShow");
    if (Node* overlay = Node::Find("DebugForTest"))
        overlay->Call("ShowFps");
    UIHelper::GameStateNotice(UIHelper::NoticeT::Bottom, "Dev Mode On");
    m_bDebugMode = true;
}

void DebugForTestUI::PushHeroLvConfirmBtn() {
    // The level needs a row in the table for its accumulated experience. Without one, neither the
    // hero nor the scene changes.
    const Ch_expStruct* row = FileManager::FindChExpFromId(m_CurHeroLv);
    if (!row)
        return Log::Warning("Ch_exp has no level {}", m_CurHeroLv);
    PlayerDataManager::RegistHeroInfo(PlayerDataManager::m_ActiveJobT, m_CurHeroLv, row->AcumExp);
    ResetScene::LoadLevel(Keys::LobbyScene, true);
}

void DebugForTestUI::ChooseLevel(int level) {
    // Both buttons rely on this clamp: plus at 60 asks for 61 and stays at 60.
    m_CurHeroLv = std::clamp(level, 1, TopLevel);
    if (m_LabelHeroLv)
        m_LabelHeroLv->SetNumber(m_CurHeroLv);
}

} // namespace Quoril
