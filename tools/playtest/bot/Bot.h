/// Plays a battle by the on-screen controls alone, about as well as a practised player.
#pragma once

#include "playtest/Player.h"
#include "playtest/bot/Sight.h"

#include <string>

namespace Quoril {
class BaseHero;
class BaseMonster;
} // namespace Quoril

namespace Playtest {

class Bot {
public:
    enum class Outcome { Fighting, Won, Lost, Left };

    /// What a fight may be stopped at: a monster in reach of a skill, a boss's entrance, the finisher's button, a
    /// monster's shot in flight toward the hero, or the fall of the boss that wins the stage.
    enum class Landmark { None, Monster, Boss, Finisher, Shot, Fall };

    /// A landmark; a monster landmark may name the kind, by the text key of its name, that must be the one in reach,
    /// and a shot landmark names the look of the shot, such as "Look_FR" for a fire bolt.
    struct Goal {
        Landmark landmark = Landmark::None;
        std::string monster;
        std::string look;
    };

    explicit Bot(Player& player) : m_Player(player) {}

    /// Plays until the battle ends or the landmark is reached, and for `seconds` at most.
    Outcome Fight(float seconds, Landmark until = Landmark::None) { return Fight(seconds, Goal{until, {}}); }
    Outcome Fight(float seconds, const Goal& until);
    /// Moves the fingers for the next frame, which the caller runs.
    void Act();

    static Outcome CurrentOutcome();
    static bool IsReached(const Goal& goal);

private:
    using Vec3 = Engine::Vec3;

    void Decide(const Quoril::BaseHero& hero);
    void Engage(const Quoril::BaseHero& hero, const Quoril::BaseMonster& enemy, const Sight& sight);
    void Explore(const Quoril::BaseHero& hero, const Sight& sight);
    /// False when no way leads there.
    bool WalkToward(Vec3 from, Vec3 goal);
    void Attack(Node* button);
    bool Tap(Node* button);
    bool TapAny(const std::vector<Node*>& buttons);

    Player& m_Player;
    double m_NextDecision = 0;
    double m_NextSearch = 0;
    double m_TreasureTime = 0;
    std::size_t m_Turn = 0;
    std::vector<Vec3> m_Way;
};

} // namespace Playtest
