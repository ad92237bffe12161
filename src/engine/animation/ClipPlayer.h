/// Plays named clips one at a time: those that content gives it, and those of its model.
#pragma once

#include "engine/animation/ClipMixer.h"

#include <map>
#include <string>

namespace Engine {

class Reader;

/// A name that the player lacks is ignored. A clip that runs out holds its last pose.
class ClipPlayer : public ClipMixer {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Plays the default clip.
    bool Play();
    /// Plays from the start, in place of any other clip. False when there is no such clip.
    bool Play(std::string_view name) { return CrossFade(name, 0); }
    bool CrossFade(std::string_view name, float seconds = 0.3f);
    /// Cuts the playing clip short, and puts what it moved back to rest.
    void Stop();
    void Stop(std::string_view name);
    /// Takes the playing clip back to its start.
    void Rewind();

    bool IsPlaying() const { return IsUnderWay(); }
    bool IsPlaying(std::string_view name) const { return IsUnderWay() && m_Playing == name; }
    bool HasClip(std::string_view name) { return Find(name) != nullptr; }

    /// These hold for this player alone, whoever else plays the clip.
    void SetClipSpeed(std::string_view name, float speed);
    void SetClipLooping(std::string_view name, bool loop);
    /// Has `method` called on the node at `time` seconds of the clip. False when there is no such clip.
    bool AddEvent(std::string_view name, float time, std::string_view method, int argument);

    void OnLoaded() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    using Takes = std::map<std::string, Take, std::less<>>;

    void ReadClips(const Reader& reader);
    Takes::value_type* Find(std::string_view name);
    void Change(std::string_view name, const std::function<void(Take&)>& change);

    Takes m_Takes;
    /// Further names for clips of the model.
    std::map<std::string, std::string, std::less<>> m_Aliases;
    std::string m_Default;
    /// Plays the default clip whenever the player is switched on.
    bool m_AutoPlay = true;
    /// A key of m_Takes.
    std::string_view m_Playing;
};

} // namespace Engine
