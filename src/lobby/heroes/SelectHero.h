/// The scene controller of the hero selection: it presents the job that the player picks, and sells it.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Quoril {

class HeroStatsView;

/// On the main camera, whose animator moves it from hero to hero.
class SelectHeroCamera : public Engine::Component {
public:
    void PlayCamAni(std::string_view aniName, int value);
};

class SelectHero : public Engine::Component {
public:
    static void Describe(Engine::Type<SelectHero>& type);

    void SelectBtn(JobType heroType);
    /// Buys the chosen job and goes to the town; nothing without a choice, for an owned job, or for lack of gold.
    void OnBuyButton();
    /// Goes to the town.
    void OnSelectButton();

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    /// How the stage presents one job.
    struct Presentation {
        JobType job;
        int voice;
        int cameraState;
        Ref<Engine::Animator> SelectHero::*flower;
        Ref<Node> SelectHero::*backdrop;
    };

    static const std::array<Presentation, 3> Presentations;

    /// The decoration of each job, with the triggers "Appear" and "Reset".
    Ref<Engine::Animator> m_WarFlower, m_ArchFlower, m_WizFlower;
    /// Only the chosen job's is shown.
    Ref<Node> m_BackWRBtnObj, m_BackACBtnObj, m_BackWZBtnObj;
    Ref<Engine::Animator> m_BuyButton;
    Ref<HeroStatsView> m_Stats;
    /// The back button, for a player who has a hero to go back to.
    Ref<Node> backobj;
    Ref<Engine::Camera> cam3dobj, cam2dobj;
    Ref<SelectHeroCamera> m_Cam;
    JobType m_LastJob = JobType::NONE;
};

} // namespace Quoril
