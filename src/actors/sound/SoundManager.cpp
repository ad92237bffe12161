/*
 * Turns sound ids into playback. One-shot requests pass through Reserve into s_Reserved and wait
 * there until Update plays them and empties the list, while music goes straight to the scene's
 * source in s_BGM. Init fills the clip table and forgets the source, so it has to run before
 * InitBGM, which in turn comes before PlayBGM. Volumes are read from the preferences at the moment
 * they are applied.
 */
#include "actors/sound/SoundManager.h"

#include "actors/pools/ObjectManager.h"
#include "core/defines/GeneralDefine.h"
#include "core/defines/HeroDefine.h"
#include "core/defines/SoundDefine.h"
#include "core/logging/DebugLog.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Ui.h"

namespace Quoril {
namespace {

constexpr std::string_view MusicKey = "Music";
constexpr std::string_view SoundsKey = "Sounds";
constexpr float DefaultVolume = 0.5f;

struct Reservation {
    int sndId;
    Vec3 position;
};

/// By sound id; null where the file is missing.
std::vector<Asset<Engine::AudioClip>> s_AudioClips;
std::vector<Reservation> s_Reserved;
Ref<Engine::AudioSource> s_BGM;

// The signed size lets -1 fail as it should: with 3 clips, 0 to 2 pass, and before Init no id
// does.
bool IsSound(int sndId) { return sndId >= 0 && sndId < std::ssize(s_AudioClips); }

bool Reserve(int sndId, Vec3 position) {
    if (!IsSound(sndId) || GeneralDefine::IsSndOff())
        return false;
    // The first request in a frame fixes the position. Asking for sound 4 at two places leaves one
    // entry at the first place, and both calls return true.
    if (std::ranges::find(s_Reserved, sndId, &Reservation::sndId) == s_Reserved.end()) {
        s_Reserved.push_back({sndId, position});
        SoundManager::RefreshBGMVolume();
    }
    return true;
}

void RefreshUiVolume() { Engine::Ui::SetSoundVolume(GeneralDefine::IsSndOff() ? 0 : SoundManager::GetEffectsVolume()); }

} // namespace

void SoundManager::Init() {
    s_AudioClips.clear();
    for (const std::string_view path : SoundDefine::m_SndSrcPaths)
        s_AudioClips.push_back(Engine::Resources::Load<Engine::AudioClip>(path));
    // Reserve keeps one entry per id, so the list does not outgrow this capacity, which clear() in
    // Reset leaves in place.
    s_Reserved.reserve(s_AudioClips.size());
    s_BGM = nullptr;
    RefreshUiVolume();
}

void SoundManager::InitBGM() {
    const Node* node = Node::Find("BGM");
    s_BGM = node ? node->Get<Engine::AudioSource>() : nullptr;
    if (s_BGM)
        s_BGM->SetMute(GetMusicVolume() == 0);
    else
        Log::Error("Not Found BGM Object");
}

Engine::AudioSource* SoundManager::GetBGM() { return s_BGM; }

bool SoundManager::PlayBGM(int sndId) {
    if (!IsSound(sndId) || GeneralDefine::m_BGMOff || !s_BGM)
        return false;
    s_BGM->Stop();
    s_BGM->SetClip(s_AudioClips[sndId]);
    s_BGM->SetLoop(sndId != SoundDefine::m_WinBgMId);
    // The source may still carry a volume from SetBGMVolume, so the player's preference is put
    // back before the tune starts.
    RefreshBGMVolume();
    s_BGM->Play();
    return true;
}

void SoundManager::StopBGM() {
    if (s_BGM)
        s_BGM->Stop();
}

void SoundManager::SetBGMVolume(float vol) {
    if (s_BGM)
        s_BGM->SetVolume(vol);
}

float SoundManager::GetMusicVolume() { return Engine::Preferences::GetFloat(MusicKey, DefaultVolume); }

void SoundManager::SetMusicVolume(float vol) {
    Engine::Preferences::SetFloat(MusicKey, vol);
    SetBGMVolume(vol);
    // Any volume other than zero lifts the mute that InitBGM or an earlier zero has set.
    if (s_BGM)
        s_BGM->SetMute(vol == 0);
}

float SoundManager::GetEffectsVolume() { return Engine::Preferences::GetFloat(SoundsKey, DefaultVolume); }

void SoundManager::SetSoundsVolume(float vol) {
    Engine::Preferences::SetFloat(SoundsKey, vol);
    RefreshUiVolume();
}

bool SoundManager::PlaySnd(int sndId, const Node& srcObj) { return Reserve(sndId, srcObj.Position()); }

bool SoundManager::PlaySnd(int sndId) {
    // Outside battle nobody names a camera, and a sound at the origin would fade as the hero walks away from it.
    const Node* camera =
        ObjectManager::m_MainCamObj ? ObjectManager::m_MainCamObj.Get() : Node::FindTagged("MainCamera");
    return Reserve(sndId, camera ? camera->Position() : Vec3(0));
}

void SoundManager::PlayHeroWinSnd(JobType jobT) { PlaySnd(Engine::Random::Pick(HeroDefine::m_WinVocIds[Index(jobT)])); }

void SoundManager::Update(float) {
    for (const auto& [sndId, position] : s_Reserved) {
        // Reserve lets in just the ids within the table, so the index needs no check, but the clip
        // there may be null.
        if (s_AudioClips[sndId])
            Engine::Audio::PlayAt(s_AudioClips[sndId], position, GetEffectsVolume());
        else
            DebugLog::Log("Not Found Snd key:{}", sndId);
    }
    Reset();
}

void SoundManager::Reset() { s_Reserved.clear(); }

} // namespace Quoril
