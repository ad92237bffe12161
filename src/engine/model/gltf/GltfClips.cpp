/*
 * Converts each animation into a Clip: its channels become joint tracks, and its extras supply
 * looping and events. ReadCurve checks the keys and mirrors the values into the engine's
 * left-handed space on the way, so the tracks need no further conversion.
 */
#include "engine/model/gltf/GltfClips.h"

#include "engine/animation/clips/Clip.h"

#include <algorithm>

namespace Engine::Gltf {
namespace {

// Ties a channel's target path to the part of the joint it drives and to the factors that mirror
// its values.
struct Path {
    std::string_view name;
    JointTrack::Part part;
    Vec4 mirror;
};

// Scale keeps its sign, since mirroring space does not change a size along an axis.
constexpr std::array Paths{
    Path{"translation", JointTrack::Part::Position, MirrorPoint},
    Path{"rotation", JointTrack::Part::Rotation, MirrorRotation},
    Path{"scale", JointTrack::Part::Scale, Vec4(1)},
};

Curve ReadCurve(const File& file, const tinygltf::AnimationSampler& sampler, Vec4 mirror) {
    const std::vector<Vec4> times = file.FiniteVectors(sampler.input);
    const std::vector<Vec4> values = file.FiniteVectors(sampler.output);
    const bool cubic = sampler.interpolation == "CUBICSPLINE";
    // Refusing empty times here is also what lets ReadClip take the last key of the curve.
    if (times.empty() || values.size() != times.size() * (cubic ? 3 : 1) ||
        !std::ranges::is_sorted(times, {}, &Vec4::x))
        file.Fail("an animation's times are out of order or do not match its values");

    const Ease ease = sampler.interpolation == "STEP" ? Ease::Step : Ease::Linear;
    Curve curve;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // A cubic key has three values: incoming slope, value, outgoing slope. Key 2 thus uses
        // values 6, 7 and 8, with 7 as the key itself. The slopes need the same mirroring as the
        // value.
        curve.keys.push_back({times[i].x, ease, values[cubic ? 3 * i + 1 : i] * mirror});
        if (cubic)
            curve.slopes.push_back({values[3 * i] * mirror, values[3 * i + 2] * mirror});
    }
    return curve;
}

// Whole numbers stay int and others become float; a missing argument or one of another kind gives
// an empty Constant.
Constant ReadArgument(const tinygltf::Value& value) {
    if (value.IsBool())
        return Constant(value.Get<bool>());
    if (value.IsInt())
        return Constant(value.Get<int>());
    if (value.IsReal())
        return Constant(static_cast<float>(value.Get<double>()));
    return value.IsString() ? Constant(value.Get<std::string>()) : Constant();
}

void ReadExtras(const File& file, const tinygltf::Value& extras, Clip& clip) {
    if (!extras.IsObject())
        return;
    // Without these entries the clip does not loop and has no events.
    clip.loop = extras.Get("loop").Get<bool>();
    for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
        if (!event.IsObject() || !event.Get("time").IsNumber() || !event.Get("call").IsString())
            file.Fail(fmt::format("an event of \"{}\" lacks its time or its call", clip.name));
        clip.AddEvent({static_cast<float>(event.Get("time").GetNumberAsDouble()), event.Get("call").Get<std::string>(),
                       ReadArgument(event.Get("argument"))});
    }
}

Clip ReadClip(const File& file, const Hierarchy& hierarchy, const tinygltf::Animation& animation, std::size_t number) {
    // Numbers count from 0 over all animations, named or not, so a nameless third one is "Clip2".
    Clip clip{animation.name.empty() ? fmt::format("Clip{}", number) : animation.name};
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const auto path = std::ranges::find(Paths, channel.target_path, &Path::name);
        // Passes over morph weights and channels that name no node.
        if (path == Paths.end() || channel.target_node < 0)
            continue;
        Curve curve = ReadCurve(file, file.At(animation.samplers, channel.sampler, "sampler"), path->mirror);
        // The clip lasts as long as its longest curve: last keys at 1.5 and 2 give 2.
        clip.length = std::max(clip.length, curve.keys.back().time);
        clip.jointTracks.push_back({hierarchy.JointOf(channel.target_node), path->part, std::move(curve)});
    }
    ReadExtras(file, animation.extras, clip);
    return clip;
}

} // namespace

std::vector<Asset<Clip>> ReadClips(const File& file, const Hierarchy& hierarchy) {
    std::vector<Asset<Clip>> clips;
    for (const tinygltf::Animation& animation : file->animations)
        clips.push_back(std::make_shared<Clip>(ReadClip(file, hierarchy, animation, clips.size())));
    return clips;
}

} // namespace Engine::Gltf
