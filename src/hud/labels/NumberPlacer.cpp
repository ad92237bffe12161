#include "hud/labels/NumberPlacer.h"

#include "actors/characters/BaseHero.h"
#include "actors/pools/ObjectManager.h"
#include "engine/base/Screen.h"
#include "engine/base/Time.h"
#include "engine/math/Box2.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "hud/labels/ClearOfNumbers.h"
#include "hud/labels/NumEff.h"

#include <algorithm>
#include <array>
#include <limits>

namespace Quoril {
namespace {

using Engine::Box2;

struct Recent {
    Ref<NumEff> number;
    double time = -1e9;
};

std::array<Recent, 24> s_Recent;
std::size_t s_Next = 0;
std::vector<Box2> s_InTheWay;

/// After this a number shrinks away, and what pops next may cover it.
constexpr double RisingTime = 0.6;
/// What is left between a number and the edge of the screen or whatever it keeps clear of, in pixels.
constexpr float Margin = 4;
/// What is left between two numbers, as a share of the height of the one being placed.
constexpr float Gap = 0.12f;

/// Ways to move a number, in its own widths and heights, nearest first for a number twice as wide as it is high. A way
/// down counts double, since the number then starts over what was hit.
const auto Moves = [] {
    std::array<Vec2, 70> moves{};
    std::size_t next = 0;
    for (const float across : {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.5f, -1.5f})
        for (const float up : {0.0f, 1.0f, 2.0f, 3.0f, -1.0f, -2.0f, -3.0f, 4.0f, 5.0f, -4.0f})
            moves[next++] = {across, up};
    const auto cost = [](Vec2 move) { return glm::length(Vec2(move.x * 2, move.y < 0 ? move.y * 2 : move.y)); };
    std::ranges::stable_sort(moves, {}, cost);
    return moves;
}();

bool Overlap(const Box2& a, const Box2& b) { return !a.Intersection(b).IsEmpty(); }

Box2 Moved(const Box2& box, Vec2 by) { return {box.min + by, box.max + by}; }

Box2 Grown(const Box2& box, float by) { return {box.min - by, box.max + by}; }

/// How a number on the screen looks from the main camera.
struct View {
    const Engine::Camera& camera;
    Vec3 right, up;

    /// Along the screen, at that point.
    float PixelsPerUnit(Vec3 point) const {
        return glm::distance(Vec2(camera.WorldToScreen(point + up)), Vec2(camera.WorldToScreen(point)));
    }

    /// Where a number of that size shows at that point; nothing for a point behind the camera.
    std::optional<Box2> Area(Vec3 middle, Vec2 size) const {
        const Vec3 point = camera.WorldToScreen(middle);
        if (point.z <= 0)
            return std::nullopt;
        return Box2::Around(Vec2(point), size * PixelsPerUnit(middle));
    }
};

/// Where the player's hero stands: the one whom every number leaves in sight.
std::optional<Box2> HeroArea(const View& view) {
    const BaseHero* hero = ObjectManager::m_MyHeroScript;
    const Engine::CapsuleCollider* body = hero && hero->GetNode().IsActive() ? hero->GetCapsuleCol() : nullptr;
    if (!body)
        return std::nullopt;
    const Vec3 foot = hero->Position(), side = view.right * body->Radius();
    const Vec3 head = foot + Engine::Axis::Up * (body->Center().y + body->Height() / 2);
    Box2 area{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vec3& corner : {foot - side, foot + side, head - side, head + side}) {
        const Vec3 point = view.camera.WorldToScreen(corner);
        if (point.z <= 0)
            return std::nullopt;
        area = {glm::min(area.min, Vec2(point)), glm::max(area.max, Vec2(point))};
    }
    return area;
}

/// The screen less its margin and less the top row.
Box2 Room() {
    Box2 room{Vec2(Margin), Engine::Screen::Size() - Margin};
    room.max.y = std::min(room.max.y, ClearOfNumbers::FreeTop() - Margin);
    return room;
}

/// How far the way up must move to lie in the room, or as much of it as can.
Vec2 IntoRoom(const Box2& way, const Box2& room) {
    Vec2 move{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (way.max[axis] > room.max[axis])
            move[axis] = room.max[axis] - way.max[axis];
        else if (way.min[axis] < room.min[axis])
            move[axis] = room.min[axis] - way.min[axis];
    }
    // One taller than the room keeps its top in it.
    if (way.Size().y > room.Size().y)
        move.y = room.max.y - way.max.y;
    return move;
}

bool Contains(const Box2& room, const Box2& box) {
    return box.min.x >= room.min.x && box.min.y >= room.min.y && box.max.x <= room.max.x && box.max.y <= room.max.y;
}

} // namespace

void NumberPlacer::Reset() {
    s_Recent = {};
    s_Next = 0;
}

void NumberPlacer::Place(NumEff& number) {
    const double now = Engine::Time::Now();
    s_Recent[s_Next++ % s_Recent.size()] = {&number, now};
    const Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return;
    const Quat facing = camera->GetNode().Rotation();
    const View view{*camera, facing * Engine::Axis::Right, facing * Engine::Axis::Up};
    // Its clip has not moved it yet.
    const Vec3 start = number.GetNode().Position();
    const float pixelsPerUnit = view.PixelsPerUnit(start);
    const std::optional<Box2> shown = view.Area(start, number.Size() * number.Swell());
    if (!shown || shown->IsEmpty() || pixelsPerUnit <= 0)
        return;

    // A number rises faster than one that popped before it, so it keeps clear of each one's present place all along
    // its way up; above one, it only draws away from it.
    const Box2 way{shown->min, shown->max + Vec2(0, number.Rise() * pixelsPerUnit)};
    // What is in the way, gathered once for all the places tried; the list keeps its room from one number to the next.
    s_InTheWay.clear();
    for (const Recent& recent : s_Recent) {
        const NumEff* other = recent.number;
        if (!other || other == &number || !other->GetNode().IsActive() || now - recent.time >= RisingTime)
            continue;
        if (const std::optional<Box2> there = view.Area(other->Middle(), other->Size() * other->Swell()))
            s_InTheWay.push_back(*there);
    }
    for (const ClearOfNumbers* widget : ClearOfNumbers::Shown())
        if (widget && !widget->HoldsBelow())
            s_InTheWay.push_back(Grown(widget->ScreenBounds(), Margin));
    if (const std::optional<Box2> hero = HeroArea(view))
        s_InTheWay.push_back(*hero);
    const auto isFree = [](const Box2& place) {
        return std::ranges::none_of(s_InTheWay, [&](const Box2& taken) { return Overlap(place, taken); });
    };

    const Box2 room = Room();
    const Vec2 step = shown->Size() + shown->Size().y * Gap;
    Vec2 move = IntoRoom(way, room);
    for (const Vec2& tried : Moves) {
        const Vec2 candidate = move + tried * step;
        const Box2 place = Moved(way, candidate);
        if (Contains(room, place) && isFree(place)) {
            move = candidate;
            break;
        }
    }
    number.GetNode().SetPosition(start + (view.right * move.x + view.up * move.y) / pixelsPerUnit);
}

} // namespace Quoril
