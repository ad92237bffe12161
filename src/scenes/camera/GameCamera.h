/// The battle camera's rig. It follows the camera target; below it hang a node that shakes and the camera itself, each
/// with clips of its own. While the boss bar is up, it looks as far ahead as it takes to show the whole boss under the
/// bar, as long as the player's hero stays well above the bottom of the screen.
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
    /// How the rig stands off from the camera target in a boss fight.
    struct Framing {
        /// Along the ground, ahead, and along the camera's view.
        struct Axes {
            Vec3 ahead, view;
        };

        /// How far it looks ahead, and how far it draws back.
        float lead = 0, pull = 0;

        Vec3 Offset(const Axes& axes) const { return axes.ahead * lead - axes.view * pull; }
    };

    /// The framing that shows the whole of the boss on the bar under the bar, with the player's hero well above the
    /// bottom of the screen: as little of a look ahead as serves, and then as little of a draw back.
    Framing BossFraming(const Framing::Axes& axes) const;

    Vec3 m_BaseOffset{0};
    Quat m_BaseRot;
    /// Eased toward BossFraming.
    Framing m_Framing;
    /// The camera's place under the rig in the last picture, by which a cut to another shot shows.
    struct Shot {
        Vec3 position{0};
        Quat rotation;
    } m_Shot;
    bool m_bFocusIn = false;
    Ref<Engine::ClipPlayer> m_Cam;
    Ref<Engine::ClipPlayer> m_ShakeObj;
};

} // namespace Quoril
