/// Knows every running component that takes part in a picture.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"

#include <cstdint>

namespace Engine {

class Camera;
class Light;
class LightMapArea;
class Overlay;
class Renderer;
class StaticBatch;

class RenderWorld : public Service<RenderWorld> {
public:
    static ActiveList<Renderer>& Renderers() { return Self().m_Renderers; }
    static ActiveList<StaticBatch>& Batches() { return Self().m_Batches; }
    static ActiveList<Light>& Lights() { return Self().m_Lights; }
    static ActiveList<LightMapArea>& LightMapAreas() { return Self().m_LightMapAreas; }
    static ActiveList<Overlay>& Overlays() { return Self().m_Overlays; }
    static std::vector<Camera*>& Cameras() { return Self().m_Cameras; }

    /// A different number each time, for effects that keep a random stream of their own.
    static std::uint64_t NextSeed() { return ++Self().m_Seed << 32; }

private:
    ActiveList<Renderer> m_Renderers;
    ActiveList<StaticBatch> m_Batches;
    ActiveList<Light> m_Lights;
    ActiveList<LightMapArea> m_LightMapAreas;
    ActiveList<Overlay> m_Overlays;
    std::vector<Camera*> m_Cameras;
    std::uint64_t m_Seed = 0;
};

} // namespace Engine
