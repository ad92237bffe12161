/*
 * Plays voices through SDL_mixer. A clip of ten seconds or more goes to the single music stream; a
 * shorter one takes a channel and waits there while a background task decodes it. A channel whose
 * samples are not ready at once starts in a later StartWaiting or FinishDecoding. Ids rise with
 * each Start, and later calls look a voice up by its id, so an id whose place has been taken over
 * matches nothing. The limiter works on the finished mix.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/OggFile.h"

#include <SDL.h>

namespace Engine {

namespace {

constexpr int Rate = 44100;
constexpr int BufferFrames = 1024;
constexpr float ShortestStream = 10;
constexpr int Forever = -1;
constexpr int AllChannels = -1;
constexpr float Ceiling = 0.98f;
/// The limiter lets go over about a fifth of a second.
constexpr float LimiterRelease = 5.0f / (2 * Rate);

int DeviceVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Only the far side is turned down: at a pan of 0.5 the right stays at 255 and the left, called
// with -0.5, falls to 127.
Uint8 SideVolume(float pan) { return static_cast<Uint8>(std::clamp(1 + pan, 0.0f, 1.0f) * SDL_MAX_UINT8); }

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card ALSA fills the terminal with complaints, where the log has one line.
void QuietAlsa() {
    // The library stays loaded, or it would forget the handler.
    static void* const library = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

} // namespace

std::unique_ptr<Mixer> Mixer::Open() {
    QuietAlsa();
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // The last 0 allows the device no other format, so Limit may read its bytes as floats, and
    // samples decoded at Rate need no conversion.
    if (!started || Mix_OpenAudioDevice(Rate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
        Log::Message("There is no sound device, so the game runs silent ({})", SDL_GetError());
        if (started)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    auto mixer = std::make_unique<Mixer>();
    Mix_AllocateChannels(ChannelCount);
    Mix_SetPostMix(Limit, &mixer->m_LimiterGain);
    return mixer;
}

Mixer::~Mixer() {
    // The callback writes to m_LimiterGain, so it is taken off before anything else goes. The
    // stream is freed while the mixer is still open, and the channels' samples outlive the
    // closing, since members are destroyed after this body.
    Mix_SetPostMix(nullptr, nullptr);
    m_Stream.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Limit(void* gain, Uint8* stream, int bytes) {
    float& current = *static_cast<float*>(gain);
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        current += (1 - current) * LimiterRelease;
        // The gain drops at once and recovers slowly: a sample of 1.96 at full gain sets it to 0.5
        // and leaves as 0.98. Left and right share one gain, so the balance holds.
        if (std::abs(sample) * current > Ceiling)
            current = Ceiling / std::abs(sample);
        sample *= current;
    }
}

VoiceId Mixer::Start(const Voice& voice) {
    const VoiceId id{++m_Started};
    if (voice.clip->Length() >= ShortestStream)
        StartStream(id, voice);
    else
        StartChannel(id, voice);
    return id;
}

void Mixer::StartStream(VoiceId id, const Voice& voice) {
    m_Stream.reset(Mix_LoadMUS(voice.clip->File().file.c_str()));
    m_StreamId = id;
    SetLevel(id, voice.level);
    if (!m_Stream || Mix_PlayMusic(m_Stream.get(), voice.loop ? Forever : 0) != 0)
        voice.clip->File().Fail(Mix_GetError());
}

void Mixer::StartChannel(VoiceId id, const Voice& voice) {
    const int channel = PickChannel();
    // The device may still be reading the old chunk, whose samples the next line lets go.
    Mix_HaltChannel(channel);
    m_Channels[channel] = {.id = id, .voice = voice, .samples = SamplesOf(voice), .waiting = true};
    StartWaiting();
}

Mixer::Samples Mixer::SamplesOf(const Voice& voice) {
    const auto decode = [&voice] {
        // Pitch is made by resampling: at pitch 2 a second becomes 22050 pairs, which the device
        // plays in half a second. The task holds its own reference to the clip.
        return std::async(std::launch::async, [clip = voice.clip, rate = Rate / voice.pitch] {
            return OggFile(clip->File()).DecodeStereo(rate);
        });
    };
    if (voice.pitch != 1)
        return decode();
    // Kept by path and at normal pitch only; other pitches are decoded for each play. A decode
    // still under way is shared too, so two quick plays start one task.
    Samples& kept = m_Decoded[voice.clip->File().path];
    if (!kept.valid())
        kept = decode();
    return kept;
}

int Mixer::PickChannel() const {
    const auto worth = [this](int channel) {
        const Channel& used = m_Channels[channel];
        const bool busy = used.waiting || Mix_Playing(channel);
        // The smallest tuple loses its channel: idle before busy, then one-shot before looping,
        // then the lowest id, which is the oldest.
        return std::tuple(busy, busy && used.voice.loop, used.id);
    };
    int best = 0;
    for (int channel = 1; channel < ChannelCount; ++channel)
        if (worth(channel) < worth(best))
            best = channel;
    return best;
}

void Mixer::StartWaiting() {
    for (int index = 0; index < ChannelCount; ++index) {
        Channel& channel = m_Channels[index];
        if (!channel.waiting || channel.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            continue;
        // Cleared before get(), which throws if decoding failed, so one failure is not thrown
        // again on every call.
        channel.waiting = false;
        const std::vector<float>& samples = channel.samples.get();
        // The device only reads a chunk, though its type does not say so.
        channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data())),
                         .alen = static_cast<Uint32>(samples.size() * sizeof(float)),
                         .volume = MIX_MAX_VOLUME};
        ApplyLevel(index);
        Mix_PlayChannel(index, &channel.chunk, channel.voice.loop ? Forever : 0);
    }
}

void Mixer::FinishDecoding() {
    for (const Channel& channel : m_Channels)
        if (channel.waiting)
            channel.samples.wait();
    StartWaiting();
}

void Mixer::SetLevel(VoiceId id, VoiceLevel level) {
    if (id == m_StreamId)
        Mix_VolumeMusic(DeviceVolume(level.volume));
    for (int channel = 0; channel < ChannelCount; ++channel)
        if (m_Channels[channel].id == id && m_Channels[channel].voice.level != level) {
            // A waiting channel keeps the level here, and StartWaiting applies it again just
            // before the sound begins.
            m_Channels[channel].voice.level = level;
            ApplyLevel(channel);
        }
}

void Mixer::ApplyLevel(int channel) {
    const VoiceLevel level = m_Channels[channel].voice.level;
    Mix_Volume(channel, DeviceVolume(level.volume));
    Mix_SetPanning(channel, SideVolume(-level.pan), SideVolume(level.pan));
}

void Mixer::Stop(VoiceId id) {
    if (id == m_StreamId)
        m_Stream.reset();
    for (int channel = 0; channel < ChannelCount; ++channel)
        if (m_Channels[channel].id == id) {
            // Halted first, because clearing the channel may free the samples being played.
            // Clearing also drops a voice that is still waiting, so it never starts.
            Mix_HaltChannel(channel);
            m_Channels[channel] = {};
        }
}

void Mixer::SetPaused(bool paused) {
    if (paused) {
        Mix_Pause(AllChannels);
        Mix_PauseMusic();
    } else {
        Mix_Resume(AllChannels);
        Mix_ResumeMusic();
    }
}

} // namespace Engine
