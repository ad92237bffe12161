/// The row of cells that shows what a stage's monsters drop, and gold.
#pragma once

#include "core/Common.h"

namespace Quoril {

struct LevelsStruct;

class ObtainableItemsDisplayer : public Engine::Component {
public:
    static void Describe(Engine::Type<ObtainableItemsDisplayer>& type);

    void Display(const LevelsStruct& data);
    void ClearFrames();

private:
    Node& AddFrame(const Engine::Template& look);

    Ref<Node> _root;
    Asset<Engine::Template> _rewardFramePrefab;
    Asset<Engine::Template> _goldFramePrefab;
    std::vector<Ref<Node>> _currentFrames;
};

} // namespace Quoril
