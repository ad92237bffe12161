/// Lists the battle's loot, and last its gold.
#pragma once

#include "core/Common.h"

namespace Quoril {

class RewardFrame;

class RewardsDisplayer : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardsDisplayer>& type);

    void Show();

private:
    RewardFrame& AddFrame(const Engine::Template& source);

    Asset<Engine::Template> _lootFrameTemplate, _goldFrameTemplate;
    Ref<Node> _framesRoot;
    std::vector<Ref<Node>> _frames;
};

} // namespace Quoril
