/// The tavern's scene controller: the active hero stands in the middle, and a tap on another swaps the two.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class Animator;
} // namespace Engine

namespace Quoril {

class ClickTrigger;
class HeroLevelDisplayer;
class TranslatedTextView;

class SpawnRole : public Engine::Component {
public:
    /// A side place, and what invites the player to hire a hero while it is empty.
    struct AddButton {
        static void Describe(Engine::Type<AddButton>& type);

        void SetActive(bool state) const;

        Ref<Node> _button, _effect;
        Ref<ClickTrigger> _heroPlace;
    };

    struct HeroRepresentation {
        static void Describe(Engine::Type<HeroRepresentation>& type);

        JobType _type = JobType::NONE;
        Asset<Engine::Template> _heroModel;
        Vec3 _modelSize{1};
    };

    static void Describe(Engine::Type<SpawnRole>& type);

    void CreateHero(ClickTrigger& trigger, JobType type, const Engine::Template& model, Vec3 scale);
    /// Makes the hero on a side place the active one. Ignored during a swap.
    void OnClicked(ClickTrigger& trigger);

    void OnBackBtn();
    void OnFrontBtn() { OnBackBtn(); }
    void OnAddBtn();

    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    struct Guest {
        Ref<Node> model;
        JobType job = JobType::NONE;
    };

    /// False for a job without a model.
    bool Seat(ClickTrigger& place, JobType job);
    void ShowActiveHero();
    Engine::Routine Swap(Ref<Node> side, Ref<Node> centre);

    Ref<TranslatedTextView> _heroType;
    Ref<HeroLevelDisplayer> _heroLevel;
    /// In the order in which they are filled.
    std::vector<AddButton> _addButtons;
    std::vector<HeroRepresentation> _heroRepresenations;
    Ref<ClickTrigger> _centreTrigger;
    /// Both are shaken by a landing.
    Ref<Engine::Animator> shakecamobj, rolespawnobj;
    std::map<const ClickTrigger*, Guest> _currentHeroes;
    Engine::RoutineHandle m_Swap;
};

/// The hero selection's way back to the tavern. It hides from a player who has no hero yet.
class TavernBackButton : public Engine::Component {
public:
    static void Describe(Engine::Type<TavernBackButton>& type);

    void ReturnToLobby();

    void OnCreate() override;
};

} // namespace Quoril
