/*
 * Builds each property from a getter and a setter given as template arguments, so that callers can
 * read and write a node through plain function pointers. Vectors and angles fill three of the four
 * numbers; the fourth reads as 0 and is ignored on writing.
 */
#include "engine/tween/NodeProperty.h"

#include "engine/tween/Appearance.h"

namespace Engine {
namespace {

template <auto Get, auto Set>
constexpr NodeProperty OfVector{[](const Node& node) { return Vec4((node.*Get)(), 0); },
                                [](Node& node, Vec4 value) { (node.*Set)(Vec3(value)); }};

// The angles are worked out from the rotation at each read, so they need not be the numbers last
// written.
template <auto Get, auto Set>
constexpr NodeProperty OfRotation{[](const Node& node) { return Vec4(ToEuler((node.*Get)()), 0); },
                                  [](Node& node, Vec4 value) { (node.*Set)(FromEuler(Vec3(value))); }};

} // namespace

const NodeProperty NodeProperty::Position = OfVector<&Node::Position, &Node::SetPosition>;
const NodeProperty NodeProperty::LocalPosition = OfVector<&Node::LocalPosition, &Node::SetLocalPosition>;
const NodeProperty NodeProperty::LocalScale = OfVector<&Node::LocalScale, &Node::SetLocalScale>;
const NodeProperty NodeProperty::Angles = OfRotation<&Node::Rotation, &Node::SetRotation>;
const NodeProperty NodeProperty::LocalAngles = OfRotation<&Node::LocalRotation, &Node::SetLocalRotation>;
// These three bring their own `exists`, while the properties above keep the default, which is true
// for any node.
const NodeProperty NodeProperty::Alpha = ComponentProperty<Fadeable, &Fadeable::Alpha, &Fadeable::SetAlpha>;
const NodeProperty NodeProperty::Fill = ComponentProperty<Fillable, &Fillable::Fill, &Fillable::SetFill>;
const NodeProperty NodeProperty::Tint = ComponentProperty<Tintable, &Tintable::GetColor, &Tintable::SetColor>;

} // namespace Engine
