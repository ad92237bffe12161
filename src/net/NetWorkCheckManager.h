/// The periodic check that brings the chat connection back.
#pragma once

#include "engine/scene/Component.h"

namespace Quoril {

class NetWorkCheckManager : public Engine::Component {
public:
    static constexpr std::string_view NAME = "_NetWorkCheckManager";
    static constexpr float m_CheckTime = 10;

    static NetWorkCheckManager& Instance();
    /// Lets the instance's node outlive its scene.
    static void Init();

    /// The loading screen and the battle call it each frame.
    static void CheckUpdate();
    static void NetworkCheck();

private:
    static inline float m_CurPassTime = 0;
};

} // namespace Quoril
