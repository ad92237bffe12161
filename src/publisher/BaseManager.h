/// The base of the publisher layer's root and of its sub-managers.
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Node.h"

namespace Engine {
class Button;
class Image;
class Template;
class Text;
class Toggle;
} // namespace Engine

namespace Plenvo {

using Engine::Node;
using Engine::Ref;

class Ads;
class PvManager;

/// Whoever overrides OnCreate calls this one first.
class BaseManager : public Engine::Component {
public:
    static inline Ref<PvManager> PvMANAGER;
    static inline Ref<Ads> CROSSPROMO;

    void OnCreate() override;
    void OnDestroy() override;

protected:
    virtual void OnQuit() { isQuitting = true; }
    virtual void OnDestroyNotQuitting() {}

    bool isQuitting = false;
};

} // namespace Plenvo
