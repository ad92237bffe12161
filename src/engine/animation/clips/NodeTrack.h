/// One property of one node, as a clip changes it over time.
#pragma once

#include "engine/animation/clips/Curve.h"

#include <string>

namespace Engine {

class Node;
class Reader;
struct NodeProperty;

/// The thing that a track writes to. Several kinds of track may lead to the same one.
struct TrackTarget {
    bool ExistsOn(const Node& node) const;
    Vec4 Get(const Node& node) const;
    void Set(Node& node, Vec4 value) const;
    Vec4 Blend(Vec4 from, Vec4 to, float share) const;

    friend bool operator==(const TrackTarget&, const TrackTarget&) = default;

    /// Null for a property of the node's materials.
    const NodeProperty* property = nullptr;
    std::string materialProperty;
    /// From the node that plays the clip.
    std::string path;
};

struct NodeTrack {
    /// `keys` is one value, or an object such as { "0": 1, "0.4 OutQuad": 0 }.
    static NodeTrack Read(std::string_view path, std::string_view name, const Reader& keys, Ease usualEase);

    /// The target's value at `time`, for a node that has the value `rest` when no clip moves it.
    Vec4 At(float time, Vec4 rest) const;

    TrackTarget target;
    /// The keys count from the value at rest.
    bool relative = false;
    Curve curve;
};

} // namespace Engine
