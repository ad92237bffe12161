/// Starts the music and plays the sounds of a scene that has no controller to do so.
#pragma once

#include "core/Common.h"
#include "core/defines/SoundDefine.h"

namespace Quoril {

class SoundsInitializer : public Engine::Component {
public:
    static void Describe(Engine::Type<SoundsInitializer>& type);

    void OnCreate() override;
    void OnUpdate(float delta) override;

private:
    int _BGMIndex = Sound::MusicTown2;
    bool _initialize = true;
    bool _update = true;
};

} // namespace Quoril
