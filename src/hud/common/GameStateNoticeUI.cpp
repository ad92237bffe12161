/*
 * Takes a notice through opening, waiting and closing. PopUp resets the clock and starts the
 * opening tween, whose end sets m_CheckRemain and so lets OnUpdate count down. Once the time has
 * run out the closing tween starts, and its own callback switches the node off.
 */
#include "hud/common/GameStateNoticeUI.h"

#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "hud/TweenHelper.h"
#include "hud/UIHelper.h"

namespace Quoril {
namespace {

constexpr std::string_view LabelPath = "lbl_Desc";
constexpr float AniEventTime = 0.2f;
constexpr float DefaultRemainTime = 3;
constexpr Vec3 ClosedScale{1, 0.3f, 0.3f};

} // namespace

void GameStateNoticeUI::Describe(Engine::Type<GameStateNoticeUI>& type) {
    type.Method<int>("PopUp", &GameStateNoticeUI::PopUp);
    type.Method<std::string_view>("PopUp", &GameStateNoticeUI::PopUp);
    type.Method("SetRemainTime", &GameStateNoticeUI::SetRemainTime);
    type.Method("TweenCallbackOpenEnd", &GameStateNoticeUI::TweenCallbackOpenEnd);
    type.Method("TweenCallbackCloseEnd", &GameStateNoticeUI::TweenCallbackCloseEnd);
}

void GameStateNoticeUI::OnCreate() { m_UIObj = UIHelper::FindSceneObject(GetNode(), LabelPath); }

void GameStateNoticeUI::PopUp(int textId) {
    Open();
    UIHelper::SetLabelContent(GetNode(), LabelPath, textId, false);
}

void GameStateNoticeUI::PopUp(std::string_view content) {
    Open();
    UIHelper::SetLabelContent(GetNode(), LabelPath, content);
}

// Puts the default time back, so SetRemainTime has to be called after PopUp to have an effect.
void GameStateNoticeUI::Open() {
    m_CheckRemain = false;
    m_RemainTime = DefaultRemainTime;
    PlayTween(true);
}

void GameStateNoticeUI::PlayTween(bool opening) {
    // The callbacks are given by name, so these strings must match the ones registered in
    // Describe.
    TweenHelper::PlayAniEventScale(m_UIObj, opening, AniEventTime, ClosedScale, Vec3(1), &GetNode(),
                                   opening ? "TweenCallbackOpenEnd" : "TweenCallbackCloseEnd");
}

void GameStateNoticeUI::OnUpdate(float delta) {
    // Only a pop-up stops the game's time: the pause, a tip, a full-screen advertisement. A notice counts that time,
    // and would hang over the pop-up for as long as it stays open.
    if (Engine::Time::Scale() == 0)
        return GetNode().SetActive(false);
    // The subtraction comes last, so Forever is never counted down and stays exactly -1. With 3
    // seconds and frames of 0.5, the sixth frame leaves 0 and still waits; the seventh goes below
    // it and closes.
    if (!m_CheckRemain || m_RemainTime == Forever || (m_RemainTime -= delta) >= 0)
        return;
    // Cleared so that the closing tween is started once, not again on each frame while it plays.
    m_CheckRemain = false;
    m_RemainTime = 0;
    PlayTween(false);
}

} // namespace Quoril
