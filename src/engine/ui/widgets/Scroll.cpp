/*
 * Moves a child node along one axis behind the window that its Rect forms. Drag events only add up
 * their movement; the late update takes the sum, adds any fling and wheel movement, and passes it
 * to MoveContent, which alone sets the position and keeps it within bounds. The velocity is learnt
 * during a drag and spent after it.
 */
#include "engine/ui/widgets/Scroll.h"

#include "engine/base/Failure.h"
#include "engine/base/Time.h"
#include "engine/scene/Type.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Ui.h"

namespace Engine {
namespace {

/// In reference units.
constexpr float WheelStep = 70;
/// The rates, per second, at which a fling dies down and at which it takes up the finger's speed.
constexpr float Friction = 4;
constexpr float Grip = 25;
// In units a second; a slower fling stops, as the decay alone would never reach 0.
constexpr float SlowestFling = 8;

bool IsUnderPointer(const Node& node) {
    const Rect* surface = Ui::Router().ReachAt(Input::PointerPosition()).surface;
    return surface && surface->GetNode().IsBelow(node);
}

} // namespace

void Scroll::Describe(Type<Scroll>& type) {
    type.Field("content", &Scroll::m_Content);
    type.Field("horizontal", &Scroll::m_Horizontal);
}

void Scroll::CenterOn(const Node& node) {
    m_Velocity = Vec2(0);
    // MoveContent limits the step, so a node near an end comes only as close to the middle as the
    // content allows.
    MoveContent(Rect::Of(GetNode()).Area().Center() - Vec2(GetNode().ToLocal(node.Position())));
}

void Scroll::OnLoaded() {
    if (!m_Content || m_Content->GetNode().Parent() != &GetNode())
        throw Failure("the content must be a child of the Scroll");
    Rect::Of(GetNode());
}

void Scroll::OnLateUpdate(float) {
    const float delta = Time::UnscaledDelta();
    // Taken and cleared together, so that each movement counts once.
    Vec2 step = std::exchange(m_Dragged, Vec2(0));
    if (m_Dragging && delta > 0) {
        // A finger that rests before lifting draws the speed toward 0, and so leaves no fling.
        m_Velocity = Lerp(m_Velocity, step / delta, Grip * delta);
    } else if (glm::length(m_Velocity) > SlowestFling) {
        // The exponential makes the decay independent of the frame rate: a fling at 800 drops to 8
        // after ln(100) / 4, about 1.15 seconds.
        m_Velocity *= std::exp(-Friction * delta);
        step += m_Velocity * delta;
    }
    if (Input::Wheel() != 0 && IsUnderPointer(GetNode()))
        step += Vec2(1, -1) * (Input::Wheel() * WheelStep);
    // Called even for a step of 0, so that content that has changed size returns within its
    // bounds.
    MoveContent(step);
}

void Scroll::OnBeginDrag(const PointerEvent&) {
    m_Dragging = true;
    m_Velocity = Vec2(0);
}

void Scroll::OnDrag(const PointerEvent& event) {
    const Rect& window = Rect::Of(GetNode());
    // The difference of two converted points turns a screen movement into the window's units,
    // whatever its place.
    m_Dragged += window.ScreenToLocal(event.position) - window.ScreenToLocal(event.position - event.delta);
}

void Scroll::OnEndDrag(const PointerEvent&) { m_Dragging = false; }

void Scroll::MoveContent(Vec2 step) {
    if (!m_Content)
        return;
    m_Content->FollowAnchor();
    const int axis = m_Horizontal ? 0 : 1;
    const Box2 window = Rect::Of(GetNode()).Area(), content = m_Content->Area();
    // For a window from 0 to 100 and content from -250 to 0 about its node, y runs from 100, where
    // the tops meet, to 250, where the bottoms do. Content from -40 to 0 gives 100 and 40, out of
    // order, which marks it as too short to scroll.
    const float lowest = (window.max - content.max)[axis], highest = (window.min - content.min)[axis];
    // What is too short to scroll hangs from the top, or sits in the middle of a row.
    const float rest = m_Horizontal ? (lowest + highest) / 2 : lowest;
    Node& node = m_Content->GetNode();
    Vec3 position = node.LocalPosition();
    position[axis] = lowest < highest ? std::clamp(position[axis] + step[axis], lowest, highest) : rest;
    if (position != node.LocalPosition())
        node.SetLocalPosition(position);
}

} // namespace Engine
