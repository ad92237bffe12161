/// A piece of animation with its events. It comes with a model or from a ".clip.json" file; see docs/animation.md.
#pragma once

#include "engine/animation/clips/NodeTrack.h"
#include "engine/content/Resources.h"
#include "engine/scene/Argument.h"

namespace Engine {

/// A call by name on the node that plays the clip.
struct ClipEvent {
    static ClipEvent Read(const Reader& reader);

    float time = 0;
    std::string method;
    Constant argument;
};

/// One part of the local transform of one joint of a model.
struct JointTrack {
    enum class Part { Position, Rotation, Scale };

    std::size_t joint;
    Part part;
    Curve curve;
};

struct Clip {
    static constexpr std::array Extensions{".clip.json"};
    static Asset<Clip> Load(const ResourceFile& file);
    static Clip Read(const Reader& reader);

    /// Puts the event behind those of the same time, and within the clip's length.
    void AddEvent(ClipEvent event);

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<JointTrack> jointTracks;
    std::vector<NodeTrack> nodeTracks;
    /// In order of time.
    std::vector<ClipEvent> events;
};

/// The path of a clip file, or the clip itself.
template <>
struct Codec<Asset<Clip>> {
    static void Read(const Reader& reader, Asset<Clip>& clip);
};

/// One moment of a clip, laid over those listed before it.
struct ClipMoment {
    Asset<Clip> clip;
    float time = 0;
    /// At 1 nothing shows through.
    float weight = 1;
};

} // namespace Engine
