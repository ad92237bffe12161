/// The battle camera's rig. It follows the camera target; below it hang a node that shakes and the camera itself, each
/// with clips of its own.
#pragma once

#include "core/Common.h"

namespace Engine {
class ClipPlayer;
} // namespace Engine

namespace Quoril {

class GameCamera : public Engine::Component {
public:
    static void Describe(Engine::Type<GameCamera>& type);

    void OnLoaded() override;
    void OnLateUpdate(float delta) override;

    /// Stops following, and looks back at a point from the side that `dir` leads to.
    void SetFocusIn(Vec3 pos, Vec3 dir);
    /// The same for a character, from `yOffset` above.
    void SetFocusIn(const Node& mon, Vec3 dir, float yOffset);
    void SetFocusOut();
    void SetBaseOffset(Vec3 offset) { m_BaseOffset = offset; }
    /// Takes effect at the next SetFocusOut.
    void SetBaseRot(Quat rotation) { m_BaseRot = rotation; }
    /// Takes both from a marker's local transform.
    void SetBase(const Node& marker);

    /// A clip that the rig lacks plays nothing.
    void PlayCamAni(std::string_view name);
    void StopCamAni();
    void PlayShakeAni(std::string_view aniName);
    void StopShakeAni();
    /// Ends the shaking; a camera move plays on.
    void StopAllAni() { StopShakeAni(); }
    void ResetCamera();

    /// The rig of the running battle, or null.
    static GameCamera* Main();
    /// Puts the camera target on the player's hero at once, ends the shaking and, given a marker, takes the base from
    /// it. Returns the rig, or null where the battle has none.
    static GameCamera* FrameMyHero(const Node* marker);

private:
    Vec3 m_BaseOffset{0};
    Quat m_BaseRot;
    bool m_bFocusIn = false;
    Ref<Engine::ClipPlayer> m_Cam;
    Ref<Engine::ClipPlayer> m_ShakeObj;
};

} // namespace Quoril
