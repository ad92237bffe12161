/// Lays the interface out, routes pointers to it and paints it.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"
#include "engine/content/Resources.h"
#include "engine/math/Math.h"

#include <algorithm>
#include <memory>

namespace Engine {

class Atlas;
class AudioClip;
class Canvas;
class PointerRouter;
class Rect;

class Ui : public Service<Ui> {
public:
    Ui();
    ~Ui();

    /// A widget would take a pointer at this point, so that it would not reach the world.
    static bool IsOverUi(Vec2 screenPoint);

    /// Plays a sound of the interface, at the volume set for them all.
    static void PlaySound(const Asset<AudioClip>& clip);
    static void SetSoundVolume(float volume) { Self().m_SoundVolume = volume; }

    /// Keeps a band along the bottom of the screen free of the interface, for something laid over it such as a banner;
    /// in reference units, 0 for none. A canvas that is laid out over the whole screen alone may reach into it.
    static void KeepBottomFree(float height) { Self().m_FreeBottom = std::max(height, 0.0f); }
    static float FreeBottom() { return Self().m_FreeBottom; }

    /// Delivers this frame's touches and held keys.
    void RoutePointers();
    /// Moves every Rect along with its anchor, once the frame's updates are done.
    void Settle();
    /// Before a picture is drawn: when the atlas has started afresh, as it does when a scene loads, the whole interface
    /// is painted once into nothing to learn which sprites the picture shows, and those are made at once on several
    /// cores instead of one after another as the picture comes to them.
    void PrepareToPaint();
    /// As a scene goes: what the scenes so far packed into the atlas is let go.
    static void LeaveScene();

    // For the interface's own classes

    static ActiveList<Rect>& Rects() { return Self().m_Rects; }
    static ActiveList<Canvas>& Canvases() { return Self().m_Canvases; }
    static Atlas& GetAtlas() { return *Self().m_Atlas; }
    static PointerRouter& Router() { return *Self().m_Router; }

private:
    ActiveList<Rect> m_Rects;
    ActiveList<Canvas> m_Canvases;
    std::unique_ptr<Atlas> m_Atlas;
    std::unique_ptr<PointerRouter> m_Router;
    float m_SoundVolume = 1;
    float m_FreeBottom = 0;
};

void RegisterUiTypes();

} // namespace Engine
