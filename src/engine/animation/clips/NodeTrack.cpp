/*
 * Turns named tracks from content into curves with a target, and reads, blends and writes the
 * values of those targets. The Channels table gives each known name its property and the way to
 * parse its values; names that begin with an underscore go to the node's materials instead. Values
 * travel as Vec4 whatever their kind. ExistsOn must hold before Get or Set is called, since these
 * use the camera, renderer or material without a check.
 */
#include "engine/animation/clips/NodeTrack.h"

#include "engine/base/Text.h"
#include "engine/content/Reader.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/tween/NodeProperty.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

// Here the Vec4 is a quaternion, while the keys of a rotation track are Euler angles;
// NodeTrack::At converts between them.
constexpr NodeProperty Rotation{[](const Node& node) { return ToVec4(node.LocalRotation()); },
                                [](Node& node, Vec4 value) { node.SetLocalRotation(ToQuat(value)); }};

// A blend of on and off counts as on from one half upward.
constexpr NodeProperty Active{[](const Node& node) { return Vec4(node.IsActiveSelf() ? 1 : 0); },
                              [](Node& node, Vec4 value) { node.SetActive(value.x >= 0.5f); }};

constexpr NodeProperty FieldOfView{
    [](const Node& node) { return Vec4(node.Get<Camera>()->fieldOfView); },
    [](Node& node, Vec4 value) { node.Get<Camera>()->fieldOfView = value.x; },
    [](const Node& node) { return node.Get<Camera>() != nullptr; },
};

template <class T>
Vec4 ReadValue(const Reader& reader) {
    return Packed(reader.As<T>());
}

Vec4 ReadSwitch(const Reader& reader) { return Vec4(reader.Bool() ? 1 : 0); }
Vec4 ReadColorOrNumber(const Reader& reader) {
    // The form of the value decides: a plain number is read as a float, anything else as a colour.
    return (reader.IsNumber() ? ReadValue<float> : ReadValue<Color>)(reader);
}

struct Channel {
    std::string_view name;
    // Null for material properties. Rotation and Active are recognised by address, so there must
    // be just one object of each.
    const NodeProperty* property;
    Vec4 (*read)(const Reader&);
    bool relative = false;
};

constexpr Channel MaterialChannel{"", nullptr, ReadColorOrNumber};
// "position" and "offset" share a property, as do "rotation" and "turn", so a clip with one can
// blend with a clip that has the other.
constexpr std::array Channels{
    Channel{"position", &NodeProperty::LocalPosition, ReadValue<Vec3>},
    Channel{"offset", &NodeProperty::LocalPosition, ReadValue<Vec3>, true},
    Channel{"rotation", &Rotation, ReadValue<Vec3>},
    Channel{"turn", &Rotation, ReadValue<Vec3>, true},
    Channel{"scale", &NodeProperty::LocalScale, ReadValue<Vec3>},
    Channel{"active", &Active, ReadSwitch},
    Channel{"alpha", &NodeProperty::Alpha, ReadValue<float>},
    Channel{"fill", &NodeProperty::Fill, ReadValue<float>},
    Channel{"tint", &NodeProperty::Tint, ReadValue<Color>},
    Channel{"fieldOfView", &FieldOfView, ReadValue<float>},
};

const Channel& FindChannel(std::string_view name, const Reader& place) {
    if (name.starts_with('_'))
        return MaterialChannel;
    const auto found = std::ranges::find(Channels, name, &Channel::name);
    if (found != Channels.end())
        return *found;
    std::string known;
    for (const Channel& channel : Channels)
        known += fmt::format("{}, ", channel.name);
    place.Fail(fmt::format("unknown track; there are: {}and material properties such as _Color", known));
}

Curve::Key ReadKey(std::string_view label, const Reader& value, const Channel& channel, Ease usualEase) {
    // This splits the label: "0.4 OutQuad" gives the number "0.4" and leaves "OutQuad", while
    // "0.4" leaves nothing and gets the track's usual ease.
    const std::string_view number = TakeUntil(label, ' ');
    // An empty or overflowing number leaves this as it is, and the check for negative times then
    // refuses it.
    float time = -1;
    // The whole text must be used up, so "0.4s" is refused.
    const bool isNumber = std::from_chars(number.begin(), number.end(), time).ptr == number.end();
    const std::optional<Ease> ease = label.empty() ? usualEase : EnumFromName<Ease>(label);
    if (!isNumber || !std::isfinite(time) || time < 0 || !ease)
        value.Fail("a key is named by its time in seconds and maybe an ease, such as \"0.4 OutQuad\"");
    // Nothing lies between on and off, so the ease given for an "active" key is overridden.
    return {time, channel.property == &Active ? Ease::Step : *ease, channel.read(value)};
}

} // namespace

bool TrackTarget::ExistsOn(const Node& node) const {
    if (property)
        return property->exists(node);
    const Renderer* renderer = node.Get<Renderer>();
    return renderer && renderer->SharedMaterial();
}

Vec4 TrackTarget::Get(const Node& node) const {
    // For a material this reads the first renderer's shared one, while Set writes through
    // OwnMaterial to every material of every renderer on the node.
    return property ? property->get(node) : node.Get<Renderer>()->SharedMaterial()->GetVector(materialProperty);
}

void TrackTarget::Set(Node& node, Vec4 value) const {
    if (property)
        return property->set(node, value);
    for (const auto& component : node.Components())
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
            for (std::size_t i = 0; i < renderer->MaterialCount(); ++i)
                if (const std::shared_ptr<Material> material = renderer->OwnMaterial(i))
                    material->SetColor(materialProperty, Unpacked<Color>(value));
}

Vec4 TrackTarget::Blend(Vec4 from, Vec4 to, float share) const {
    if (share >= 1)
        return to;
    // Quaternions need Slerp, as a plain mix would not keep them at unit length.
    return property == &Rotation ? ToVec4(Slerp(ToQuat(from), ToQuat(to), share)) : glm::mix(from, to, share);
}

NodeTrack NodeTrack::Read(std::string_view path, std::string_view name, const Reader& keys, Ease usualEase) {
    const Channel& channel = FindChannel(name, keys);
    // The material property stays empty for a known channel. Targets are compared member by
    // member, so a name kept here would make "position" and "offset" differ.
    NodeTrack track{{channel.property, channel.property ? "" : std::string(name), std::string(path)}, channel.relative};
    std::vector<Curve::Key>& list = track.curve.keys;
    if (!keys.IsObject()) {
        // A single value is one key at time 0: it holds throughout and adds nothing to the clip's
        // length.
        list.push_back({0, Ease::Step, channel.read(keys)});
        return track;
    }
    for (const auto& [label, value] : keys.Members()) {
        const Curve::Key key = ReadKey(label, value, channel, usualEase);
        // Curve searches the keys by halving, which needs them sorted. Equal times are refused
        // too, such as "0.4" followed by "0.4 OutQuad".
        if (!list.empty() && key.time <= list.back().time)
            value.Fail("the keys must be in order of time");
        list.push_back(key);
    }
    // Curve and Clip::Read both take the last key without asking whether there is one.
    if (list.empty())
        keys.Fail("a track needs a key");
    return track;
}

Vec4 NodeTrack::At(float time, Vec4 rest) const {
    const Vec4 value = curve.At(time);
    // A relative track adds to the rest value: a rest of (1, 0, 0) and an offset of (0, 2, 0) give
    // (1, 2, 0).
    if (target.property != &Rotation)
        return relative ? rest + value : value;
    // The angles are interpolated, not the rotations, so that two keys can hold several whole turns.
    const Quat rotation = FromEuler(Vec3(value));
    // With the rest rotation on the left, the turn is about the node's own axes at rest, not its
    // parent's.
    return ToVec4(relative ? ToQuat(rest) * rotation : rotation);
}

} // namespace Engine
