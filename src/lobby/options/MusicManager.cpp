/*
 * Plays background music through one shared source, and single sounds through sources on nodes of
 * their own. The first instance to be created takes the static reference, adds the source and
 * stays across scenes. PlayBG, PlayClip and StopBG all work on that source, so a clip from one
 * replaces the clip of another. The static Play functions need no instance.
 */
#include "lobby/options/MusicManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Type.h"

namespace Quoril {

using Engine::AudioSource;

namespace {

MusicManager::Clip LoadSound(std::string_view name) {
    return Engine::Resources::Load<Engine::AudioClip>(fmt::format("Sounds/{}", name));
}

} // namespace

void MusicManager::Describe(Engine::Type<MusicManager>& type) { type.Method("StopBG", &MusicManager::StopBG); }

void MusicManager::OnCreate() {
    if (instance)
        return GetNode().Destroy();
    instance = this;
    m_AudioMgr = &GetNode().Add<AudioSource>();
    GetNode().KeepAcrossScenes();
}

void MusicManager::PlayBG(std::string_view fileName, float volume) {
    // The same name again neither restarts the music nor applies the new volume.
    if (fileName != m_CurMusicName) {
        PlayBG(LoadSound(fileName));
        m_AudioMgr->SetVolume(volume);
        m_CurMusicName = fileName;
    }
    Log::Message("AudioManager::Play()");
}

void MusicManager::PlayBG(Clip clip) {
    m_AudioMgr->SetClip(std::move(clip));
    m_AudioMgr->Play();
}

void MusicManager::PlayClip(std::string_view filename, bool loop, float volume) {
    // Must be read before SetClip, which stops the source. Read afterwards it would be false each
    // time, and the loop, spatial and volume settings of the running sound would be overwritten.
    const bool wasPlaying = m_AudioMgr->IsPlaying();
    GetNode().SetPosition({});
    m_AudioMgr->SetClip(LoadSound(filename));
    if (!wasPlaying) {
        m_AudioMgr->SetLoop(loop);
        // Heard from the origin, fading with the listener's distance.
        m_AudioMgr->SetSpatial(true);
        m_AudioMgr->SetVolume(volume);
    }
    // Exchanging the clip has stopped the source.
    if (!m_AudioMgr->IsPlaying())
        m_AudioMgr->Play();
}

void MusicManager::StopBG() {
    m_AudioMgr->Stop();
    // With the name forgotten, PlayBG can start the same music again after a stop.
    m_CurMusicName.clear();
    Log::Message("Stop bm_PlayClipkground music");
}

AudioSource& MusicManager::Play(const Clip& clip, Node& emitter, const Playback& playback) {
    AudioSource& source = Play(clip, emitter.Position(), playback);
    source.GetNode().SetParent(&emitter);
    return source;
}

AudioSource& MusicManager::Play(const Clip& clip, Vec3 point, const Playback& playback) {
    Node& node = Node::Create("Audio:" + clip->Name());
    node.SetPosition(point);
    auto& source = node.Add<AudioSource>();
    source.SetClip(clip);
    source.SetVolume(playback.volume);
    source.SetPitch(playback.pitch);
    source.SetLoop(playback.loop);
    if (!playback.loop)
        node.DestroyLater(clip->Length());
    return source;
}

} // namespace Quoril
