/// The sound device. A short clip is decoded off the frame thread when it is first played, and kept; a long one is
/// streamed at its own pitch, in the middle, and takes the place of the last long one.
#pragma once

#include "engine/audio/Voice.h"

#include <SDL_mixer.h>

#include <future>

namespace Engine {

class Mixer {
public:
    /// Null when the machine has no sound device.
    static std::unique_ptr<Mixer> Open();
    ~Mixer();

    VoiceId Start(const Voice& voice);
    void SetLevel(VoiceId id, VoiceLevel level);
    void Stop(VoiceId id);
    void SetPaused(bool paused);
    /// Starts the voices whose clips have been decoded since the last call.
    void StartWaiting();
    /// Waits until the clips of all the waiting voices are decoded, and starts them.
    void FinishDecoding();

private:
    static constexpr int ChannelCount = 32;

    using Samples = std::shared_future<std::vector<float>>;

    struct Channel {
        VoiceId id = VoiceId::None;
        Voice voice;
        Samples samples;
        Mix_Chunk chunk{};
        bool waiting = false;
    };

    /// Turns the whole mix down for as long as the sum of the voices would clip.
    static void Limit(void* gain, Uint8* stream, int bytes);

    void StartStream(VoiceId id, const Voice& voice);
    void StartChannel(VoiceId id, const Voice& voice);
    Samples SamplesOf(const Voice& voice);
    /// An idle channel, or else the one with the oldest voice that does not loop.
    int PickChannel() const;
    void ApplyLevel(int channel);

    std::array<Channel, ChannelCount> m_Channels;
    std::map<std::string, Samples> m_Decoded;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> m_Stream{nullptr, Mix_FreeMusic};
    VoiceId m_StreamId = VoiceId::None;
    std::uint64_t m_Started = 0;
    /// Belongs to the device's thread.
    float m_LimiterGain = 1;
};

} // namespace Engine
