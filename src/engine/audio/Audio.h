/// Plays sounds, as heard from the node tagged "MainCamera". All but the sound itself is the same without a device.
#pragma once

#include "engine/audio/Voice.h"
#include "engine/base/Object.h"
#include "engine/base/Service.h"
#include "engine/math/Math.h"

namespace Engine {

class Mixer;
class Node;

class Audio : public Service<Audio> {
public:
    /// A clip that was started, by PlayAt or by an AudioSource.
    struct Play {
        Asset<AudioClip> clip;
        /// As it was asked for, whatever the distance.
        float volume = 1;
        Vec3 position;
        std::uint64_t frame = 0;
    };

    static constexpr std::size_t RememberedPlays = 256;

    /// Silent when `useDevice` is false, or when the machine has no sound device.
    explicit Audio(bool useDevice);
    ~Audio();

    /// Plays the clip once, to its end, also across a change of scene. No clip, no sound.
    static void PlayAt(const Asset<AudioClip>& clip, Vec3 point, float volume = 1);

    /// How a sound at the point reaches the listener: a little to its side, and fainter beyond the near surroundings.
    static VoiceLevel LevelAt(Vec3 point, float volume);

    /// The latest plays, oldest first.
    static std::vector<Play> RecentPlays();
    /// How many of them were of the clip with this name, such as "SND_GetCoin".
    static int CountPlays(std::string_view clipName);

    /// Waits until every clip that a sound waits for is decoded, and starts those sounds. Otherwise a clip heard for
    /// the first time is decoded in the background, and its sound starts at the end of the frame that finds it done.
    static void FinishDecoding();

    void EndFrame();

private:
    friend class AudioSource;

    static void Remember(const Asset<AudioClip>& clip, float volume, Vec3 position);
    /// Null when silent.
    static Mixer* Device();
    Node* Listener();

    bool m_DeviceDue;
    std::unique_ptr<Mixer> m_Mixer;
    Ref<Node> m_Listener;
    std::array<Play, RememberedPlays> m_Plays;
    std::size_t m_PlayCount = 0;
};

} // namespace Engine
