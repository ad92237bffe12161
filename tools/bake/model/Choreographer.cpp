/*
 * Turns recipe commands into named poses and into clips sampled at a fixed rate. The constructor
 * registers the commands; `clip` then opens m_Timeline and runs its block, in which `key`, `wave`,
 * `event` and `lag` fill the timeline and the newest clip. Sample solves the timeline into
 * skeleton frames, after which it is closed again. Poses are read by one routine, ReadPose, which
 * starts from a given pose and layers the call's options on it.
 */
#include "bake/model/Choreographer.h"

#include <algorithm>

namespace Bake {
namespace {
constexpr float FramesPerSecond = 50;
constexpr float LongestClip = 60;
} // namespace

// The handlers capture `this`, so the object must stay where it is for as long as the interpreter
// may call them.
Choreographer::Choreographer(Interpreter& interpreter, Model& model) : m_Interpreter(interpreter), m_Model(model) {
    interpreter.Add("pose", {"name"}, [this](Call& call) {
        const auto name = call.Get<std::string>("name");
        m_Poses[name] = ReadPose(call, RestPose());
    });
    interpreter.Add("lag", {"joints", "seconds"}, [this](Call& call) { SetLag(call); });
    interpreter.Add("clip", {"name", "length"}, [this](Call& call) { AddClip(call); });
    interpreter.Add("key", {"time"}, [this](Call& call) { AddKey(call); });
    interpreter.Add("wave", {}, [this](Call& call) { AddWave(call); });
    interpreter.Add("event", {"time", "call", "argument"}, [this](Call& call) { AddEvent(call); });
}

Timeline& Choreographer::OpenTimeline() {
    if (!m_Timeline)
        throw std::invalid_argument("this belongs inside a clip");
    return *m_Timeline;
}

// Inside a clip this changes that clip's own lags; outside, it sets the defaults that later clips
// copy.
void Choreographer::SetLag(Call& call) {
    for (const std::string& name : call.GetSeveral<std::string>("joints")) {
        const int joint = m_Model.skeleton.IndexOf(name);
        (m_Timeline ? m_Timeline->lags[joint] : m_Lags[joint]) = call.Get<float>("seconds");
    }
}

void Choreographer::AddClip(Call& call) {
    if (m_Timeline || m_Model.skeleton.Joints().empty())
        throw std::invalid_argument("a clip stands after the joints, and outside other clips");
    const Clip clip{call.Get<std::string>("name"), call.GetWithin("length", 0, 0.02f, LongestClip),
                    call.Get("loop", false)};
    // A later clip replaces a shared one of the same name.
    std::erase_if(m_Model.clips, [&](const Clip& other) { return other.name == clip.name; });
    // Stored before the block runs, because AddEvent appends to the last clip of the model.
    m_Model.clips.push_back(clip);

    m_Timeline = Timeline{clip.length, clip.loop};
    // A joint without a lag gets 0 here, as the map's operator creates the entry.
    for (int joint = 0; joint < std::ssize(m_Model.skeleton.Joints()); ++joint)
        m_Timeline->lags.push_back(m_Lags[joint]);
    m_Interpreter.InScope([&] { m_Interpreter.Run(call.TakeBlock()); });
    Sample(m_Model.clips.back(), *m_Timeline);
    m_Timeline.reset();
}

void Choreographer::Sample(Clip& clip, Timeline& timeline) const {
    // PoseAt needs something to read, so a clip without keys holds the rest pose.
    if (timeline.keys.empty())
        timeline.keys.push_back({0, RestPose()});
    // A loop has to end in the pose it began with: keys at 0 and 0.5 in a clip of length 1 gain a
    // third at 1, with the first one's pose and ease.
    if (clip.loop && timeline.keys.back().time < clip.length)
        timeline.keys.push_back({clip.length, timeline.keys[0].pose, timeline.keys[0].ease});
    // A clip of 1 second gets 50 steps and so 51 frames, both ends included. The lower limit of
    // 0.02 seconds still gives one step, which keeps the division below from being by zero.
    const long steps = std::lround(clip.length * FramesPerSecond);
    for (long step = 0; step <= steps; ++step)
        clip.frames.push_back(m_Model.skeleton.Solve(timeline.PoseAt(clip.length * step / steps)));
    // Stable, so that events at the same time keep the order in which the recipe wrote them.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
}

void Choreographer::AddKey(Call& call) {
    auto& keys = OpenTimeline().keys;
    const float time = call.GetWithin("time", -1, 0, m_Timeline->length);
    if (!keys.empty() && time <= keys.back().time)
        throw std::invalid_argument("a key must come later than the one before it");
    const Ease ease = EaseNamed(call.Get<std::string>("ease", "Smooth"));
    // A key builds on the pose before it, so it names just the joints that change; the first
    // builds on rest.
    keys.push_back({time, ReadPose(call, keys.empty() ? RestPose() : keys.back().pose), ease});
}

void Choreographer::AddWave(Call& call) {
    const float cycles = call.Get("cycles", 1.0f), phase = call.Get("phase", 0.0f);
    // Unlike a key, a wave starts from rest, so it holds no part of the poses keyed so far.
    OpenTimeline().waves.push_back({ReadPose(call, RestPose()), cycles, phase});
}

void Choreographer::AddEvent(Call& call) {
    ClipEvent event{call.GetWithin("time", -1, 0, OpenTimeline().length), call.Get<std::string>("call")};
    if (const Value* argument = call.Find("argument"))
        event.argument = argument->IsText() ? *argument : Value(argument->Number());
    m_Model.clips.back().events.push_back(std::move(event));
}

Pose Choreographer::PoseNamed(const std::string& name) const {
    if (name == "Rest")
        return RestPose();
    if (!m_Poses.contains(name))
        throw std::invalid_argument("there is no pose " + name);
    return m_Poses.at(name);
}

// The order matters: `flip` mirrors the base alone, `over` is added to that result, and the joint
// options come last and replace the channels they name.
Pose Choreographer::ReadPose(Call& call, Pose pose) const {
    static const std::string Base = "base";
    call.NameArguments({&Base, 1});
    if (const auto name = call.GetIfGiven<std::string>(Base))
        pose = PoseNamed(*name);
    if (call.Get("flip", false))
        pose = m_Model.skeleton.Mirrored(pose);
    // Channels add up, and growth is scale minus 1, so scales of 1.2 and 1.3 combine to 1.5.
    if (const auto name = call.GetIfGiven<std::string>("over"))
        std::ranges::transform(pose, PoseNamed(*name), pose.begin(), [](const JointPose& a, const JointPose& b) {
            return JointPose{a.turn + b.turn, a.move + b.move, a.growth + b.growth, a.hold + b.hold};
        });
    for (const Call::Option& option : call.TakeOptions())
        SetChannel(pose, option.name, option.value);
    return pose;
}

void Choreographer::SetChannel(Pose& pose, const std::string& target, const Value& value) const {
    // Without a dot, find gives npos and min turns it into the full length, which leaves the
    // channel empty. "Head.move" splits into "Head" and ".move".
    const std::size_t dot = std::min(target.find('.'), target.size());
    const int index = m_Model.skeleton.IndexOf(target.substr(0, dot));
    const std::string channel = target.substr(dot);
    const auto vector = value.As<glm::vec3>();
    JointPose& joint = pose[index];
    if (channel.empty())
        joint.turn = vector;
    else if (channel == ".move")
        joint.move = vector;
    else if (channel == ".at")
        joint.move = vector - m_Model.skeleton.Joints()[index].position;
    else if (channel == ".scale")
        joint.growth = vector - 1.0f;
    else if (channel == ".hold")
        joint.hold = vector;
    else
        throw std::invalid_argument(target + ": a joint has .move, .at, .scale and .hold");
}

} // namespace Bake
