/// Fades everything on and below its node, or takes it out of the pointers' reach.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Appearance.h"

namespace Engine {

class Group : public Component, public Fadeable {
public:
    static void Describe(Type<Group>& type);

    /// The node's Group; one is added if it has none.
    static Group& Of(Node& node);

    float Alpha() const override { return m_Alpha; }
    void SetAlpha(float alpha) override { m_Alpha = alpha; }

    /// When false, or when the group is faded out entirely, pointers pass through it.
    bool IsTouchable() const { return m_Touchable; }
    void SetTouchable(bool touchable) { m_Touchable = touchable; }

private:
    float m_Alpha = 1;
    bool m_Touchable = true;
};

} // namespace Engine
