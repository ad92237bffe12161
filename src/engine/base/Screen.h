/// The size of the picture in pixels. Screen points run from (0, 0) at the bottom left to Size() at the top right.
#pragma once

#include "engine/base/Service.h"
#include "engine/math/Math.h"

namespace Engine {

class Screen : public Service<Screen> {
public:
    explicit Screen(glm::ivec2 size) { Resize(size); }

    static int Width() { return Self().m_Size.x; }
    static int Height() { return Self().m_Size.y; }
    static Vec2 Size() { return Self().m_Size; }
    static float Aspect() { return Size().x / Size().y; }

    static void Resize(glm::ivec2 size) { Self().m_Size = glm::max(size, 1); }

private:
    glm::ivec2 m_Size;
};

} // namespace Engine
