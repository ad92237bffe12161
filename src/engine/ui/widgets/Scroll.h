/// A window onto a larger content, which is dragged, flung or wheeled past it. What lies outside is cut off.
#pragma once

#include "engine/math/Box2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace Engine {

class Rect;

class Scroll : public Component, public DragHandler {
public:
    static void Describe(Type<Scroll>& type);

    /// Moves the content until this node of it is in the middle, as far as the ends allow.
    void CenterOn(const Node& node);

    void OnLoaded() override;
    void OnLateUpdate(float delta) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void MoveContent(Vec2 step);

    Ref<Rect> m_Content;
    Vec2 m_Velocity;
    Vec2 m_Dragged;
    bool m_Horizontal = false;
    bool m_Dragging = false;
};

} // namespace Engine
