/// Keeps the hero readable behind a boss, a crowd or scenery: wherever something stands between it and the camera,
/// its silhouette shows through in the hero's own colour.
#pragma once

#include "core/Common.h"

namespace Quoril {

class HeroSilhouette : public Engine::Component {
public:
    static void Describe(Engine::Type<HeroSilhouette>& type);

    /// The model's renderers exist by the time the hero first updates.
    void OnStart() override;

private:
    Color m_Color{1, 1, 1, 0.8f};
};

} // namespace Quoril
