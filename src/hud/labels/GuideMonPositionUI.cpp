/*
 * Makes all its arrows once in OnStart and afterwards only shows, moves and hides them. Each late
 * update hands arrows to monsters off the screen by grade, hides those left over, and then settles
 * the single way point arrow. Positions go from the world to the viewport, to the canvas, and at
 * last into the parent's space, where Place clamps them.
 */
#include "hud/labels/GuideMonPositionUI.h"

#include "actors/characters/BaseMonster.h"
#include "actors/rules/PlayerHelper.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "engine/scene/Type.h"
#include "engine/ui/Canvas.h"
#include "hud/MyHero.h"
#include "scenes/triggers/WaypointTrig.h"

namespace Quoril {
namespace {

/// A point behind the camera projects to the opposite side; this mirrors it back, and keeps it off the screen.
Vec2 ViewportPoint(const Engine::Camera& camera, Vec3 position) {
    const Vec3 point = camera.WorldToViewport(position);
    if (point.z > 0)
        return point;
    const Vec2 away = Vec2(0.5f) - Vec2(point);
    // A length of 1 exceeds the 0.71 from the centre to a corner. Behind the camera, (0.6, 0.5)
    // gives away (-0.1, 0), stretched to (-1, 0), so the result is (-0.5, 0.5), off the left side.
    // The lower bound avoids a division by zero.
    return Vec2(0.5f) + away / std::clamp(glm::length(away), 0.001f, 1.0f);
}

bool IsOffScreen(Vec2 viewport) { return viewport != glm::clamp(viewport, 0.0f, 1.0f); }

// The origin is the canvas's middle: on a width of 1000, a viewport x of 1.2 becomes 700.
Vec3 ViewportToCanvasPosition(Vec2 viewport) { return {(viewport - 0.5f) * Engine::Canvas::ScreenArea().Size(), 0}; }

} // namespace

void GuideMonPositionUI::Describe(Engine::Type<GuideMonPositionUI>& type) {
    // Binds two flat fields of the content to the quiver of one grade, since the quivers sit in an
    // array.
    const auto quiver = [&type](MonGrade grade, std::string_view item, std::string_view size) {
        type.Field(item, [grade](GuideMonPositionUI& self, const Engine::Reader& r) {
            r.Into(self.m_Quivers[Index(grade)].item);
        });
        type.Field(size, [grade](GuideMonPositionUI& self, const Engine::Reader& r) {
            r.Into(self.m_Quivers[Index(grade)].size);
        });
    };
    quiver(MonGrade::NORMAL, "m_ItemNormal", "m_MaxNormalNum");
    quiver(MonGrade::ELITE, "m_ItemElite", "m_MaxEliteNum");
    quiver(MonGrade::BOSS, "m_ItemBoss", "m_MaxBossNum");
    type.Field("m_ItemNextGuidePos", &GuideMonPositionUI::m_ItemNextGuidePos);
    type.Field("m_ParentObj", &GuideMonPositionUI::m_ParentObj);
    type.Field("m_Camera", &GuideMonPositionUI::m_Camera);
}

void GuideMonPositionUI::OnStart() {
    for (Quiver& quiver : m_Quivers)
        for (int i = 0; i < quiver.size; ++i)
            quiver.arrows.push_back(MakeArrow(*quiver.item));
    m_NextGuidePos = MakeArrow(*m_ItemNextGuidePos);
}

Engine::Rect* GuideMonPositionUI::MakeArrow(const Engine::Template& item) const {
    return &Engine::Rect::Of(item.InstantiateInactive(&m_ParentObj->GetNode()));
}

void GuideMonPositionUI::OnLateUpdate(float) {
    const Engine::Camera* camera = m_Camera ? m_Camera.Get() : Engine::Camera::Main();
    // The way point arrow is made last in OnStart, so without it there is nothing ready to place.
    if (!camera || !m_NextGuidePos)
        return;
    if (!m_bHideMonGuidePos && !PlayerHelper::IsPvPMode())
        PointAtMonsters(*camera);
    // With 3 of 10 arrows used, those from index 3 on are hidden and the count returns to 0 for
    // the next frame. When the monsters are skipped the count is already 0, so all of them are
    // hidden.
    for (Quiver& quiver : m_Quivers)
        for (Engine::Rect* unused : std::span(quiver.arrows).subspan(std::exchange(quiver.used, 0)))
            unused->GetNode().SetActive(false);
    CheckNextGuidePos(*camera);
}

void GuideMonPositionUI::PointAtMonsters(const Engine::Camera& camera) {
    for (const BaseMonster* monster : ObjectManager::m_Monsters) {
        if (monster->GetGrade() < MonGrade::NORMAL || monster->GetGrade() > MonGrade::BOSS)
            continue;
        Quiver& quiver = m_Quivers[Index(monster->GetGrade())];
        // Once a grade has used up its arrows, its later monsters in the list get none, however
        // near they are.
        if (quiver.used == quiver.arrows.size())
            continue;
        if (const Vec2 point = ViewportPoint(camera, monster->Position()); IsOffScreen(point))
            Place(*quiver.arrows[quiver.used++], point);
    }
}

void GuideMonPositionUI::CheckNextGuidePos(const Engine::Camera& camera) {
    // Any monster left in the list, even one in view, keeps this arrow hidden.
    if (ObjectManager::m_Monsters.empty() && !m_bHideGuidePos && MyHero::Get())
        if (const WaypointTrig* next = PlayerHelper::SearchGuideWayPoint(MyHero::Get()->Position()))
            if (const Vec2 point = ViewportPoint(camera, next->GetNode().Position()); IsOffScreen(point))
                return Place(*m_NextGuidePos, point);
    m_NextGuidePos->GetNode().SetActive(false);
}

void GuideMonPositionUI::Place(Engine::Rect& arrow, Vec2 viewport) const {
    const Vec2 target = m_ParentObj->GetNode().ToLocal(ViewportToCanvasPosition(viewport));
    const Engine::Box2 bounds = m_ParentObj->Area(), own = arrow.Area();
    // The arrow's own extent is taken off the bounds: with a parent from -500 to 500 and an arrow
    // from -20 to 20, a target x of 700 is held at 480.
    const Vec2 place = glm::clamp(target, bounds.min - own.min, bounds.max - own.max);
    const Vec2 heading = target - place;

    Node& node = arrow.GetNode();
    node.SetActive(true);
    node.SetLocalPosition({place, 0});
    // The heading is what the clamp cut off. An arrow drawn pointing up stays at 0 degrees for (0,
    // 1) and turns to -90 for (1, 0).
    node.SetLocalRotation(Engine::AngleAxis(glm::degrees(std::atan2(-heading.x, heading.y)), Engine::Axis::Forward));
}

} // namespace Quoril
