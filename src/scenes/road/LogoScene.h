/// The maker's logo, which calls out its name and passes on to the patch scene.
#pragma once

#include "core/Common.h"

namespace Quoril {

class LogoScene : public Engine::Component {
public:
    /// The scene has passed on once in this run.
    static inline bool m_bRetrunLogoScene = false;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    Engine::Routine LogoStep();
};

} // namespace Quoril
