/// Leaves an afterimage of the model that it sits on each time it is switched on.
#pragma once

#include "core/Common.h"

#include <optional>
#include <vector>

namespace Quoril {

class HeroBlur : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroBlur>& type);

    void OnEnable() override;
    void OnDisable() override;

private:
    /// How long an afterimage lasts.
    float lifeCycle = 2;
    /// The colour and the width of its outline.
    Color col;
    float width = 0;
    /// The first afterimages, which vanish when the blur is first switched off. Later ones fade by themselves.
    std::optional<std::vector<Ref<Node>>> objs{std::in_place};
};

} // namespace Quoril
