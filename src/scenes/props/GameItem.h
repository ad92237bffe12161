/// A pooled pickup.
#pragma once

#include "actors/objects/BaseActor.h"

namespace Quoril {

class BaseHero;

class GameItem : public BaseActor {
public:
    void Enable(Vec3 pos) override;
    void UpdateObj(float delta) override;

protected:
    // Looked up again at each Enable and possibly null, so subclasses test it before use.
    Ref<BaseHero> m_MyHero;
};

} // namespace Quoril
