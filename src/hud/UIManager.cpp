/*
 * Keeps one copy of each common interface object for the whole process and lends it to one scene
 * after another. Init makes the hidden copies, AttachCommonUIAll places them under a scene's
 * interface, and ClearRoot takes them out before that scene goes. References to the battle's combo
 * view and boss bar are set anew by InitGameScene, while the rush button is searched for when
 * asked for.
 */
#include "hud/UIManager.h"

#include "core/SPlayerPrefs.h"
#include "core/logging/DebugLog.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "hud/UIHelper.h"
#include "hud/bars/BossHealthBar.h"
#include "hud/buttons/RushButton.h"
#include "hud/common/PopUpSmallOkUI.h"
#include "hud/counters/GameComboView.h"

namespace Quoril {
namespace {

constexpr std::string_view AutoPlayKey = "AutoPlay";
constexpr std::string_view PageNotOpenedTitleTerm = "page.notOpened.title";
constexpr std::string_view PageNotOpenedTerm = "page.notOpened";

/// By CommonUI.
constexpr std::array<std::string_view, Index(UIManager::CommonUI::Max)> CommonUIPaths{
    "UIs/PF_GameStateNoticeT", "UIs/PF_GameStateNoticeB",  "UIs/PF_ServerLoading",      "UIs/PF_PopUpSmallOkUI",
    "UIs/PF_PopUpSmallSelUI",  "UIs/PF_PopUpSmallSelEXUI", "UIs/PF_PopUpSmallSelEX2UI", "UIs/PF_ChatUI",
    "UIs/PF_MissionComplete",  "UIs/PF_GameStateNoticeT2", "UIs/PF_GameStateNoticeB2",  "UIs/PF_GameStateNoticeC",
    "UIs/PF_Button_InviteUI",  "UIs/PF_Disconnection",     "UIs/PF_PopUpPurchaseUI"};

} // namespace

void UIManager::Init() {
    if (std::exchange(m_bInit, true))
        return;
    // The index is the CommonUI value, so paths and enum must keep the same order: ServerLoading
    // is 2, and so is the index of its path. A template that fails to load leaves an empty slot,
    // which the other methods skip.
    for (std::size_t index = 0; index < CommonUIPaths.size(); ++index) {
        if (const auto source = Engine::Resources::Load<Engine::Template>(CommonUIPaths[index])) {
            Node& copy = source->InstantiateInactive();
            copy.KeepAcrossScenes();
            m_AttachCommonUIs[index] = {&copy, copy.LocalPosition(), copy.LocalScale(), copy.Layer()};
        }
    }
    // Without a browser, a tapped link would do nothing at all; the player is told where its page is instead.
    if (Node* popUp = GetCommonUI(CommonUI::PopUpSmallOk))
        Engine::Application::PageNotOpened().Subscribe(popUp->Get<PopUpSmallOkUI>(), [](const std::string& where) {
            std::string text = Engine::Localization::Translate(PageNotOpenedTerm);
            Engine::Localization::Fill(text, "where", where);
            UIHelper::PopupUI_SmallOk(Engine::Localization::Translate(PageNotOpenedTitleTerm), text);
        });
}

void UIManager::AttachCommonUIAll(Node* parent) {
    if (!m_bInit || !parent)
        return DebugLog::LogError("Not Init UIManager");
    for (const auto& [node, position, scale, layer] : m_AttachCommonUIs) {
        if (!node)
            continue;
        // Hidden first, so a pop-up left open in the last scene does not show up in this one.
        node->SetActive(false);
        node->SetParent(parent, Engine::Keep::Local);
        // Restores what the template gave, whatever the last scene did to the copy.
        node->SetLocalPosition(position);
        node->SetLocalScale(scale);
        node->SetLayer(layer);
    }
}

void UIManager::ClearRoot() {
    // Init makes no second set, so a copy that went down with its scene would be lost for good.
    for (const CommonObject& common : m_AttachCommonUIs)
        if (common.node)
            common.node->SetParent(nullptr, Engine::Keep::Local);
}

Node* UIManager::GetCommonUI(CommonUI type) {
    // Both bounds are exclusive, so NONE and Max yield null instead of indexing outside the array.
    return type > CommonUI::NONE && type < CommonUI::Max ? m_AttachCommonUIs[Index(type)].node.Get() : nullptr;
}

void UIManager::InitGameScene(GameComboView* comboView, BossHealthBar* bossHealthBar) {
    // Otherwise a block left over from the last battle would keep this one's action buttons from
    // taking presses.
    m_bBtnBlock = false;
    m_ComboView = comboView;
    m_BossHealthBar = bossHealthBar;
    // The bar first shows as a boss arrives, along with much else; its pictures are made while the battle loads.
    if (bossHealthBar)
        Engine::Canvas::Rehearse(bossHealthBar->GetNode());
    if (!comboView)
        Log::Error("Not Found ComboView");
}

RushButton* UIManager::RushBtn() {
    // Searches again at each call while the reference is empty, so a button that appears later is
    // still found.
    if (!m_RushBtn)
        m_RushBtn = Node::FindFirst<RushButton>();
    return m_RushBtn;
}

bool UIManager::IsActiveAutoPlay() { return SPlayerPrefs::GetInt(AutoPlayKey) == 1; }

void UIManager::SetAutoPlayEnable(bool enable) { SPlayerPrefs::SetInt(AutoPlayKey, enable ? 1 : 0); }

} // namespace Quoril
