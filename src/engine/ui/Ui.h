/// Lays the interface out, routes pointers to it and paints it.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"
#include "engine/content/Resources.h"
#include "engine/math/Math.h"

#include <memory>

namespace Engine {

class AudioClip;
class Canvas;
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

private:
    float m_SoundVolume = 1;
};

} // namespace Engine
