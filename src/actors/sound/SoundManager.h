/// Plays the music and the one-shot sounds. Requests are gathered over a frame, so ten hits at once sound like one.
#pragma once

#include "core/Common.h"
#include "core/EnumDefine.h"

namespace Engine {
class AudioSource;
} // namespace Engine

namespace Quoril {

class SoundManager {
public:
    /// Loads every clip.
    static void Init();
    /// Every sound ships with the game, so a downloaded bundle changes nothing.
    static void InitForAssetBundle(std::string_view /*bundleName*/, int /*version*/) {}

    /// Takes the scene's "BGM" node as the source of the music. Without one the scene stays without music.
    static void InitBGM();
    static Engine::AudioSource* GetBGM();
    /// Loops everything but the victory tune. False when nothing was started.
    static bool PlayBGM(int sndId);
    static void StopBGM();
    /// Changes what is heard, but not the player's preference.
    static void SetBGMVolume(float vol);
    static void RefreshBGMVolume() { SetBGMVolume(GetMusicVolume()); }

    /// The player's preferences, from 0 to 1.
    static float GetMusicVolume();
    static void SetMusicVolume(float vol);
    static float GetEffectsVolume();
    static void SetSoundsVolume(float vol);

    /// Reserves a sound at the node, or at the camera. False when sound is off or there is no such id, as with -1.
    static bool PlaySnd(int sndId, const Node& srcObj);
    static bool PlaySnd(int sndId);
    static void PlayHeroWinSnd(JobType jobT);

    /// Plays what was reserved; every scene calls it once a frame.
    static void Update(float delta);
    /// Drops what was reserved.
    static void Reset();
};

} // namespace Quoril
