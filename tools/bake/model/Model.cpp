/*
 * Finds the stored frame of a clip nearest to a time, and a model's clip by its name.
 */
#include "bake/model/Model.h"

#include <algorithm>
#include <stdexcept>

namespace Bake {

const Clip::Frame& Clip::FrameAt(float time) const {
    // Times beyond the clip give its first or last frame. With 51 frames, half the length gives
    // frame 25.
    return frames[std::lround(glm::clamp(time / length, 0.0f, 1.0f) * (frames.size() - 1))];
}

const Clip& Model::FindClip(const std::string& clip) const {
    const auto found = std::ranges::find(clips, clip, &Clip::name);
    if (found == clips.end())
        throw std::invalid_argument(name + " has no clip " + clip);
    return *found;
}

} // namespace Bake
