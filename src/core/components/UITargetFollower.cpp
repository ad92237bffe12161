/*
 * Places an interface element over a world object in each late update, and at once when a target
 * is set. Follow projects the target to the screen, converts the point to the interface's units
 * and passes it through up to three corrections: the top margin, the sides, then the controls to
 * keep clear of. Each correction starts from the place that the one before it returned, and runs
 * only when its setting is present. Without a target or a camera nothing moves.
 */
#include "core/components/UITargetFollower.h"

#include "engine/render/Camera.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Group.h"
#include "engine/ui/widgets/Text.h"

#include <algorithm>

namespace Quoril {
namespace {

using Engine::Box2;

/// How far past a side of the screen a target goes while the element that is kept at that side fades out.
constexpr float FadeDistance = 48;

/// What the control takes up on the screen with all that it shows, in reference units.
Box2 ReferenceBounds(Engine::Rect& control) {
    // Starts inside out, so that the first box found replaces both corners. The upper corner needs
    // lowest(), as min() is the smallest positive float.
    Box2 bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Visited in place, since it runs for every nameplate in every frame.
    control.GetNode().ForEachBelow([&bounds](Engine::Node& node) {
        if (const Engine::Rect* rect = node.Get<Engine::Rect>()) {
            const Box2 screen = rect->ScreenBounds();
            bounds = {glm::min(bounds.min, Vec2(Engine::Canvas::ScreenToWorld(screen.min))),
                      glm::max(bounds.max, Vec2(Engine::Canvas::ScreenToWorld(screen.max)))};
        }
    });
    return bounds;
}

// Edges that touch count as inside, so a place flush with the screen's edge is allowed.
bool Holds(const Box2& outer, const Box2& inner) {
    return glm::all(glm::lessThanEqual(outer.min, inner.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

} // namespace

void UITargetFollower::Describe(Engine::Type<UITargetFollower>& type) {
    type.Field("_worldCamera", &UITargetFollower::_worldCamera);
    type.Field("_canvas", &UITargetFollower::_canvas);
    type.Field("_target", &UITargetFollower::_target);
    type.Field("_connectedText", &UITargetFollower::_connectedText);
    type.Field("_topMargin", &UITargetFollower::_topMargin);
    type.Field("_sideMargin", &UITargetFollower::_sideMargin);
    type.Field("_keepClearOf", &UITargetFollower::_keepClearOf);
    type.Method("SetTarget", &UITargetFollower::SetTarget);
    type.Method("ClearTarget", &UITargetFollower::ClearTarget);
}

void UITargetFollower::Init(Engine::Canvas* canvas, Engine::Camera* camera) {
    _canvas = canvas;
    _worldCamera = camera;
}

void UITargetFollower::SetTarget(Node* target) {
    if (!_canvas || !_worldCamera)
        Init(Node::FindFirst<Engine::Canvas>(), Engine::Camera::Main());
    _target = target;
    Follow();
}

void UITargetFollower::OnLateUpdate(float) { Follow(); }

// Only ever lowers the element, whose position is taken as its centre. With the screen's top at
// 384, a margin of 50 and a height of 40, the centre stops at 314. Follow checks first that
// _topMargin holds a value.
Vec3 UITargetFollower::KeptBelowTop(Vec3 place) const {
    const float halfHeight = Engine::Rect::Of(GetNode()).Size().y * 0.5f;
    const float highest = Engine::Canvas::ScreenArea().max.y - *_topMargin - halfHeight;
    return {place.x, std::min(place.y, highest), place.z};
}

Vec3 UITargetFollower::KeptWithinSides(Vec3 place) {
    const float reach = Engine::Rect::Of(GetNode()).Size().x * 0.5f + *_sideMargin;
    const Box2 screen = Engine::Canvas::ScreenArea();
    // The element stays whole at the side, and fades out as its target goes on past it.
    const float beyond = std::max({screen.min.x - place.x, place.x - screen.max.x, 0.0f});
    // Measured from the screen's side, not from where the element is held. With the side at 512, a
    // target at 536 is 24 beyond and gives an alpha of 0.5; from 560 on it is 0. It is set on each
    // call, so the element comes back with its target.
    Engine::Group::Of(GetNode()).SetAlpha(std::max(1 - beyond / FadeDistance, 0.0f));
    return {std::clamp(place.x, screen.min.x + reach, screen.max.x - reach), place.y, place.z};
}

Vec3 UITargetFollower::KeptClear(Vec3 place) const {
    const Vec2 half = Engine::Rect::Of(GetNode()).Size() * 0.5f;
    Box2 screen = Engine::Canvas::FreeArea();
    if (_topMargin)
        screen.max.y -= *_topMargin;
    Vec2 at(place);
    const auto stepAside = [&](const Box2& other) {
        const Box2 own = Box2::Around(at, half * 2.0f);
        if (own.Intersection(other).IsEmpty())
            return;
        // Left, right, down and up, each just far enough for the edges to touch. If the element
        // spans 90 to 110 in x and the other box 100 to 200, the way left is -10 and the way right
        // 110.
        const std::array<Vec2, 4> ways{Vec2(other.min.x - own.max.x, 0), Vec2(other.max.x - own.min.x, 0),
                                       Vec2(0, other.min.y - own.max.y), Vec2(0, other.max.y - own.min.y)};
        const auto onScreen = [&](Vec2 way) { return Holds(screen, Box2::Around(at + way, half * 2.0f)); };
        // False sorts before true, so ways that stay on the screen come first and length decides
        // among them. If none stays on it, the shortest of all is taken.
        const auto shorter = [&](Vec2 first, Vec2 second) {
            return std::pair(!onScreen(first), glm::length(first)) < std::pair(!onScreen(second), glm::length(second));
        };
        at += *std::ranges::min_element(ways, shorter);
    };
    // The band that a banner may take, then the controls.
    stepAside({Engine::Canvas::ScreenArea().min, {Engine::Canvas::ScreenArea().max.x, screen.min.y}});
    for (const Ref<Engine::Rect>& control : _keepClearOf)
        if (control && control->GetNode().IsActive())
            stepAside(ReferenceBounds(*control));
    return {at, place.z};
}

void UITargetFollower::Follow() {
    const Engine::Camera* camera = _worldCamera ? _worldCamera.Get() : Engine::Camera::Main();
    if (!_target || !camera)
        return;
    const Vec3 point = camera->WorldToScreen(_target->Position());
    Vec3 place = Engine::Canvas::ScreenToWorld(point);
    if (_topMargin)
        place = KeptBelowTop(place);
    if (_sideMargin)
        place = KeptWithinSides(place);
    // Last, so that neither margin can push the element back onto a control it has just left.
    if (!_keepClearOf.empty())
        place = KeptClear(place);
    GetNode().SetPosition(place);
    if (_connectedText)
        _connectedText->SetEnabled(point.z > 0);
}

} // namespace Quoril
