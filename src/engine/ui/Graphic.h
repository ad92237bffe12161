/// Something that is drawn in its node's Rect. Later nodes lie on top of earlier ones; a disabled graphic is hidden.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/Appearance.h"

namespace Engine {

class Painter;
class Rect;

class Graphic : public Component, public Fadeable, public Tintable {
public:
    static void Describe(Type<Graphic>& type);

    Rect& GetRect() const;

    Color GetColor() const override { return m_Color; }
    void SetColor(Color color) override { m_Color = color; }
    float Alpha() const override { return m_Color.a; }
    void SetAlpha(float alpha) override { m_Color.a = alpha; }

    virtual void Paint(Painter& painter) const = 0;

    void OnLoaded() override;
    void OnCreate() override;

private:
    Color m_Color;
    mutable Ref<Rect> m_Rect;
};

} // namespace Engine
