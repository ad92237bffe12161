/*
 * Samples a clip at any moment, one channel of one joint at a time. PoseAt shifts the time by the
 * joint's lag, Curve blends the two keys around it, and the waves are added on top. Keys must
 * exist and rise strictly in time, and the poses in keys and waves must cover as many joints as
 * there are lags.
 */
#include "bake/model/Timeline.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Bake {
namespace {
using Channel = glm::vec3 JointPose::*;

// A field of JointPose that is not listed here stays zero in the poses that PoseAt returns.
constexpr Channel Channels[] = {&JointPose::turn, &JointPose::move, &JointPose::growth, &JointPose::hold};

float Eased(Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left * left;
    // Starts at 0 and ends at 1, but passes 1 on the way: t = 0.5 gives 1.0875.
    case Ease::Back: return 1 - 2.7f * left * left * left + 1.7f * left * left;
    case Ease::Step: return t >= 1;
    default: return t;
    }
}

/// One channel of one joint through the keys.
struct Curve {
    const Timeline& timeline;
    std::size_t joint;
    Channel channel;

    glm::vec3 ValueOf(std::size_t key) const { return timeline.keys[key].pose[joint].*channel; }
    float SpanBefore(std::size_t key) const { return timeline.keys[key].time - timeline.keys[key - 1].time; }
    glm::vec3 SlopeBefore(std::size_t key) const { return (ValueOf(key) - ValueOf(key - 1)) / SpanBefore(key); }

    /// The harmonic mean of the slopes on both sides, and flat at a turning point.
    glm::vec3 TangentAt(std::size_t key) const {
        const std::size_t last = timeline.keys.size() - 1;
        glm::vec3 tangent(0);
        if (!timeline.loop && (key == 0 || key == last))
            return tangent;
        // In a loop the last key repeats the first, so the slope before key 0 is that of the final
        // span, and the one after the last key is that of the first span. Slopes of 1 and 3 give a
        // tangent of 1.5.
        const glm::vec3 in = SlopeBefore(key == 0 ? last : key), out = SlopeBefore(key == last ? 1 : key + 1);
        for (int axis = 0; axis < 3; ++axis)
            if (in[axis] * out[axis] > 0)
                tangent[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
        return tangent;
    }

    glm::vec3 At(float time) const {
        const auto& keys = timeline.keys;
        const std::size_t next = std::ranges::lower_bound(keys, time, {}, &Timeline::Key::time) - keys.begin();
        // Before the first key or after the last, the nearest key's value holds.
        if (next == 0 || next == keys.size())
            return ValueOf(next - (next > 0));
        const float span = SpanBefore(next), t = (time - keys[next - 1].time) / span;
        if (keys[next].ease != Ease::Smooth)
            return glm::mix(ValueOf(next - 1), ValueOf(next), Eased(keys[next].ease, t));
        // A cubic Hermite curve: a smooth step between the values, plus a part for the tangents,
        // which are per second and so are multiplied by the span.
        return glm::mix(ValueOf(next - 1), ValueOf(next), t * t * (3 - 2 * t)) +
               span * t * (1 - t) * ((1 - t) * TangentAt(next - 1) - t * TangentAt(next));
    }
};

} // namespace

Ease EaseNamed(const std::string& name) {
    static const std::map<std::string, Ease> eases = {{"Smooth", Ease::Smooth}, {"Linear", Ease::Linear},
                                                      {"In", Ease::In},         {"Out", Ease::Out},
                                                      {"Back", Ease::Back},     {"Step", Ease::Step}};
    if (!eases.contains(name))
        throw std::invalid_argument("ease is Smooth, Linear, In, Out, Back or Step");
    return eases.at(name);
}

Pose Timeline::PoseAt(float time) const {
    Pose pose(lags.size());
    for (std::size_t joint = 0; joint < pose.size(); ++joint) {
        float own = time - lags[joint];
        // With length 2, time 0.1 and lag 0.3 give -0.2, which becomes 1.8. One length is added at
        // most, so a lag must not exceed it.
        if (loop && own < 0)
            own += length;
        for (const Channel channel : Channels) {
            pose[joint].*channel = Curve{*this, joint, channel}.At(own);
            // Waves use the lagged time as well. Whole cycles make a loop meet itself without a
            // jump.
            for (const Wave& wave : waves)
                pose[joint].*channel += wave.amplitude[joint].*channel *
                                        std::sin(glm::two_pi<float>() * (own / length * wave.cycles + wave.phase));
        }
    }
    return pose;
}

} // namespace Bake
