/// The calls by name with which fighters move the battle's camera. Without such a camera they do nothing.
#pragma once

#include "actors/pools/ObjectManager.h"

namespace Quoril::CameraCues {

inline constexpr std::string_view SmallShake = "Ani_CAM_ShakeY_Small";
inline constexpr std::string_view HeavyShake = "Ani_CAM_ShakeY";
/// Along the line of sight.
inline constexpr std::string_view Jolt = "Ani_CAM_ShakeZ";

inline void Send(std::string_view method, const Engine::Argument& argument = {}) {
    if (Node* camera = ObjectManager::m_MainCamObj)
        camera->Call(method, argument);
}

inline void Shake(std::string_view shake) { Send("PlayShakeAni", shake); }
inline void Play(std::string_view move) { Send("PlayCamAni", move); }
inline void Reset() { Send("ResetCamera"); }

} // namespace Quoril::CameraCues
