/// What one picture took.
#pragma once

namespace Engine {

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

} // namespace Engine
