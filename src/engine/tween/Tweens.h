/// Starts tweens: motions that run by themselves, after each frame's updates and routines.
///
///     Tweens::Scale(window, 1, 0.3f).SetEase(Ease::InBack).OnComplete([this] { Opened.Raise(); });
///
/// A tween ends when its target is destroyed, and goes on while the target is merely switched off. Where two tweens
/// change the same thing, the younger shows.
#pragma once

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {

class Node;
class Object;

/// How a rotation reaches its Euler angles: each by the shortest way, or through every degree, past 360 too.
enum class Turn { Shortest, Full };

class Tweens {
public:
    static Tween Move(Node& node, Vec3 position, float seconds);
    static Tween MoveLocal(Node& node, Vec3 position, float seconds);
    /// Moves along one axis (0 is x, 1 is y, 2 is z) and leaves the others alone.
    static Tween MoveAxis(Node& node, int axis, float position, float seconds);
    static Tween MoveLocalAxis(Node& node, int axis, float position, float seconds);
    /// Hops to a place in the world, `height` above the straight line.
    static Tween Jump(Node& node, Vec3 position, float height, int jumps, float seconds);

    /// As it starts, a rotation replaces the one that is running on the node.
    static Tween Rotate(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
    static Tween RotateLocal(Node& node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

    static Tween Scale(Node& node, Vec3 scale, float seconds);
    static Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec3(scale), seconds); }

    /// A kick by `punch` that swings out and ends where it began, with `vibrato` swings a second. `elasticity`, from 0
    /// to 1, is how far it swings to the other side.
    static Tween PunchPosition(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// Rattles the local position, ever less, and ends where it began. Each jolt strays up to `randomness` degrees from
    /// going straight back.
    static Tween Shake(Node& node, float seconds, float strength = 1, int vibrato = 10, float randomness = 90);

    /// These change the node's first Fadeable, Fillable or Tintable component, and do nothing without one.
    static Tween Fade(Node& node, float alpha, float seconds);
    static Tween Fill(Node& node, float fill, float seconds);
    static Tween Tint(Node& node, Color color, float seconds);

    /// Hands each value on the way to `set`, for as long as `target` lives.
    static Tween Value(const Object& target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(const Object& target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> set);
    static Tween Value(const Object& target, Color from, Color to, float seconds, std::function<void(Color)> set);

    /// An empty sequence that ends with `target`.
    static Sequence StartSequence(const Object& target);

    /// Ends the tweens and sequences of `target` where they stand.
    static void Kill(const Object& target);
    /// Ends only the node's rotation.
    static void KillRotation(const Node& node);
    static bool IsTweening(const Object& target);
};

} // namespace Engine
