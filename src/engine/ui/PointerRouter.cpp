/*
 * Turns touches and keys into calls on press and drag handlers. Route first ends holds whose key
 * is up or whose node no longer answers, then handles touches, then newly pressed keys, and
 * finally drops empty holds. A new press asks ReachAt for its targets and stores them in a Hold,
 * which later events of that pointer go to wherever it moves. Surfaces refills one shared list,
 * from bottom to top, on each call, so a span from an earlier call must not be used afterwards.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Walk.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

namespace Engine {
namespace {

/// How far a pointer moves, in reference units, before a tap turns into a drag.
constexpr float DragThreshold = 12;
/// How many colliders without a handler, such as unseen walls and triggers, a press passes through.
constexpr int MostCollidersPassed = 16;
// The next ray starts this far past the hit, so that it does not meet the same surface again.
constexpr float StepIntoCollider = 0.01f;

bool IsGreyed(const Node& node) {
    const Control* control = node.Get<Control>();
    return control && !control->IsInteractable();
}

template <class Handler>
bool Has(const Node& node) {
    // A handler that is not running does not count, so switching a component off makes its node
    // stop answering.
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->IsRunning() && dynamic_cast<Handler*>(component.get());
    });
}

template <class Handler>
bool Answers(const Node& node) {
    return Has<Handler>(node) && !IsGreyed(node);
}

// Running is the usual choice; All is for the closing calls, which must reach a handler switched
// off since the press.
enum class Hearers { Running, All };

template <class Handler>
void Tell(Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event,
          Hearers hearers = Hearers::Running) {
    const auto tell = [&](Component& component) {
        if (auto* handler = dynamic_cast<Handler*>(&component);
            handler && (hearers == Hearers::All || component.IsRunning()))
            (handler->*method)(event);
    };
    if (node)
        node->ForEachComponent(std::ref(tell));
}

bool StopsPointers(const Rect& rect) {
    const Node& node = rect.GetNode();
    // A Control decides for itself whether it takes pointers; its node's handlers are not
    // consulted, though a blocking Rect still stops them.
    if (const Control* control = node.Get<Control>())
        return control->TakesPointers() || rect.Blocks();
    return rect.Blocks() || Has<PressHandler>(node) || Has<DragHandler>(node);
}

Node* DraggedFrom(Node* node) {
    for (; node; node = node->Parent()) {
        // The handler is checked before the block, so a blocking Rect can receive a drag on its
        // own node but lets none go on to its parents.
        if (Answers<DragHandler>(*node))
            return node;
        if (const Rect* rect = node->Get<Rect>(); rect && rect->Blocks())
            break;
    }
    return nullptr;
}

Node* PressedInWorld(Vec2 point) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;
    Ray ray = camera->ScreenPointToRay(point);
    for (int passed = 0; passed < MostCollidersPassed; ++passed) {
        const std::optional<RayHit> hit = Physics::Raycast(ray, camera->farClip, camera->layers);
        if (!hit)
            break;
        // The handler may sit above the collider, so one on a parent answers for the colliders of
        // its children.
        for (Node* node = &hit->collider->GetNode(); node; node = node->Parent())
            if (Answers<PressHandler>(*node))
                return node;
        ray.origin = ray.At(hit->distance + StepIntoCollider);
    }
    return nullptr;
}

} // namespace

std::span<const PointerRouter::Surface> PointerRouter::Surfaces() {
    m_Surfaces.clear();
    for (Canvas* layer : CanvasLayers()) {
        WalkLayer(layer->GetNode(), [this](Component& component, Role role, const Inherited& state) {
            if (role == Role::Rect && state.touchable && StopsPointers(static_cast<Rect&>(component)))
                m_Surfaces.push_back({static_cast<Rect*>(&component), state.clip});
        });
    }
    return m_Surfaces;
}

PointerRouter::Reach PointerRouter::ReachAt(Vec2 point, std::span<const Surface> surfaces) {
    // Later surfaces lie on top, so the search runs from the back. A surface whose clip leaves out
    // the point is passed over, and those below get their turn.
    const auto top = std::find_if(surfaces.rbegin(), surfaces.rend(), [point](const Surface& surface) {
        return (!surface.clip || surface.clip->Contains(point)) && surface.rect->ContainsScreenPoint(point);
    });
    if (top == surfaces.rend())
        return {nullptr, PressedInWorld(point)};
    Node& node = top->rect->GetNode();
    // The world is asked first for a see-through Rect, and the node's own handler answers only if
    // nothing there does. The drag still starts from the Rect's node.
    Node* pressed = top->rect->IsSeeThrough() ? PressedInWorld(point) : nullptr;
    if (!pressed && Answers<PressHandler>(node))
        pressed = &node;
    return {top->rect, pressed, DraggedFrom(&node)};
}

void PointerRouter::Route() {
    for (Hold& hold : m_Holds) {
        const bool keyIsUp = hold.key != Key::None && !Input::IsHeld(hold.key);
        // A node that stopped answering gets its up without a click. A key clicks only if its
        // release was recorded.
        if (hold.pressed && (keyIsUp || !Answers<PressHandler>(*hold.pressed)))
            EndPress(hold, keyIsUp && Input::WasReleased(hold.key));
        if (hold.dragged && !Answers<DragHandler>(*hold.dragged))
            EndDrag(hold);
    }
    for (const Touch& touch : Input::Touches())
        RouteTouch(touch);
    for (int key = 0; key <= EnumLimit<Key>; ++key)
        if (Input::WasPressed(static_cast<Key>(key)))
            RouteKey(static_cast<Key>(key));
    // Holds are removed only here, so the passes above can empty one without disturbing the list.
    std::erase_if(m_Holds, [](const Hold& hold) { return !hold.pressed && !hold.dragged; });
}

void PointerRouter::RouteTouch(const Touch& touch) {
    if (touch.phase == Touch::Phase::Began)
        return Begin(ReachAt(touch.position), {touch.finger, touch.position, Vec2(0), touch.position}, Key::None);
    // Key holds carry the mouse as their finger, so without the key check the mouse could move or
    // end a press made by a key.
    const auto hold = std::ranges::find_if(
        m_Holds, [&touch](const Hold& held) { return held.key == Key::None && held.event.finger == touch.finger; });
    if (hold == m_Holds.end())
        return;
    hold->event.position = touch.position;
    hold->event.delta = touch.delta;
    if (touch.delta != Vec2(0))
        Move(*hold);
    if (!touch.IsOver())
        return;
    // A click needs a touch that ended rather than was cancelled, no drag, and the same node still
    // under the pointer. The search comes last because it rebuilds the surfaces.
    EndPress(*hold, touch.phase == Touch::Phase::Ended && !hold->dragging && hold->pressed &&
                        ReachAt(touch.position).pressed == hold->pressed);
    EndDrag(*hold);
}

void PointerRouter::RouteKey(Key key) {
    const std::span<const Surface> surfaces = Surfaces();
    // The topmost button with this key wins, provided that a tap on its middle would reach it; a
    // covered one is skipped and the search goes on below.
    for (auto surface = surfaces.rbegin(); surface != surfaces.rend(); ++surface) {
        Node& node = surface->rect->GetNode();
        const Button* button = node.Get<Button>();
        if (!button || button->HoldKey() != key)
            continue;
        const Vec2 point = surface->rect->ScreenBounds().Center();
        // No drag target is passed, so a key can press but never drag.
        if (ReachAt(point, surfaces).pressed == &node)
            return Begin({surface->rect, &node}, {Input::Mouse, point, Vec2(0), point}, key);
    }
}

void PointerRouter::Begin(const Reach& reach, const PointerEvent& event, Key key) {
    // Both targets are checked before the new hold is added, so one pointer may press and drag the
    // same node, while a node held by another is left out. If neither remains, Route drops the
    // hold and the touch's later phases are ignored.
    const auto ifFree = [this](Node* node) { return IsHeld(node) ? nullptr : node; };
    m_Holds.push_back({event, key, ifFree(reach.pressed), ifFree(reach.dragged)});
    Tell(m_Holds.back().pressed, &PressHandler::OnPointerDown, event);
}

bool PointerRouter::IsHeld(const Node* node) const {
    return std::ranges::any_of(m_Holds,
                               [node](const Hold& hold) { return hold.pressed == node || hold.dragged == node; });
}

void PointerRouter::Move(Hold& hold) {
    if (!hold.dragged)
        return;
    if (!hold.dragging) {
        // Dividing by the scale makes the threshold independent of resolution: at scale 2, 20
        // pixels are 10 units and stay a tap, while 30 are 15 and start a drag.
        const float distance = glm::distance(hold.event.position, hold.event.pressPosition) / Canvas::ScaleFactor();
        const bool isOwnDrag = hold.pressed == hold.dragged;
        // A slider or a stick follows the finger from the first pixel.
        if (distance < DragThreshold && !(isOwnDrag && hold.dragged->Get<Control>()))
            return;
        hold.dragging = true;
        // A drag taken by another node, such as a list around a button, ends the press without a
        // click. On its own node the press stays until the pointer lifts.
        if (!isOwnDrag)
            EndPress(hold, false);
        Tell(hold.dragged, &DragHandler::OnBeginDrag, hold.event);
    }
    Tell(hold.dragged, &DragHandler::OnDrag, hold.event);
}

void PointerRouter::EndPress(Hold& hold, bool clicks) {
    // Cleared before the handlers run, so the hold no longer claims the node and a second call
    // tells nobody.
    const Ref<Node> node = std::exchange(hold.pressed, nullptr);
    Tell(node, &PressHandler::OnPointerUp, hold.event, Hearers::All);
    // Checked after the up, whose handler may have greyed the node.
    if (clicks && node && !IsGreyed(*node))
        Tell(node, &PressHandler::OnPointerClick, hold.event);
}

void PointerRouter::EndDrag(Hold& hold) {
    const Ref<Node> node = std::exchange(hold.dragged, nullptr);
    // Without a begun drag the target is dropped silently, so an end always has a begin.
    if (hold.dragging)
        Tell(node, &DragHandler::OnEndDrag, hold.event, Hearers::All);
}

} // namespace Engine
