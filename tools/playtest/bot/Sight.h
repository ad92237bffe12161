/// What the bot sees of a battle at one moment: its controls, and the places worth walking to.
#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace Playtest {

struct Sight {
    /// Looks over the active nodes once.
    static Sight Take();

    Engine::Node* attack = nullptr;
    Engine::Node* rush = nullptr;
    /// Those that are unlocked and not reloading.
    std::vector<Engine::Node*> skills;
    /// What asks for a tap whatever else goes on: a tip, a dialogue, a quick-time target or an upgrade.
    std::vector<Engine::Node*> prompts;
    /// The areas that start something when the hero walks in.
    std::vector<Engine::Vec3> goals;
    /// Treasure boxes that are still shut.
    std::vector<Engine::Vec3> treasure;
};

} // namespace Playtest
