/// The older status panel, which reads the hero in every frame. Content names only the widgets that it wants: the
/// battle screen takes the mana gauge and the heal pop-up from it.
#pragma once

#include "core/Common.h"

namespace Engine {
class ClipPlayer;
class Image;
class Slider;
class Text;
} // namespace Engine

namespace Quoril {

class BaseHero;

class MyStatusUI : public Engine::Component {
public:
    static void Describe(Engine::Type<MyStatusUI>& type);

    void OnStart() override;
    void OnLateUpdate(float delta) override;

private:
    void ShowHealing(float hp);
    void ShowGauges(const BaseHero& hero, float delta);
    void UpdateYellowGage(float hp, float maxHp, float delta);
    void ShowGold();

    Ref<Engine::Text> m_LabelName, m_LabelCurLevel, m_LabelJob, m_LabelHPUp, m_LabelGainGold;
    /// The hit points, their maximum, and the mana with its maximum.
    Ref<Engine::Text> m_LabelHPL, m_LabelHPR, m_LabelMP;
    Ref<Engine::Slider> m_SliderHp, m_SliderMp;
    /// The yellow gauge, which lags behind a loss.
    Ref<Engine::Image> m_SpriteBackHp;
    Ref<Engine::ClipPlayer> m_AniGoldUp, m_AniHPUp;
    Ref<Node> m_HPUpObj, m_GainGoldObj;
    /// By job.
    std::vector<Ref<Node>> m_JobProfileObj;

    int m_PrevGainGold = 0;
    /// 0 until the hero has been seen.
    float m_PrevHP = 0;
    /// What the yellow gauge shows at full lag, the share of that lag still shown, and the wait before it slides.
    float m_YellowHp = 0;
    float m_YellowTime = 0;
    float m_YellowDelayTime = 0;
};

} // namespace Quoril
