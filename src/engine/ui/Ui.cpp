/*
 * Ties the interface's frame work together: pointers are routed, rects follow their anchors, the
 * atlas is tidied, and a fresh atlas is filled by a trial painting.
 */
#include "engine/ui/Ui.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/overlay/OverlayPainter.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/paint/Atlas.h"

namespace Engine {

Ui::Ui() : m_Atlas(std::make_unique<Atlas>()), m_Router(std::make_unique<PointerRouter>()) {}

// Defined here because the unique_ptrs need the complete Atlas and PointerRouter, which the header
// only declares.
Ui::~Ui() = default;

bool Ui::IsOverUi(Vec2 screenPoint) {
    const Rect* surface = Router().ReachAt(screenPoint).surface;
    return surface && !surface->IsSeeThrough();
}

void Ui::PlaySound(const Asset<AudioClip>& clip) {
    // Without a main camera the sound plays at the world's origin.
    const Camera* listener = Camera::Main();
    Audio::PlayAt(clip, listener ? listener->GetNode().Position() : Vec3(0), Self().m_SoundVolume);
}

void Ui::RoutePointers() { m_Router->Route(); }

void Ui::LeaveScene() { Self().m_Atlas->LeaveScene(); }

void Ui::Settle() {
    m_Rects.ForEach([](Rect& rect) { rect.FollowAnchor(); });
    m_Atlas->Tidy(Canvas::ScaleFactor());
}

// TakeFresh clears its flag, so the trial painting runs once per fresh start.
void Ui::PrepareToPaint() {
    if (!m_Atlas->TakeFresh())
        return;
    OverlayPainter unseen;
    m_Atlas->Gather();
    m_Canvases.ForEach([&unseen](Canvas& canvas) { canvas.Paint(unseen); });
    m_Atlas->PackGathered();
}

} // namespace Engine
