/*
 * Gives game logic static calls that find interface objects, fill them and show or hide them.
 * Notices and pop-ups come from UIManager's common objects, which Show activates before the caller
 * fills them; labels and battle controls are looked up by path or name. A missing object leads to
 * a log line, a null or nothing at all. Game mode, hero and boss bar are read from other classes
 * at the time of the call.
 */
#include "hud/UIHelper.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "actors/sound/SoundManager.h"
#include "core/defines/SoundDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/text/TextId.h"
#include "core/text/UiLocalizer.h"
#include "data/FileManager.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "hud/UIManager.h"
#include "hud/bars/BossHealthBar.h"
#include "hud/common/PopUpSmallOkUI.h"

namespace Quoril {
namespace {

using CommonUI = UIManager::CommonUI;

/// By NoticeT.
constexpr std::array NoticeObjects{CommonUI::GameStateNoticeT, CommonUI::GameStateNoticeT2, CommonUI::GameStateNoticeB,
                                   CommonUI::GameStateNoticeB2, CommonUI::GameStateNoticeC};

/// Shows a common object, and yields its component.
template <class View>
View* Show(CommonUI type) {
    Node* node = UIManager::GetCommonUI(type);
    if (!node)
        return nullptr;
    // Activated before the component is handed back, so the caller fills an active object. A node
    // without the component is still switched on, and yields null.
    node->SetActive(true);
    return node->Get<View>();
}

GameStateNoticeUI* ShowNotice(UIHelper::NoticeT slot) {
    // Guards the array index below: a slot out of range becomes NONE, for which GetCommonUI yields
    // null, and no notice shows.
    const bool known = slot >= UIHelper::NoticeT::Min && slot < UIHelper::NoticeT::Max;
    return Show<GameStateNoticeUI>(known ? NoticeObjects[Index(slot)] : CommonUI::NONE);
}

template <class Widget>
Widget* FindWidget(Node& obj, std::string_view objPath, std::string_view kind) {
    // The log tells two cases apart: the path leads nowhere, or it leads to a node without such a
    // widget.
    Node* child = obj.FindChild(objPath);
    Widget* widget = child ? child->GetBelow<Widget>(Engine::Search::All) : nullptr;
    if (!child)
        Log::Error("Not Found:{}", objPath);
    else if (!widget)
        Log::Error("Not Found {}:{}", kind, objPath);
    return widget;
}

// The order of the checks decides: a party room rules the panel out even in a time attack. A
// tutorial shows it only with the hero dead or absent, and in all other cases it stays hidden.
bool WantsDeadPanel() {
    if (PlayerDataManager::m_GameRoomT == GameRoomType::Party)
        return false;
    // No time is ever put on the clock of a time attack, so it has always run out.
    if (PlayerDataManager::m_StageClearT == StageClearT::TIMEATTACK)
        return true;
    const BaseHero* hero = ObjectManager::m_MyHeroScript;
    return PlayerDataManager::m_GameModeT == GameModeType::TUTORIAL && (!hero || hero->IsDead());
}

} // namespace

void UIHelper::GameStateNotice(NoticeT noticeT, int textId, float) {
    if (GameStateNoticeUI* notice = ShowNotice(noticeT))
        notice->PopUp(textId);
}

void UIHelper::GameStateNotice(NoticeT noticeT, std::string_view content, float dspTime) {
    if (GameStateNoticeUI* notice = ShowNotice(noticeT)) {
        notice->PopUp(content);
        // Comes after PopUp, whose own time stands when dspTime is 0.
        if (dspTime != 0)
            notice->SetRemainTime(dspTime);
    }
}

void UIHelper::ZoneClearNotice(bool bShow) {
    // Outside the tower a false does nothing, as the notice has a time of its own; the tower's
    // banner is switched off by it.
    if (PlayerDataManager::m_GameModeT != GameModeType::Infinity_Tower) {
        if (bShow)
            GameStateNotice(NoticeT::Top, TextId::ZoneClear);
    } else if (m_ZoneClearUI) {
        if (bShow)
            SoundManager::PlaySnd(Sound::Alarm2);
        m_ZoneClearUI->SetActive(bShow);
    }
}

void UIHelper::PopupUI_SmallOk(int textID, std::function<void()> funcOk) {
    if (auto* popUp = Show<PopUpSmallOkUI>(CommonUI::PopUpSmallOk))
        popUp->SetInfo(textID, std::move(funcOk));
}

void UIHelper::PopupUI_SmallOk(std::string_view title, std::string_view desc, std::function<void()> funcOk) {
    if (auto* popUp = Show<PopUpSmallOkUI>(CommonUI::PopUpSmallOk))
        popUp->SetInfo(title, desc, std::move(funcOk));
}

void UIHelper::ShowWaitWnd(bool bshow) {
    if (Node* window = UIManager::GetCommonUI(CommonUI::ServerLoading))
        window->SetActive(bshow);
}

void UIHelper::SetContent(Engine::Text* label, int textID, bool bApplyDesc) {
    // Here the localizer receives real line breaks; the overload for plain content hands it the
    // raw marks and converts its result.
    if (const TextData* row = label ? FileManager::FindTextDataFromId(textID) : nullptr)
        label->SetText(UiLocalizer::GetLocalization(WithLineBreaks(bApplyDesc ? row->desc : row->name)));
}

void UIHelper::SetContent(Engine::Text* label, std::string_view content) {
    if (label)
        label->SetText(WithLineBreaks(UiLocalizer::GetLocalization(content)));
}

void UIHelper::SetLabelContent(Node& obj, std::string_view objPath, int textId, bool bApplyDesc) {
    SetContent(FindLabel(obj, objPath), textId, bApplyDesc);
}

void UIHelper::SetLabelContent(Node& obj, std::string_view objPath, std::string_view content) {
    SetContent(FindLabel(obj, objPath), content);
}

std::string UIHelper::WithLineBreaks(std::string_view text) {
    constexpr std::string_view Mark = "\\n";
    std::string broken(text);
    // A mark is two characters, a backslash and an n. Between an a and a b it is found at 1, the
    // length drops from 4 to 3, and the search goes on at 1, where the line break now stands.
    for (std::size_t at = 0; (at = broken.find(Mark, at)) != std::string::npos;)
        broken.replace(at, Mark.size(), 1, '\n');
    return broken;
}

Engine::Text* UIHelper::FindLabel(Node& obj, std::string_view objPath) {
    return FindWidget<Engine::Text>(obj, objPath, "Text");
}

Engine::Image* UIHelper::FindSprite(Node& obj, std::string_view objPath) {
    return FindWidget<Engine::Image>(obj, objPath, "Image");
}

Node* UIHelper::FindSceneObject(std::string_view objPath) {
    Node* found = Node::Find(objPath);
    if (!found)
        Log::Error("Error :Not Found Game Object:{}", objPath);
    return found;
}

Node* UIHelper::FindSceneObject(Node& obj, std::string_view objPath) {
    Node* found = obj.FindChild(objPath);
    // Logged as a plain message, where the scene-wide lookup logs an error.
    if (!found)
        Log::Message("Not Found:{}", objPath);
    return found;
}

Color UIHelper::GetJobTColor(JobType jobT) {
    switch (jobT) {
    case JobType::WARRIOR: return {1, 0.1333333f, 0.1333333f, 1};
    case JobType::ARCHER: return {0.4117647f, 1, 0.1333333f, 1};
    case JobType::WIZARD: return {0.7529412f, 0.8666667f, 1, 1};
    default: return {1, 1, 1, 1};
    }
}

void UIHelper::SetActiveControlPad(bool bActive) {
    constexpr std::pair<std::string_view, std::string_view> Controls[]{
        {"UI Root/Camera/Panel", "AnalogJoystick"},
        {"UI Root/Camera/Anchor(BottomRight)", "SkillButtons"},
        {"Canvas", "Attack"}};
    // A control is left as it is when its parent is missing or has its own active flag off.
    for (const auto& [parentPath, name] : Controls)
        if (const Node* parent = Node::Find(parentPath); parent && parent->IsActiveSelf())
            if (Node* control = parent->FindChild(name))
                control->SetActive(bActive);
}

void UIHelper::ResetCoolTime() {
    // Buttons are found by name, from Skill_Btn_0 upwards, and a slot without one is passed over.
    for (int slot = 0; slot < GeneralDefine::m_SkillSlotMax; ++slot)
        if (Node* button = Node::Find(fmt::format("Skill_Btn_{}", slot)))
            button->Call("ResetCoolTime");
}

void UIHelper::AddMonStatusUI(BaseMonster& baseMon) {
    if (baseMon.GetGrade() == MonGrade::BOSS && UIManager::m_BossHealthBar)
        UIManager::m_BossHealthBar->SetTarget(baseMon);
}

void UIHelper::ShowDeadUI() {
    if (PlayerHelper::IsStageClear())
        return;
    // In the tower the stage is ended through StageClear, and no panel is looked for.
    if (PlayerDataManager::m_GameModeT == GameModeType::Infinity_Tower)
        return PlayerHelper::StageClear();
    const Node* holder = Node::Find("UI Root/Camera/_InDead");
    Node* panel = holder ? holder->FindChild("DeadSingleRoot") : nullptr;
    if (!panel)
        return Log::Error("Not Found Dead Popups");
    // Off first, so that a panel still showing from an earlier call is switched on anew instead of
    // being left as it is.
    panel->SetActive(false);
    panel->SetActive(WantsDeadPanel());
}

} // namespace Quoril
