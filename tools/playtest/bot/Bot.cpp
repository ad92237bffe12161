#include "playtest/bot/Bot.h"

#include "actors/characters/BaseHero.h"
#include "actors/characters/BaseMonster.h"
#include "actors/pools/ObjectManager.h"
#include "actors/rules/PlayerHelper.h"
#include "engine/base/Screen.h"
#include "engine/math/Box2.h"
#include "engine/render/Camera.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Rect.h"
#include "playtest/bot/Pathfinder.h"
#include "scenes/GameSceneManager.h"

namespace Playtest {

using namespace Quoril;
using Engine::Distance;
using Engine::Flat;

namespace {

/// Seconds between two looks at the screen.
constexpr double ReactionTime = 0.1;
/// Seconds for which a way is followed before it is searched again.
constexpr double WayLifetime = 1;
constexpr float CornerReached = 0.45f;
/// From how far the Warrior's dash and the others' shots reach an enemy's body.
constexpr float MeleeReach = 2.5f;
constexpr float RangedReach = 5;
/// From how far a skill is worth its mana.
constexpr float SkillReach = 3;
/// A hero who shoots dashes away from whatever comes this close.
constexpr float TooClose = 0.9f;
constexpr float TreasureReach = 1.5f;
/// How close a named monster comes before it is looked at: near the hero, not at the top of the screen.
constexpr float LookingReach = 3;
/// How far a monster's shot is from the hero and from every monster, midway, where it is seen as it flies.
constexpr float ShotInFlight = 1.5f;
/// A hero who shoots hits a box only when it lies about this straight ahead.
constexpr float FacingCosine = 0.95f;
/// Seconds of exploring after which a zone's treasure is left alone.
constexpr double TreasurePatience = 20;

/// The nearest living monster, of the named kind if a name is given.
const BaseMonster* NearestEnemy(Vec3 from, std::string_view kind = {}) {
    const BaseMonster* nearest = nullptr;
    for (const BaseMonster* monster : ObjectManager::m_Monsters) {
        const auto distanceTo = [from](const BaseMonster* other) {
            return Distance(from, other->GetNode().Position());
        };
        if (monster && !monster->IsKilled() && (kind.empty() || monster->GetDspName() == kind) &&
            (!nearest || distanceTo(monster) < distanceTo(nearest)))
            nearest = monster;
    }
    return nearest;
}

Vec2 StickToward(Vec3 from, Vec3 to) { return Engine::Normalized(Vec2(to.x - from.x, to.z - from.z)); }

} // namespace

bool Bot::IsReached(const Goal& goal) {
    switch (goal.landmark) {
    case Bot::Landmark::None: return false;
    case Bot::Landmark::Monster: {
        const Vec3 here = ObjectManager::m_MyHeroScript->GetNode().Position();
        const BaseMonster* enemy = NearestEnemy(here, goal.monster);
        const float reach = goal.monster.empty() ? RangedReach + 1 : LookingReach;
        return enemy && enemy->IsPossibleAttacked() && Distance(here, enemy->GetNode().Position()) < reach;
    }
    case Bot::Landmark::Boss:
        return std::ranges::any_of(ObjectManager::m_Monsters, [](const BaseMonster* monster) {
            return monster && monster->GetGrade() == MonGrade::BOSS;
        });
    case Bot::Landmark::Finisher: return Player::CanTap("QTE/Start");
    case Bot::Landmark::Fall: return PlayerHelper::IsStageClear();
    case Bot::Landmark::Shot: {
        const Node* shot = Node::Find(goal.look);
        const Engine::Camera* camera = Engine::Camera::Main();
        if (!shot || !camera)
            return false;
        const Vec3 onScreen = camera->WorldToScreen(shot->Position());
        const bool onWorld = onScreen.z > 0 && Engine::Box2{Vec2(0), Engine::Screen::Size()}.Contains(Vec2(onScreen));
        const Node* over = onWorld ? Engine::Inspection::NodeAt(Vec2(onScreen)) : nullptr;
        const bool seen = onWorld && (!over || !over->Get<Engine::Rect>());
        const auto isClear = [&](const Node& fighter) {
            return Distance(fighter.Position(), shot->Position()) > ShotInFlight;
        };
        return seen && isClear(ObjectManager::m_MyHeroScript->GetNode()) &&
               std::ranges::all_of(ObjectManager::m_Monsters,
                                   [&](const BaseMonster* monster) { return !monster || isClear(monster->GetNode()); });
    }
    }
    return false;
}

Bot::Outcome Bot::CurrentOutcome() {
    const BaseHero* hero = ObjectManager::m_MyHeroScript;
    if (!PlayerHelper::GetGameScene() || !hero)
        return Outcome::Left;
    if (GameSceneManager::GetCurProcess() == GameSceneManager::Process::RESULT)
        return Outcome::Won;
    return hero->IsDead() ? Outcome::Lost : Outcome::Fighting;
}

Bot::Outcome Bot::Fight(float seconds, const Goal& until) {
    for (const double end = m_Player.Seconds() + seconds;
         m_Player.Seconds() < end && CurrentOutcome() == Outcome::Fighting && !IsReached(until);) {
        Act();
        m_Player.Step();
    }
    m_Player.LiftAll();
    m_Player.Step();
    return CurrentOutcome();
}

void Bot::Act() {
    m_Player.Place(Finger::Tapping, std::nullopt);
    if (m_Player.Seconds() < m_NextDecision || !ObjectManager::m_MyHeroScript)
        return;
    m_NextDecision = m_Player.Seconds() + ReactionTime;
    Decide(*ObjectManager::m_MyHeroScript);
}

void Bot::Decide(const BaseHero& hero) {
    const Sight sight = Sight::Take();
    if (TapAny(sight.prompts))
        return;
    if (const BaseMonster* enemy = NearestEnemy(hero.GetNode().Position()))
        Engage(hero, *enemy, sight);
    else
        Explore(hero, sight);
}

void Bot::Engage(const BaseHero& hero, const BaseMonster& enemy, const Sight& sight) {
    const Vec3 here = hero.GetNode().Position();
    const Vec3 there = enemy.GetNode().Position();
    const float gap = Distance(Flat(here), Flat(there)) - enemy.GetBodyRadius();
    const bool melee = hero.GetJobT() == JobType::WARRIOR;
    const float reach = std::min(melee ? MeleeReach : RangedReach, hero.GetAutoAttackRange() - enemy.GetBodyRadius());
    if (gap > reach || !Pathfinder::IsInSight(here, there)) {
        Attack(nullptr);
        if (!WalkToward(here, there))
            Explore(hero, sight);
        return;
    }
    const Vec3 retreat = here + Engine::Normalized(Flat(here - there)) * RangedReach;
    if (!melee && gap < TooClose && sight.rush && hero.IsPossibleRush() && Pathfinder::IsClear(here, retreat)) {
        m_Player.SetStick(StickToward(here, retreat));
        Tap(sight.rush);
        return;
    }
    // With the stick at rest the hero aims by himself.
    m_Player.SetStick({});
    Attack(sight.attack);
    if ((gap < SkillReach || !melee) && enemy.IsPossibleAttacked() && hero.IsPossibleSkill())
        TapAny(sight.skills);
}

void Bot::Explore(const BaseHero& hero, const Sight& sight) {
    const Vec3 here = hero.GetNode().Position();
    std::vector<Vec3> places = sight.goals;
    std::ranges::sort(places, {}, [here](Vec3 place) { return Distance(here, place); });
    m_TreasureTime = sight.treasure.empty() ? 0 : m_TreasureTime + ReactionTime;
    for (const Vec3& box : m_TreasureTime < TreasurePatience ? sight.treasure : std::vector<Vec3>()) {
        if (Distance(here, box) < TreasureReach) {
            // The stick does not aim a shot: with no enemy near it flies where the hero faces, so one who shoots
            // turns to the box by walking into it first.
            const bool melee = hero.GetJobT() == JobType::WARRIOR;
            const bool facing = glm::dot(Engine::Normalized(Flat(hero.GetDirection())),
                                         Engine::Normalized(Flat(box - here))) >= FacingCosine;
            m_Player.SetStick(StickToward(here, box));
            return Attack(melee || facing ? sight.attack : nullptr);
        }
        // Its middle lies inside it, where no way leads.
        const Vec3 front = box + Engine::Normalized(Flat(here - box)) * (TreasureReach - 0.3f);
        if (Distance(here, box) < 2 * RangedReach && Pathfinder::IsClear(here, front))
            places.insert(places.begin(), front);
    }
    Attack(nullptr);
    if (std::ranges::none_of(places, [&](Vec3 place) { return WalkToward(here, place); }))
        m_Player.SetStick({});
}

bool Bot::WalkToward(Vec3 from, Vec3 goal) {
    if (Pathfinder::IsClear(from, goal)) {
        m_Player.SetStick(StickToward(from, goal));
        return true;
    }
    const bool leadsThere = !m_Way.empty() && Distance(m_Way.front(), goal) < RangedReach;
    if (!leadsThere || m_Player.Seconds() >= m_NextSearch) {
        m_Way = Pathfinder::Find(from, goal);
        m_NextSearch = m_Player.Seconds() + WayLifetime;
    }
    while (m_Way.size() > 1 &&
           (Distance(Flat(from), m_Way.back()) < CornerReached || Pathfinder::IsClear(from, m_Way.end()[-2])))
        m_Way.pop_back();
    if (!m_Way.empty())
        m_Player.SetStick(StickToward(from, m_Way.back()));
    return !m_Way.empty();
}

void Bot::Attack(Node* button) { m_Player.Place(Finger::Attack, button ? Player::ReachOf(*button) : std::nullopt); }

bool Bot::Tap(Node* button) {
    const std::optional<Vec2> point = Player::ReachOf(*button);
    m_Player.Place(Finger::Tapping, point);
    return point.has_value();
}

bool Bot::TapAny(const std::vector<Node*>& buttons) {
    // In turn, since one that was just tapped may still be fading.
    for (std::size_t tried = 0; tried < buttons.size(); ++tried)
        if (Tap(buttons[m_Turn++ % buttons.size()]))
            return true;
    return false;
}

} // namespace Playtest
