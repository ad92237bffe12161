/*
 * Draws a map through a Studio, either close up at chosen places or as a plan from high above.
 * Both kinds of picture share DrawScenery and one LightMap, which is made once for all the
 * pictures of a call. The plan adds flat overlays for barriers and markers.
 */
#include "bake/preview/MapPreview.h"

#include "bake/geometry/Solids.h"
#include "bake/map/BattleView.h"
#include "bake/map/LightMap.h"
#include "bake/model/Surface.h"
#include "bake/preview/ContactSheet.h"

#include <fmt/format.h>

namespace Bake {
namespace {

/// Its triangles apart and flat, as the game reads them.
Mesh Faceted(const Mesh& mesh) {
    Mesh flat;
    for (const glm::uvec3& triangle : mesh.triangles) {
        const Vertex &a = mesh.vertices[triangle.x], &b = mesh.vertices[triangle.y], &c = mesh.vertices[triangle.z];
        // The indices are taken before the corners are added, so the second triangle gets 3, 4 and
        // 5. Corners are not shared, which lets each triangle have its own normal.
        flat.triangles.push_back(glm::uvec3(0, 1, 2) + static_cast<unsigned>(flat.vertices.size()));
        for (Vertex vertex : {a, b, c}) {
            vertex.normal = Direction(glm::cross(b.position - a.position, c.position - a.position));
            flat.vertices.push_back(vertex);
        }
    }
    return flat;
}

void DrawScenery(Studio& studio, const Map& map, const LightMap& lightMap) {
    // The lambda refers to the light map without copying it, so the light map must outlive the
    // studio's use of it.
    studio.SetLightMap([&](glm::vec3 point) { return lightMap.FactorAt(point); });
    for (const Placement& prop : map.props)
        studio.Draw(prop.model->mesh, {0, prop.model->translucent}, prop.Matrix());
    studio.Draw(Faceted(map.ground.mesh), {});
}

void DrawOverlay(Studio& studio, glm::vec2 center, glm::vec2 size, float yaw, glm::vec4 color) {
    constexpr float AboveTheTrees = 10;
    Shape box = MakeBox(OnGround(size, 0.1f), 0);
    // AppendShape reads a progress for each corner. Its value is of no matter here, with a single
    // colour.
    box.progress.resize(box.points.size());
    Mesh mesh;
    Random random(0);
    // The empty skeleton will do because the default chain has one joint, for which Skin looks
    // nothing up.
    AppendShape(mesh, box, {.colors = {color}}, {}, random);
    studio.Draw(mesh, {.translucent = true}, Placement{nullptr, OnGround(center, AboveTheTrees), yaw}.Matrix());
}

Image Overview(const Map& map, const LightMap& lightMap, int size) {
    constexpr float Altitude = 2000;
    const Rectangle area = lightMap.Area();
    const glm::vec2 center = (area.min + area.max) / 2.0f;
    const float span = std::max(area.Size().x, area.Size().y);
    Lighting clear = map.lighting;
    // The camera stands 2000 up, so the fog range set for the map gives way to the default one.
    // The rest of its lighting stays.
    clear.fogRange = Lighting().fogRange;
    // For so small an angle, span over altitude is the angle in radians: a span of 100 gives 0.05,
    // or about 2.9 degrees. Seen from so far, the view has hardly any perspective.
    Studio studio(glm::ivec2(size), 2, {OnGround(center, Altitude), OnGround(center), glm::degrees(span / Altitude)},
                  clear);
    DrawScenery(studio, map, lightMap);
    for (const Barrier& barrier : map.barriers)
        DrawOverlay(studio, barrier.center, barrier.size, barrier.yaw, {1, 0.1f, 0.1f, 0.45f});
    for (const Marker& marker : map.markers)
        DrawOverlay(studio, FromAbove(marker.position), {0.4f, 0.9f}, marker.yaw, {1, 1, 0, 1});
    return Captioned(studio.Develop(),
                     fmt::format("{}: {} props, {} colliders, {} ground triangles", map.name, map.props.size(),
                                 map.barriers.size(), map.ground.mesh.triangles.size()));
}

} // namespace

Image MapFromAbove(const Map& map, int size) { return Overview(map, LightMap(map), size); }

std::vector<Image> ShowMap(const Map& map, Polyline places, const Mesh& figure) {
    // Noted before the list is filled in, because the plan is added only when the caller chose no
    // places. Markers come first then, followed by the centres of the sites.
    const bool chosen = !places.empty();
    if (!chosen) {
        for (const Marker& marker : map.markers)
            places.push_back(FromAbove(marker.position));
        for (const Site& site : map.sites)
            places.push_back(site.Center());
    }
    // A lone picture takes the full sheet width; otherwise two fit in a row of 1800, at 900 by 405
    // each.
    const int width = places.size() == 1 ? SheetWidth : SheetWidth / 2;
    const LightMap lightMap(map);
    std::vector<Image> pictures;
    for (const glm::vec2& place : places) {
        Studio studio({width, width * 9 / 20}, 2, BattleView::CameraOver(place), map.lighting);
        DrawScenery(studio, map, lightMap);
        // Counted before the figure is drawn, so the caption tells of the scenery alone.
        const std::size_t triangles = studio.TrianglesInView();
        studio.Draw(figure, {.rim = 0.4f}, Placement{nullptr, OnGround(place), 160}.Matrix());
        pictures.push_back(
            Captioned(studio.Develop(), fmt::format("({}, {}): {} triangles in view", place.x, place.y, triangles)));
    }
    if (!chosen)
        pictures.push_back(Overview(map, lightMap, SheetWidth / 2));
    return pictures;
}

} // namespace Bake
