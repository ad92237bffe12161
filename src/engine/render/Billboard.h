/// Keeps its node turned like the main camera, so that a quad on it faces the player.
#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Billboard : public Component {
public:
    static void Describe(Type<Billboard>& type);

    void OnLateUpdate(float delta) override;

private:
    /// Turns about the y axis only.
    bool m_Upright = false;
};

} // namespace Engine
