/// Knows every running component that takes part in a picture.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Object.h"
#include "engine/base/Service.h"
#include "engine/content/Resources.h"

#include <cstdint>
#include <vector>

namespace Engine {

class Camera;
class Light;
class LightMapArea;
class Overlay;
class Renderer;
class StaticBatch;
class Texture;

class RenderWorld : public Service<RenderWorld> {
public:
    static ActiveList<Renderer>& Renderers() { return Self().m_Renderers; }
    static ActiveList<StaticBatch>& Batches() { return Self().m_Batches; }
    static ActiveList<Light>& Lights() { return Self().m_Lights; }
    static ActiveList<LightMapArea>& LightMapAreas() { return Self().m_LightMapAreas; }
    static ActiveList<Overlay>& Overlays() { return Self().m_Overlays; }
    static std::vector<Camera*>& Cameras() { return Self().m_Cameras; }
    /// Textures that the card lacks, of renderers that have been switched on, such as the pooled effects made while
    /// a stage loads. The next picture sends them before it draws, so that an effect's first showing in a fight
    /// does not wait for its pictures to be decoded.
    static std::vector<std::pair<std::weak_ptr<const Texture>, bool>>& TexturesToSend() {
        return Self().m_TexturesToSend;
    }
    /// Lists a texture for the next picture to send. Those that have gone since are dropped whenever the list has
    /// doubled: a run that draws no picture for a long while would otherwise keep the memory of every texture that
    /// it ever showed, since a texture's last weak reference holds the block that it was made in.
    static void SendBeforeNextPicture(const std::shared_ptr<const Texture>& texture, bool clamp);

    /// Renderers that the next picture draws once where nothing shows, as a panel draws a model; see
    /// Renderer::Rehearse. Each is listed once, and only while it lives.
    static std::vector<Ref<Renderer>>& Rehearsals() { return Self().m_Rehearsals; }

    /// A different number each time, for effects that keep a random stream of their own.
    static std::uint64_t NextSeed() { return ++Self().m_Seed << 32; }

private:
    ActiveList<Renderer> m_Renderers;
    ActiveList<StaticBatch> m_Batches;
    ActiveList<Light> m_Lights;
    ActiveList<LightMapArea> m_LightMapAreas;
    ActiveList<Overlay> m_Overlays;
    std::vector<Camera*> m_Cameras;
    /// Each with whether it is clamped; a texture is listed once.
    std::vector<std::pair<std::weak_ptr<const Texture>, bool>> m_TexturesToSend;
    /// The length at which the list is next cleared of textures that have gone.
    std::size_t m_TidyAt = 0;
    std::vector<Ref<Renderer>> m_Rehearsals;
    std::uint64_t m_Seed = 0;
};

} // namespace Engine
