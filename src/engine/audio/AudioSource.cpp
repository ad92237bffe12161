#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"

namespace Engine {

namespace {

constexpr float LowestPitch = 0.25f;
constexpr float HighestPitch = 4;

} // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::m_Clip);
    type.Field("loop", &AudioSource::m_Loop);
    type.Field("volume", &AudioSource::SetVolume);
    type.Field("pitch", &AudioSource::SetPitch);
    type.Field("mute", &AudioSource::m_Mute);
    type.Field("spatial", &AudioSource::m_Spatial);
    type.Field("playOnStart", &AudioSource::m_PlayOnStart);
    type.Method("Play", &AudioSource::Play);
    type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    Stop();
    // Not IsRunning(): a neighbour may start the music from its OnCreate, before this source has been enabled.
    if (!m_Clip || !IsEnabled() || !GetNode().IsActive())
        return;
    m_Playing = true;
    m_Position = 0;
    Audio::Remember(m_Clip, m_Volume, GetNode().Position());
}

void AudioSource::Stop() {
    m_Playing = false;
    StopVoice();
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    if (clip != m_Clip)
        Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_Volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetPitch(float pitch) { m_Pitch = std::clamp(pitch, LowestPitch, HighestPitch); }

void AudioSource::OnEnable() {
    if (m_PlayOnStart && !m_Playing)
        Play();
}

void AudioSource::OnLateUpdate(float /*delta*/) {
    if (!m_Playing)
        return;
    UpdateVoice();
    m_Position += Time::UnscaledDelta() * m_Pitch;
    const float length = m_Clip->Length();
    if (m_Position < length)
        return;
    // The device lags a little behind, so a voice that has ended here is left to ring out.
    m_Playing = m_Loop;
    m_Position -= length;
}

VoiceLevel AudioSource::Level() const {
    const float volume = m_Mute ? 0 : m_Volume;
    return m_Spatial ? Audio::LevelAt(GetNode().Position(), volume) : VoiceLevel{.volume = volume};
}

// The device hears of a play only here, late in the frame, so that what is set right after Play() holds from the start.
void AudioSource::UpdateVoice() {
    Mixer* device = Audio::Device();
    if (!device)
        return;
    if (m_VoiceLoops != m_Loop)
        StopVoice();
    if (m_Voice != VoiceId::None) {
        device->SetLevel(m_Voice, Level());
        return;
    }
    m_Voice = device->Start({.clip = m_Clip, .level = Level(), .loop = m_Loop, .pitch = m_Pitch});
    m_VoiceLoops = m_Loop;
}

void AudioSource::StopVoice() {
    if (m_Voice != VoiceId::None)
        Audio::Device()->Stop(std::exchange(m_Voice, VoiceId::None));
}

} // namespace Engine
