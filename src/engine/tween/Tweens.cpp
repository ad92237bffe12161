/*
 * Translates each kind of tween into a Motion and starts it in the pool. Motions of a node go
 * through the local Start, which fills in the node and the property to change; Value has no node
 * property and carries a setter and both end values instead. A node motion is given only its goal
 * here, since its start is taken when it begins. The calls that end or query tweens pass over the
 * pool's running records by target.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenPool.h"

namespace Engine {
namespace {

using Shape = Motion::Shape;

constexpr Ease DefaultEase = Ease::OutQuad;

// The node is also the tween's target, so the tween ends with the node and Kill finds it. Only the
// address of `property` is kept, so it has to outlive the tween.
Tween Start(Node& node, const NodeProperty& property, float seconds, Motion motion, Ease ease = DefaultEase) {
    motion.node = &node;
    motion.property = &property;
    return TweenPool::Start(node, seconds, ease, std::move(motion));
}

// An axis outside 0 to 2 is clamped to the nearest one, so 5 moves z.
Motion Along(int axis, float position) { return {.to = Packed(position), .axis = std::clamp(axis, 0, 2)}; }

Motion TurnTo(Vec3 degrees, Turn turn) {
    return {.shape = turn == Turn::Full ? Shape::FullTurn : Shape::ShortestTurn, .to = Packed(degrees)};
}

/// There and back at the least.
int Beats(int vibrato, float seconds) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * seconds)); }

// Beats turns swings per second into a whole number for the entire tween: a vibrato of 10 gives 5
// over 0.5 s, while over 0.1 s the 1 is raised to 2. Elasticity is held between 0 and 1.
Tween Punch(Node& node, const NodeProperty& property, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Start(
        node, property, seconds,
        {.shape = Shape::Punch, .to = Packed(punch), .beats = Beats(vibrato, seconds), .amount = Clamp01(elasticity)},
        Ease::Linear);
}

template <class T>
Tween StartValue(const Object& target, T from, T to, float seconds, std::function<void(T)> set) {
    // The motion works on Vec4 for all types; this wrapper turns each value back into T before it
    // reaches the caller's function, which it owns.
    const auto unpack = [set = std::move(set)](Vec4 value) { set(Unpacked<T>(value)); };
    return TweenPool::Start(target, seconds, DefaultEase, {.set = unpack, .from = Packed(from), .to = Packed(to)});
}

} // namespace

Tween Tweens::Move(Node& node, Vec3 position, float seconds) {
    return Start(node, NodeProperty::Position, seconds, {.to = Packed(position)});
}

Tween Tweens::MoveLocal(Node& node, Vec3 position, float seconds) {
    return Start(node, NodeProperty::LocalPosition, seconds, {.to = Packed(position)});
}

Tween Tweens::MoveAxis(Node& node, int axis, float position, float seconds) {
    return Start(node, NodeProperty::Position, seconds, Along(axis, position));
}

Tween Tweens::MoveLocalAxis(Node& node, int axis, float position, float seconds) {
    return Start(node, NodeProperty::LocalPosition, seconds, Along(axis, position));
}

// A count of zero or less still makes one jump.
Tween Tweens::Jump(Node& node, Vec3 position, float height, int jumps, float seconds) {
    return Start(node, NodeProperty::Position, seconds,
                 {.shape = Shape::Jump, .to = Packed(position), .beats = std::max(jumps, 1), .amount = height},
                 Ease::Linear);
}

Tween Tweens::Rotate(Node& node, Vec3 degrees, float seconds, Turn turn) {
    return Start(node, NodeProperty::Angles, seconds, TurnTo(degrees, turn));
}

Tween Tweens::RotateLocal(Node& node, Vec3 degrees, float seconds, Turn turn) {
    return Start(node, NodeProperty::LocalAngles, seconds, TurnTo(degrees, turn));
}

Tween Tweens::Scale(Node& node, Vec3 scale, float seconds) {
    return Start(node, NodeProperty::LocalScale, seconds, {.to = Packed(scale)});
}

Tween Tweens::PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, NodeProperty::LocalPosition, punch, seconds, vibrato, elasticity);
}

Tween Tweens::PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, NodeProperty::LocalAngles, punch, seconds, vibrato, elasticity);
}

Tween Tweens::PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, NodeProperty::LocalScale, punch, seconds, vibrato, elasticity);
}

// Unlike a punch's elasticity, `randomness` is passed on without a limit.
Tween Tweens::Shake(Node& node, float seconds, float strength, int vibrato, float randomness) {
    return Start(
        node, NodeProperty::LocalPosition, seconds,
        {.shape = Shape::Shake, .to = Packed(strength), .beats = Beats(vibrato, seconds), .amount = randomness},
        Ease::Linear);
}

Tween Tweens::Fade(Node& node, float alpha, float seconds) {
    return Start(node, NodeProperty::Alpha, seconds, {.to = Packed(alpha)});
}

Tween Tweens::Fill(Node& node, float fill, float seconds) {
    return Start(node, NodeProperty::Fill, seconds, {.to = Packed(fill)});
}

Tween Tweens::Tint(Node& node, Color color, float seconds) {
    return Start(node, NodeProperty::Tint, seconds, {.to = Packed(color)});
}

Tween Tweens::Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set) {
    return StartValue(target, from, to, seconds, std::move(set));
}

Tween Tweens::Value(const Object& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set) {
    return StartValue(target, from, to, seconds, std::move(set));
}

Tween Tweens::Value(const Object& target, Color from, Color to, float seconds, std::function<void(Color)> set) {
    return StartValue(target, from, to, seconds, std::move(set));
}

// The duration starts at 0 and grows with each added step. Steps must be added before the pool's
// next Update, as a sequence that is still empty then completes at once and ignores later ones.
// Linear keeps the members on an even clock; another ease would bend the time of them all.
Sequence Tweens::StartSequence(const Object& target) { return Sequence(TweenPool::Start(target, 0, Ease::Linear)); }

// Ending a sequence also ends its members, whatever their targets. A member that is ended by its
// own target leaves the sequence running. No completion callback is called.
void Tweens::Kill(const Object& target) { TweenPool::ForEachOf(target, std::mem_fn(&TweenState::End)); }

// No successor is given, so rotations still waiting for their delay end as well.
void Tweens::KillRotation(const Node& node) { TweenPool::EndTurns(node); }

bool Tweens::IsTweening(const Object& target) {
    bool found = false;
    // A finished member keeps its record, not marked as ended, until its sequence is over, so
    // `complete` is checked too. A tween still in its delay counts as running.
    TweenPool::ForEachOf(target, [&found](const TweenState& state) { found = found || !state.complete; });
    return found;
}

} // namespace Engine
