/*
 * Shows the start button while the boss is weak, then plays the event as two coroutines: Opening
 * slides the cut-in pictures, freezes time for a moment and awaits Waves, which lays out targets,
 * slows time and checks the taps. The targets report through the static qteclick, and the boss's
 * class receives the result in Mob03_Warrior::isClick. Each change of the time scale is set back
 * to 1 before the routine goes on to its next stage.
 */
#include "hud/qte/QTEUI.h"

#include "actors/characters/BaseMonster.h"
#include "combatants/monsters/kinds/Mob03_Warrior.h"
#include "core/GameGlobal.h"
#include "engine/base/Text.h"
#include "engine/base/Time.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "hud/MyHero.h"
#include "hud/UIHelper.h"
#include "hud/qte/QTEButton.h"

namespace Quoril {
namespace {

using Engine::Seconds;
using Engine::Time;
using Engine::Tweens;

/// The start button shows from this share of the boss's hit points down.
constexpr float WeakShare = 0.6f;

constexpr float CutInTime = 0.1f;
constexpr float StandOffTime = 0.7f;
constexpr float FreezeScale = 0.1f;
constexpr float FreezeTime = 0.005f;
constexpr float CutOutTime = 1;

// One list of places for each wave. Its length is also the number of taps that the wave demands:
// 3, 4 and 5.
constexpr std::array<Vec2, 3> QtePosition1{{{-150, -150}, {0, 0}, {150, 150}}};
constexpr std::array<Vec2, 4> QtePosition2{{{100, -150}, {-150, -150}, {0, 0}, {150, 150}}};
constexpr std::array<Vec2, 5> QtePosition3{{{-150, 150}, {100, -150}, {0, 0}, {150, 150}, {300, -50}}};
constexpr std::array<std::span<const Vec2>, 3> TargetPlaces{QtePosition1, QtePosition2, QtePosition3};

/// The living boss that has the sequence, while there is a living hero to play it.
BaseMonster* Opponent() {
    if (!MyHero::Get() || MyHero::Get()->IsDead())
        return nullptr;
    for (BaseMonster* monster : ObjectManager::m_Monsters)
        if (monster->GetNode().Tag() == "Boss" && !monster->IsKilled())
            return monster;
    return nullptr;
}

} // namespace

void QTEUI::Wave::Describe(Engine::Type<Wave>& type) {
    type.Field("wait", &Wave::wait);
    type.Field("length", &Wave::length);
    type.Field("timeScale", &Wave::timeScale);
}

void QTEUI::Describe(Engine::Type<QTEUI>& type) {
    type.Field("sprite", &QTEUI::sprite);
    type.Field("m_Waves", &QTEUI::m_Waves);
    type.Method("OnPressBtn", &QTEUI::OnPressBtn);
}

void QTEUI::OnStart() {
    const std::string hero = Engine::Lowered(GameGlobal::HeroName);
    Log::Message("hero...... {}", hero);
    // An empty hero name counts as the warrior.
    m_IsWarrior = hero.empty() || hero == "min" || hero == "warrior";
    // The start button first shows as the boss weakens, in the thick of the fight; its pictures are made now.
    if (m_IsWarrior)
        Engine::Canvas::Rehearse(GetNode());
}

void QTEUI::OnUpdate(float) {
    if (!m_IsWarrior || !sprite)
        return;
    const BaseMonster* boss = Opponent();
    // Decided anew on each update, so the button also hides again when the hero or the boss dies.
    sprite->SetActive(boss && boss->GetStatusBase(BaseStatT::HP) / boss->GetStatusBase(BaseStatT::MHP) <= WeakShare);
}

void QTEUI::OnPressBtn() {
    // Destroyed rather than hidden, since OnUpdate would show a hidden button again while the boss
    // is weak.
    sprite->Destroy();
    QTEindex = 1;
    Mob03_Warrior::isClick = false;
    UIHelper::SetActiveControlPad(false);
    ShowPanel(false);
    Run(Opening());
}

Engine::Routine QTEUI::Opening() {
    Node& flash = *GetNode().FindChild("effect_PK");
    SlideCutIn(true);
    flash.SetActive(true);
    co_await Seconds(StandOffTime);

    flash.SetActive(false);
    Time::SetScale(FreezeScale);
    // The wait runs in game time: 0.005 seconds at a scale of 0.1 last about 0.05 real seconds.
    co_await Seconds(FreezeTime);

    Time::SetScale(1);
    SlideCutIn(false);
    // Looked up only now, because the boss or the hero may have died during the waits above.
    // Without an opponent the waves are skipped.
    BaseMonster* boss = Opponent();
    if (boss) {
        boss->GetNode().Call("QteTrigger");
        co_await Waves();
    }
    ShowPanel(true);
    // Once the boss has begun, it gives the controls back when its side of the sequence ends.
    if (!boss)
        UIHelper::SetActiveControlPad(true);
}

// On the way out each picture heads for the node named after it, "Panel/QTE_boss" for
// "Panel/QTE_boss_point", and is hidden only once its slide has ended.
void QTEUI::SlideCutIn(bool in) {
    for (const std::string path : {"Panel/QTE_boss", "Panel/QTE_hero"}) {
        Node& picture = *GetNode().FindChild(path);
        picture.SetActive(true);
        if (in)
            Tweens::MoveAxis(picture, 1, 0, CutInTime);
        else
            Tweens::MoveAxis(picture, 0, GetNode().FindChild(path + "_point")->Position().x, CutOutTime)
                .OnComplete([&picture] { picture.SetActive(false); });
    }
}

// In wave 2, InitSprite builds 4 targets, QTEindex becomes 3, and the tap count is checked against
// TargetPlaces[1]. One missed target ends the whole sequence, and the later waves never start.
Engine::Routine QTEUI::Waves() {
    for (int number = 1; const Wave& wave : m_Waves) {
        co_await Seconds(wave.wait);
        InitSprite(number);
        QTEindex = number + 1;
        Time::SetScale(wave.timeScale);
        co_await Seconds(wave.length);

        // Before the check, so that a lost wave does not leave the game in slow motion.
        Time::SetScale(1);
        if (qteclick != std::ssize(TargetPlaces[number++ - 1])) {
            DismissTargets();
            co_return;
        }
        Mob03_Warrior::isClick = true;
    }
}

// An index outside 1 to 3 builds nothing and leaves the tap count as it was.
void QTEUI::InitSprite(int index) {
    if (index < 1 || index > std::ssize(TargetPlaces))
        return;
    qteclick = 0;
    const auto source = Engine::Resources::Require<Engine::Template>("UIs/Sprite");
    for (int k = 0; const Vec2& place : TargetPlaces[index - 1]) {
        // Kept inactive until it has its name and place, so that it never shows at the template's
        // position.
        Node& target = source->InstantiateInactive(&GetNode());
        target.SetName(std::to_string(k++));
        target.SetLocalPosition({place, 0});
        target.SetActive(true);
    }
}

// Also reaches targets that were tapped a moment ago and still exist; their Retire refuses, so
// they do not shake.
void QTEUI::DismissTargets() {
    for (QTEButton* target : Node::FindAll<QTEButton>())
        target->Dismiss();
}

void QTEUI::ShowPanel(bool shown) const {
    if (Node* root = Node::Find("UI Root"))
        if (Node* panel = root->FindChild("Camera/Panel"))
            panel->SetActive(shown);
}

} // namespace Quoril
