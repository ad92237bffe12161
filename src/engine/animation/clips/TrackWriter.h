/// Puts the node tracks of clips on the nodes below one root, and remembers how it found them.
#pragma once

#include "engine/animation/clips/Clip.h"

#include <deque>
#include <span>

namespace Engine {

class TrackWriter {
public:
    /// What an earlier call changed and these clips do not goes back to rest.
    void Show(Node& root, std::span<const ClipMoment> moments);

private:
    struct Binding {
        TrackTarget target;
        Ref<Node> node;
        /// The value before any clip changed it; none while no clip does.
        std::optional<Vec4> rest;
        /// The blend of the moments so far, and what the moment in hand asks for.
        std::optional<Vec4> value, sample;
    };

    Binding& Bind(Node& root, const TrackTarget& target);
    void LayOver(Node& root, const ClipMoment& moment);

    // Switching a node on may lead back here, so a binding must keep its address.
    std::deque<Binding> m_Bindings;
};

} // namespace Engine
