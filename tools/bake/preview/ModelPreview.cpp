/*
 * Takes pictures of a model, alone or through a clip. Shoot places the camera by a bounding box
 * and draws the mesh, and the other functions choose the pose, the box and the caption. ClipStrip
 * shares one box among its frames, so that the model keeps its scale and movement shows.
 */
#include "bake/preview/ModelPreview.h"

#include "bake/geometry/Solids.h"
#include "bake/model/Surface.h"
#include "bake/preview/ContactSheet.h"
#include "bake/raster/Studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

namespace Bake {
namespace {

/// A disc on the ground whose lighter wedge points along +z.
Mesh Floor(float radius) {
    Shape disc = MakeLathe({{0, glm::vec2(radius)}, {0, glm::vec2(0)}}, {.sides = 15, .open = true});
    disc.faces.resize(15);
    // Band 1 picks the second, lighter colour of the pair below for the last face.
    disc.faces.back().band = 1;
    Mesh mesh;
    Random random(0);
    AppendShape(mesh, disc, {.bands = {{0.17f, 0.2f, 0.22f, 1}, {0.3f, 0.33f, 0.33f, 1}}}, {}, random);
    return mesh;
}

// The angles in from are degrees: the first turns the camera round the model, starting from +z,
// and the second raises it.
Image Shoot(const Model& model, const Mesh& mesh, const Bounds& frame, int size, glm::vec2 from) {
    const glm::vec3 extent = frame.Size();
    // Mixes the longest side with the diagonal: a cube of side 1 gives about 1.33, a thin pole of
    // length 1 about 1. The distance grows with it but never falls below 0.5.
    const float span = 0.55f * std::max({extent.x, extent.y, extent.z}) + 0.45f * glm::length(extent);
    Camera camera{.target = frame.Center()};
    camera.position = camera.target + FromEuler({-from.y, from.x, 0}) * glm::vec3(0, 0, std::max(2.25f * span, 0.5f));
    Studio studio(glm::ivec2(size), 2, camera, Studio::KeyLightFor(camera));
    // A model that reaches more than a quarter of its height below the ground gets no floor. The
    // disc lies slightly low so that it does not coincide with faces at ground level.
    if (frame.min.y > -0.25f * extent.y)
        studio.Draw(Floor(0.35f * span), {}, glm::translate(glm::mat4(1), -0.005f * Up));
    studio.Draw(mesh, {model.clips.empty() ? 0 : 0.25f, model.translucent});
    return studio.Develop();
}

} // namespace

Mesh StandingMesh(const Model& model) {
    const auto idle = std::ranges::find(model.clips, "Idle", &Clip::name);
    return idle == model.clips.end() ? model.mesh : model.Posed(*idle, 0);
}

Image ModelCard(const Model& model, int size, glm::vec2 from) {
    const Mesh mesh = StandingMesh(model);
    return Captioned(Shoot(model, mesh, mesh.Measure(), size, from),
                     fmt::format("{}: {:.2f} high, {} triangles", std::filesystem::path(model.name).filename().string(),
                                 mesh.Measure().max.y, mesh.triangles.size()));
}

std::vector<Image> Turnaround(const Model& model) {
    constexpr int Size = SheetWidth / 3;
    std::vector<Image> views;
    for (const glm::vec2& from : {glm::vec2(0, 5), {35, 12}, {-90, 5}, {160, 45}, {-25, 45}})
        views.push_back(ModelCard(model, Size, from));
    // The model's own mesh, without the Idle pose that the other views use when there is one.
    views.push_back(Captioned(Shoot(model, model.mesh, model.mesh.Measure(), Size, {-20, 8}), "At rest"));
    return views;
}

std::vector<Image> ClipStrip(const Model& model, const Clip& clip, glm::vec2 from) {
    constexpr int Frames = 9;
    std::vector<Mesh> meshes;
    std::vector<std::string> captions;
    Bounds frame;
    auto event = clip.events.begin();
    for (int index = 0; index < Frames; ++index) {
        // Both ends are included: a clip of length 2 is shown at 0, 0.25 and so on up to 2.
        const float time = clip.length * index / (Frames - 1);
        const Bounds bounds = meshes.emplace_back(model.Posed(clip, time)).Measure();
        frame.Add(bounds.min);
        frame.Add(bounds.max);
        captions.push_back(index == 0 ? clip.name : fmt::format("{:.2f}", time));
        // The iterator carries on from frame to frame, so an event is named once, under the first
        // frame at or after its time. This needs the events in order of time; the small margin
        // absorbs rounding.
        for (; event != clip.events.end() && event->time <= time + 1e-4f; ++event)
            captions.back() += "\n" + event->call;
    }
    std::vector<Image> strip;
    strip.reserve(Frames);
    for (int index = 0; index < Frames; ++index)
        strip.push_back(Captioned(Shoot(model, meshes[index], frame, SheetWidth / Frames, from), captions[index]));
    return strip;
}

} // namespace Bake
