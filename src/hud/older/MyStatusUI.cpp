/*
 * Fills the panel from the player's hero and the battle's totals: OnStart sets what stays fixed,
 * and OnLateUpdate reads the rest in each frame. ShowGauges passes the health on to the heal
 * pop-up and the yellow gauge, which both compare it with the health of the frame before. Content
 * may leave widgets out, so the frame's steps check for them first.
 */
#include "hud/older/MyStatusUI.h"

#include "actors/rules/PlayerHelper.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/profile/PlayerDataManager.h"
#include "core/util/Numbers.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Type.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Text.h"
#include "hud/MyHero.h"
#include "hud/UIHelper.h"
#include "scenes/BattleManager.h"

namespace Quoril {
namespace {

bool IsTutorial() { return PlayerDataManager::m_GameModeT == GameModeType::TUTORIAL; }

void ShowWhole(Engine::Text* label, float value) {
    if (label)
        label->SetNumber(std::llround(value));
}

void ShowShare(Engine::Slider* slider, float value, float maximum) {
    // A maximum of 0 gives an empty slider instead of a division by zero.
    if (slider)
        slider->SetValue(maximum > 0 ? value / maximum : 0);
}

} // namespace

void MyStatusUI::Describe(Engine::Type<MyStatusUI>& type) {
    type.Field("m_LabelName", &MyStatusUI::m_LabelName);
    type.Field("m_LabelCurLevel", &MyStatusUI::m_LabelCurLevel);
    type.Field("m_LabelJob", &MyStatusUI::m_LabelJob);
    type.Field("m_LabelHPUp", &MyStatusUI::m_LabelHPUp);
    type.Field("m_LabelGainGold", &MyStatusUI::m_LabelGainGold);
    type.Field("m_LabelHPL", &MyStatusUI::m_LabelHPL);
    type.Field("m_LabelHPR", &MyStatusUI::m_LabelHPR);
    type.Field("m_LabelMP", &MyStatusUI::m_LabelMP);
    type.Field("m_SliderHp", &MyStatusUI::m_SliderHp);
    type.Field("m_SliderMp", &MyStatusUI::m_SliderMp);
    type.Field("m_SpriteBackHp", &MyStatusUI::m_SpriteBackHp);
    type.Field("m_AniGoldUp", &MyStatusUI::m_AniGoldUp);
    type.Field("m_AniHPUp", &MyStatusUI::m_AniHPUp);
    type.Field("m_HPUpObj", &MyStatusUI::m_HPUpObj);
    type.Field("m_GainGoldObj", &MyStatusUI::m_GainGoldObj);
    type.Field("m_JobProfileObj", &MyStatusUI::m_JobProfileObj);
}

void MyStatusUI::OnStart() {
    // The tutorial shows the warrior's profile and colour, whichever job is active.
    const JobType job = IsTutorial() ? JobType::WARRIOR : PlayerDataManager::m_ActiveJobT;
    for (int i = 0; i < std::ssize(m_JobProfileObj); ++i)
        m_JobProfileObj[i]->SetActive(i == Index(job));
    UIHelper::SetContent(m_LabelName, Engine::EnumName(PlayerDataManager::m_ActiveJobT));
    if (m_LabelJob)
        m_LabelJob->SetColor(UIHelper::GetJobTColor(job));
    if (IsTutorial())
        UIHelper::SetContent(m_LabelJob, EnumDefine::m_JobTTexIDs[0], false);
    if (m_GainGoldObj)
        m_GainGoldObj->SetActive(!IsTutorial() && !PlayerHelper::IsPvPMode());
    ShowWhole(m_LabelGainGold, 0);
}

void MyStatusUI::OnLateUpdate(float delta) {
    if (const BaseHero* hero = MyHero::Get())
        ShowGauges(*hero, delta);
    if (m_LabelCurLevel)
        m_LabelCurLevel->SetNumber(IsTutorial() ? HeroDefine::m_TutorialHeroLv : BattleManager::GetHeroLvInBattle());
    if (m_LabelGainGold)
        ShowGold();
}

void MyStatusUI::ShowGauges(const BaseHero& hero, float delta) {
    const float hp = std::max(hero.GetStatusBase(BaseStatT::HP), 0.0f), maxHp = hero.GetStatusBase(BaseStatT::MHP);
    const float mp = std::max(hero.GetStatusBase(BaseStatT::MP), 0.0f), maxMp = hero.GetStatusBase(BaseStatT::MMP);
    ShowShare(m_SliderHp, hp, maxHp);
    ShowShare(m_SliderMp, mp, maxMp);
    ShowWhole(m_LabelHPL, hp);
    ShowWhole(m_LabelHPR, maxHp);
    if (m_LabelMP)
        m_LabelMP->Format("{}/{}", Grouped(WholePoints(mp)), Grouped(WholePoints(maxMp)));
    if (m_HPUpObj)
        ShowHealing(hp);
    if (m_SpriteBackHp)
        UpdateYellowGage(hp, maxHp, delta);
    // Stored last, because ShowHealing and UpdateYellowGage need the former value; stored any
    // earlier, it would hide every change from them.
    m_PrevHP = hp;
}

void MyStatusUI::ShowHealing(float hp) {
    // The gain is the difference in whole points, so a rise that leaves the whole number unchanged
    // shows nothing. A former health of 0 is passed over, or the first sight of the hero would pop
    // up as a heal.
    if (const int gain = WholePoints(hp) - WholePoints(m_PrevHP); m_PrevHP != 0 && gain > 0) {
        m_LabelHPUp->Format("+{}HP", Grouped(gain));
        // Switched off and on so that a pop-up still showing from an earlier heal is activated
        // afresh.
        m_HPUpObj->SetActive(false);
        m_HPUpObj->SetActive(true);
    } else if (!m_AniHPUp->IsPlaying()) {
        // Hidden only when the clip has ended, so the pop-up outlasts the frame of the heal.
        m_HPUpObj->SetActive(false);
    }
}

// m_YellowTime is 0 at rest and 1 at full lag. A loss seen at rest stores the former health and
// starts the wait; when the wait is over, the share slides down to 0. A further loss before then
// does not start the lag anew, as only the first branch does that.
void MyStatusUI::UpdateYellowGage(float hp, float maxHp, float delta) {
    if (m_YellowTime <= 0) {
        if (hp < m_PrevHP) {
            m_YellowTime = 1;
            m_YellowHp = m_PrevHP;
            m_YellowDelayTime = GeneralDefine::m_YellowDelayTime;
        }
    } else if (m_YellowDelayTime > 0) {
        m_YellowDelayTime -= delta;
    } else {
        m_YellowTime = std::max(m_YellowTime - delta * GeneralDefine::m_YellowGageSpeed, 0.0f);
    }
    // After a loss from 100 to 60 of 100, the fill is 1 at a share of 1, 0.8 at 0.5 and 0.6 at 0.
    // At rest it equals the current health.
    m_SpriteBackHp->SetFill(std::lerp(hp, m_YellowHp, m_YellowTime) / maxHp);
}

void MyStatusUI::ShowGold() {
    const int gold = static_cast<int>(BattleManager::GetGoldInBattleApplyAddPercent());
    // The exchange stores the new amount and returns the former one, so the text and its clip
    // change only with the gold. The field starts at 0, the amount that OnStart has already shown.
    if (gold == std::exchange(m_PrevGainGold, gold))
        return;
    m_LabelGainGold->SetText(Grouped(gold));
    if (m_AniGoldUp)
        m_AniGoldUp->Play();
}

} // namespace Quoril
