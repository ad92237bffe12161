/// The transit scene, through which one scene gives way to the next, so that the two never fill the memory together.
#pragma once

#include "core/Common.h"

namespace Quoril {

class ResetScene : public Engine::Component {
public:
    static void LoadLevel(std::string_view nextSceneName, bool bUseLoadingScene);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate(float delta) override;

private:
    static inline std::string m_NextSceneName;
    static inline bool m_bUseLoadingScene = false;
};

} // namespace Quoril
