/// A soft round shadow on the ground below its node, which shrinks and pales as the node rises.
#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

class BlobShadow : public Renderer {
public:
    static void Describe(Type<BlobShadow>& type);

    BlobShadow();

    void Submit(DrawList& list) override;

private:
    /// It grows with the node's scale.
    float m_Radius = 0.55f;
    /// The height of the ground in the world.
    float m_Ground = 0;
};

} // namespace Engine
