/// Plays one clip at a time, once or in a loop, in real time whatever the time scale. Switching it off stops it.
#pragma once

#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace Engine {

class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// Starts the clip from its beginning. Nothing happens without a clip, or on a source that is switched off.
    void Play();
    void Stop();
    /// Follows the engine's clock, not the device's.
    bool IsPlaying() const { return m_Playing; }

    const Asset<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);

    bool Loops() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }
    /// The speed, from 0.25 to 4. Set it before Play.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    /// A spatial source is heard from its node's place, fading linearly with distance; any other is the same
    /// everywhere.
    bool IsSpatial() const { return m_Spatial; }
    void SetSpatial(bool spatial) { m_Spatial = spatial; }

    void OnEnable() override;
    void OnLateUpdate(float delta) override;
    void OnDisable() override { Stop(); }

private:
    VoiceLevel Level() const;
    void UpdateVoice();
    void StopVoice();

    Asset<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    bool m_Spatial = false;
    /// Plays whenever the source is switched on.
    bool m_PlayOnStart = false;

    bool m_Playing = false;
    /// Seconds into the clip.
    float m_Position = 0;
    VoiceId m_Voice = VoiceId::None;
    bool m_VoiceLoops = false;
};

} // namespace Engine
