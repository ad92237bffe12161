/// Gives the running animators, clip players and sockets their turn in a frame.
#pragma once

#include "engine/base/ActiveList.h"
#include "engine/base/Service.h"

namespace Engine {

class ClipMixer;
class Socket;

class Animations : public Service<Animations> {
public:
    static ActiveList<ClipMixer>& Mixers() { return Self().m_Mixers; }
    static ActiveList<Socket>& Sockets() { return Self().m_Sockets; }

    void Update();

private:
    ActiveList<ClipMixer> m_Mixers;
    ActiveList<Socket> m_Sockets;
};

/// Registers the components of animation, models and tweens.
void RegisterAnimationTypes();

} // namespace Engine
