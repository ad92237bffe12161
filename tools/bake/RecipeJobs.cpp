/*
 * Turns the outputs that the recipes declare into jobs, each with a fingerprint of its sources and
 * of the baker code behind it. The jobs share one library and one model store, and the builders
 * are called only when a job runs and `Make` picks one by kind.
 */
#include "bake/RecipeJobs.h"

#include "bake/language/Library.h"
#include "bake/map/MapBuilder.h"
#include "bake/map/MapFiles.h"
#include "bake/model/GltfWriter.h"
#include "bake/stage/StageBuilder.h"
#include "bake/stage/ZoneFile.h"
#include "bake/texture/TextureBuilder.h"

#include <memory>

namespace Bake {
namespace {

/// What the jobs share, for as long as one of them lives.
struct Workshop {
    explicit Workshop(Library library) : library(std::move(library)) {}

    Library library;
    ModelStore models;
};

std::vector<Product> Make(const Output& output, ModelStore& models) {
    if (output.kind == "model")
        return {{output.name + ".glb", ToGlb(models.Get(output))}};
    if (output.kind == "map")
        return MapFiles(BuildMap(output, models));
    if (output.kind == "stage")
        return ZoneFiles(BuildStage(output));
    // Every kind other than model, map and stage ends up here, as a PNG.
    return {{output.name + ".png", BuildTexture(output, models).ToPng()}};
}

} // namespace

std::vector<Job> RecipeJobs(const std::filesystem::path& art) {
    const auto workshop = std::make_shared<Workshop>(Library(art));
    std::vector<Job> jobs;
    for (const Output* output : workshop->library.LoadAll()) {
        Fingerprint inputs = output->sources;
        for (const char* folder : {"language", "geometry", "raster", "model"})
            inputs.AddSources(folder);
        // The kind doubles as a folder name, so a stage depends on language, geometry, raster,
        // model, stage and map.
        inputs.AddSources(output->kind);
        if (output->kind == "stage")
            inputs.AddSources("map");
        // Captured by copy, the shared pointer keeps the library and the models alive after this
        // function returns.
        jobs.push_back({output->kind + " " + output->name, inputs, [=] { return Make(*output, workshop->models); }});
    }
    return jobs;
}

} // namespace Bake
