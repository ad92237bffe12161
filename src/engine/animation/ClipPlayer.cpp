/*
 * Keeps a table of named takes and hands the chosen one to the ClipMixer base through Begin.
 * Lookups by name go through Find, which adds a clip of the model to the table the first time it
 * is asked for, so speed, looping and added events set on a take last from one play to the next.
 * Setters go through Change, which also passes the new settings on when that clip is playing.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/clips/Clip.h"
#include "engine/base/Failure.h"
#include "engine/scene/Type.h"

namespace Engine {

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Field("clips", [](ClipPlayer& player, const Reader& reader) { player.ReadClips(reader); });
    type.Field("default", &ClipPlayer::m_Default);
    type.Field("autoPlay", &ClipPlayer::m_AutoPlay);
    type.Method<bool>("Play", &ClipPlayer::Play);
    type.Method<std::string_view>("Play", &ClipPlayer::Play);
    type.Method<void>("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::ReadClips(const Reader& reader) {
    const auto add = [this](std::string_view name, const Asset<Clip>& clip) {
        // A later clip of the same name replaces the earlier one. Speed starts at 1, and looping
        // as the clip itself has it.
        m_Takes[std::string(name)] = {clip, 1, clip->loop};
    };
    if (reader.IsList()) {
        for (const Asset<Clip>& clip : reader.As<std::vector<Asset<Clip>>>())
            add(clip->name, clip);
    } else {
        // Text without a slash names a clip of the model and is kept as an alias, to be looked up
        // on first use. Text with a slash, or anything that is not text, is read as a clip right
        // away.
        for (const auto& [name, clip] : reader.Members())
            if (clip.IsText() && clip.Text().find('/') == std::string::npos)
                m_Aliases.emplace(name, clip.Text());
            else
                add(name, clip.As<Asset<Clip>>());
    }
}

void ClipPlayer::OnLoaded() {
    for (const auto& [name, take] : m_Takes)
        Check(*take.clip);
    if (!m_Default.empty() && !Find(m_Default))
        throw Failure(fmt::format("there is no clip \"{}\" to play by default", m_Default));
}

void ClipPlayer::OnEnable() {
    // A clip that is already under way is not replaced by the default one.
    if (m_AutoPlay && !IsPlaying())
        Play();
    ClipMixer::OnEnable();
}

void ClipPlayer::OnDisable() {
    ClipMixer::OnDisable();
    Stop();
}

bool ClipPlayer::Play() { return !m_Default.empty() && Play(m_Default); }

bool ClipPlayer::CrossFade(std::string_view name, float seconds) {
    const Takes::value_type* entry = Find(name);
    if (!entry)
        return false;
    // The view must point at the key in the map, which stays put as takes are added; the caller's
    // `name` may be gone after this call.
    m_Playing = entry->first;
    Begin(entry->second, seconds);
    return true;
}

void ClipPlayer::Stop() {
    if (!IsPlaying())
        return;
    Clear();
    Show();
}

void ClipPlayer::Stop(std::string_view name) {
    if (IsPlaying(name))
        Stop();
}

void ClipPlayer::Rewind() {
    if (IsPlaying())
        Play(m_Playing);
}

void ClipPlayer::SetClipSpeed(std::string_view name, float speed) {
    // Zero, negative and NaN speeds all become 0.
    Change(name, [speed](Take& take) { take.speed = speed > 0 ? speed : 0; });
}

void ClipPlayer::SetClipLooping(std::string_view name, bool loop) {
    Change(name, [loop](Take& take) { take.loop = loop; });
}

bool ClipPlayer::AddEvent(std::string_view name, float time, std::string_view method, int argument) {
    Change(name, [&](Take& take) {
        // The clip may be shared with other players, so the event goes into a copy that this take
        // alone points to.
        const auto own = std::make_shared<Clip>(*take.clip);
        own->AddEvent({time, std::string(method), Constant(argument)});
        take.clip = own;
    });
    // Change passes over an unknown name in silence, so the result comes from a second lookup.
    return HasClip(name);
}

ClipPlayer::Takes::value_type* ClipPlayer::Find(std::string_view name) {
    if (const auto found = m_Takes.find(name); found != m_Takes.end())
        return &*found;
    const auto alias = m_Aliases.find(name);
    // An alias leads straight to the model's clips, not back into m_Takes, so aliases do not
    // chain.
    const Asset<Clip> clip = FindModelClip(alias != m_Aliases.end() ? alias->second : name);
    // The take is stored under the name asked for, not the one the alias leads to. Two names for
    // one model clip thus have separate speeds and looping.
    return clip ? &*m_Takes.emplace(name, Take{clip, 1, clip->loop}).first : nullptr;
}

void ClipPlayer::Change(std::string_view name, const std::function<void(Take&)>& change) {
    Takes::value_type* entry = Find(name);
    if (!entry)
        return;
    change(entry->second);
    if (IsPlaying(name))
        Amend(entry->second);
}

} // namespace Engine
