/// A small player of music and sounds that outlives its scene. A later copy removes itself.
#pragma once

#include "core/Common.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Quoril {

class MusicManager : public Engine::Component {
public:
    using Clip = Asset<Engine::AudioClip>;

    /// How a single sound is played.
    struct Playback {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
    };

    static void Describe(Engine::Type<MusicManager>& type);

    static MusicManager* Instance() { return instance; }

    /// Plays a clip of "Sounds/", unless it is the one that this began last.
    void PlayBG(std::string_view fileName, float volume);
    void PlayBG(Clip clip);
    /// While something is playing, it only exchanges the clip.
    void PlayClip(std::string_view filename, bool loop, float volume);
    void StopBG();

    /// A source on a node of its own, for the caller to start. Unless it loops it removes itself after the clip.
    static Engine::AudioSource& Play(const Clip& clip, Node& emitter, const Playback& playback);
    static Engine::AudioSource& Play(const Clip& clip, Vec3 point, const Playback& playback);

    void OnCreate() override;

private:
    static inline Ref<MusicManager> instance;

    Ref<Engine::AudioSource> m_AudioMgr;
    std::string m_CurMusicName;
};

} // namespace Quoril
