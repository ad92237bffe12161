/// Lists, on a hero's template, the effects of that job; an effect's place in the list is its id.
#pragma once

#include "core/Common.h"

#include <vector>

namespace Quoril {

struct EffectInfo {
    static void Describe(Engine::Type<EffectInfo>& type);

    Asset<Engine::Template> m_effObj;
    /// Where the effect is shown. Without it the effect appears where it is asked for, and the flags do nothing.
    Ref<Node> m_effParent;
    bool m_bFollowing = false;
    bool m_bLookDirection = false;
    int m_poolSize = 1;
};

class EffectManager : public Engine::Component {
public:
    static void Describe(Engine::Type<EffectManager>& type);

    const std::vector<EffectInfo>& GetEffSources() const { return m_EffSources; }

private:
    std::vector<EffectInfo> m_EffSources;
};

} // namespace Quoril
