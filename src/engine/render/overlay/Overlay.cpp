/*
 * Lists an overlay in RenderWorld from OnEnable until OnDisable.
 */
#include "engine/render/overlay/Overlay.h"

#include "engine/render/RenderWorld.h"

namespace Engine {

void Overlay::OnEnable() { RenderWorld::Overlays().Add(*this, m_Place); }

void Overlay::OnDisable() { RenderWorld::Overlays().Remove(m_Place); }

} // namespace Engine
