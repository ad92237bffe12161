/// The overlay of frame rate and memory that the developer mode reveals.
#pragma once

#include "core/Common.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Quoril {

class DebugModeInGame : public Engine::Component {
public:
    static void Describe(Engine::Type<DebugModeInGame>& type);

    void ShowFps() { m_FpsObj->SetActive(true); }
    /// Logs the scene's nodes, and the materials and textures of their renderers.
    void PushLogDetailObj();

    void OnLoaded() override;
    void OnStart() override { m_FpsTimeLeft = m_FpsUpdateInterval; }
    void OnUpdate(float delta) override;

private:
    void ShowFigures(float fps);

    Ref<Node> m_FpsObj;
    Ref<Engine::Text> m_LabelFps, m_LabelCurMem, m_LabelTotalMem;
    float m_FpsUpdateInterval = 0.5f;
    float m_FpsAccum = 0;
    int m_FpsFrames = 0;
    float m_FpsTimeLeft = 0;
};

} // namespace Quoril
