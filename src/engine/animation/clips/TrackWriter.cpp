/*
 * Lays the moments of clips over each other and writes the result to the nodes. One binding per
 * target remembers the node and its rest value. Show clears the blends, lets LayOver add each
 * moment in turn, and then writes, so that a target gets a single write per call.
 */
#include "engine/animation/clips/TrackWriter.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace Engine {

void TrackWriter::Show(Node& root, std::span<const ClipMoment> moments) {
    for (Binding& binding : m_Bindings)
        binding.value.reset();
    for (const ClipMoment& moment : moments)
        LayOver(root, moment);
    // Set may lead back into Show and add bindings. That invalidates the iterators of a deque but
    // not references to its elements, hence the index.
    for (std::size_t i = 0; i < m_Bindings.size(); ++i) {
        Binding& binding = m_Bindings[i];
        // A binding that no moment touched gives up its rest value: it is written back this once,
        // and the next clip to use the target reads a new one.
        const std::optional<Vec4> value = binding.value ? binding.value : std::exchange(binding.rest, {});
        if (value && binding.node && binding.target.ExistsOn(*binding.node))
            binding.target.Set(*binding.node, *value);
    }
}

TrackWriter::Binding& TrackWriter::Bind(Node& root, const TrackTarget& target) {
    const auto found = std::ranges::find(m_Bindings, target, &Binding::target);
    Binding& binding = found != m_Bindings.end() ? *found : m_Bindings.emplace_back(Binding{target});
    // The node was not found before or is gone, so a rest value from an earlier node no longer
    // counts.
    if (!binding.node) {
        binding.node = root.FindChild(target.path);
        binding.rest.reset();
    }
    // Read only while there is none; otherwise an animated value would be taken for the one at
    // rest.
    if (!binding.rest && binding.node && target.ExistsOn(*binding.node))
        binding.rest = target.Get(*binding.node);
    return binding;
}

void TrackWriter::LayOver(Node& root, const ClipMoment& moment) {
    for (const NodeTrack& track : moment.clip->nodeTracks)
        if (Binding& binding = Bind(root, track.target); binding.rest)
            binding.sample = track.At(moment.time, *binding.rest);
    // A target that earlier moments moved but this one does not is drawn toward rest. With a rest
    // of 0, a value of 8 and a weight of 0.25, it becomes 6.
    for (Binding& binding : m_Bindings) {
        const std::optional<Vec4> sample = std::exchange(binding.sample, {});
        if (binding.rest && (sample || binding.value))
            binding.value = binding.target.Blend(binding.value.value_or(*binding.rest), sample.value_or(*binding.rest),
                                                 moment.weight);
    }
}

} // namespace Engine
