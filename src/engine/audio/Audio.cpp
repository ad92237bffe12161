#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Time.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Node.h"

#include <utility>

namespace Engine {

namespace {

constexpr std::string_view ListenerTag = "MainCamera";
/// Everything that a camera shows of a fight is this near, and at full volume.
constexpr float NearDistance = 14;
constexpr float FarDistance = 40;
constexpr float FarVolume = 0.2f;
/// A sound this far to one side is panned the most.
constexpr float SideDistance = 8;
constexpr float WidestPan = 0.5f;

} // namespace

Audio::Audio(bool useDevice) : m_DeviceDue(useDevice) {}

Audio::~Audio() = default;

// Finding the device can take a tenth of a second, so it waits for the first sound or the end of the first frame.
Mixer* Audio::Device() {
    Audio& self = Self();
    if (std::exchange(self.m_DeviceDue, false)) {
        self.m_Mixer = Mixer::Open();
        if (self.m_Mixer)
            Application::PauseChanged().Subscribe([&self](bool paused) { self.m_Mixer->SetPaused(paused); });
    }
    return self.m_Mixer.get();
}

void Audio::PlayAt(const Asset<AudioClip>& clip, Vec3 point, float volume) {
    if (!clip)
        return;
    Remember(clip, volume, point);
    if (Mixer* device = Device())
        device->Start({.clip = clip, .level = LevelAt(point, volume)});
}

VoiceLevel Audio::LevelAt(Vec3 point, float volume) {
    const Node* listener = Self().Listener();
    if (!listener)
        return {.volume = volume};
    const Vec3 offset = point - listener->Position();
    const float far = std::clamp((glm::length(offset) - NearDistance) / (FarDistance - NearDistance), 0.0f, 1.0f);
    const float side = std::clamp(glm::dot(offset, listener->Right()) / SideDistance, -1.0f, 1.0f);
    return {.volume = volume * std::lerp(1.0f, FarVolume, far), .pan = side * WidestPan};
}

Node* Audio::Listener() {
    if (!m_Listener || !m_Listener->IsActive())
        m_Listener = Node::FindTagged(ListenerTag);
    return m_Listener.Get();
}

void Audio::Remember(const Asset<AudioClip>& clip, float volume, Vec3 position) {
    Audio& self = Self();
    self.m_Plays[self.m_PlayCount++ % RememberedPlays] = {clip, volume, position, Time::Frame()};
}

std::vector<Audio::Play> Audio::RecentPlays() {
    const Audio& self = Self();
    std::vector<Play> plays;
    for (std::size_t i = self.m_PlayCount - std::min(self.m_PlayCount, RememberedPlays); i < self.m_PlayCount; ++i)
        plays.push_back(self.m_Plays[i % RememberedPlays]);
    return plays;
}

int Audio::CountPlays(std::string_view clipName) {
    const auto matches = [clipName](const Play& play) { return play.clip && play.clip->Name() == clipName; };
    return static_cast<int>(std::ranges::count_if(Self().m_Plays, matches));
}

void Audio::FinishDecoding() {
    if (Mixer* device = Device())
        device->FinishDecoding();
}

void Audio::EndFrame() {
    if (Mixer* device = Device())
        device->StartWaiting();
}

} // namespace Engine
