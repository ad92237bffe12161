/*
 * Turns a request into one contact sheet: the subject is looked up as recipe outputs, each is
 * built and drawn according to its kind, and the pictures are joined at the end. A subject that
 * stands alone gets larger or more detailed pictures than one among several. The outputs are held
 * as pointers that come from the library, and one model store serves all the builds, so both stay
 * alive in Preview until the sheet is done.
 */
#include "bake/preview/Preview.h"

#include "bake/language/Library.h"
#include "bake/map/MapBuilder.h"
#include "bake/preview/ContactSheet.h"
#include "bake/preview/MapPreview.h"
#include "bake/preview/ModelPreview.h"
#include "bake/texture/TextureBuilder.h"

#include <algorithm>

namespace Bake {
namespace {

std::vector<const Output*> FindSubjects(Library& library, const std::string& subject) {
    std::vector<const Output*> outputs;
    if (subject.ends_with(Library::Extension)) {
        for (const Output& output : library.Load(subject))
            outputs.push_back(&output);
    } else {
        // A family name can match several outputs, which are then drawn small, like those of a
        // file that declares several.
        std::ranges::copy_if(library.LoadAll(), std::back_inserter(outputs), [&](const Output* output) {
            return output->name == subject || output->family == subject;
        });
    }
    if (outputs.empty())
        throw std::runtime_error(subject + " names no model, texture or map; give a path such as Models/Warrior");
    return outputs;
}

// Strips of clips take precedence; a turnaround or a single card is made only when no strip gave a
// picture.
std::vector<Image> ShowModel(const Model& model, const PreviewRequest& request, bool alone) {
    const auto from = [&](glm::vec2 usual) {
        return request.from.size() == 2 ? glm::vec2(request.from[0], request.from[1]) : usual;
    };
    std::vector<Image> pictures;
    const auto addStrip = [&](const Clip& clip) {
        std::ranges::move(ClipStrip(model, clip, from({50, 20})), std::back_inserter(pictures));
    };
    for (const std::string& name : request.clips)
        if (name == "all")
            std::ranges::for_each(model.clips, addStrip);
        else
            addStrip(model.FindClip(name));
    if (!pictures.empty())
        return pictures;
    if (alone && request.from.empty())
        return Turnaround(model);
    // A lone model gets here only when the request names a camera, so its card is large; one among
    // several takes a seventh of the sheet's width.
    return {ModelCard(model, alone ? 1000 : SheetWidth / 7, from({25, 30}))};
}

// Reads the numbers in pairs: 3, 4, 7 gives the one place (3, 4), since 7 has no partner.
Polyline PlacesOf(const PreviewRequest& request) {
    Polyline places;
    for (std::size_t index = 1; index < request.at.size(); index += 2)
        places.emplace_back(request.at[index - 1], request.at[index]);
    return places;
}

/// A hero to judge a map's scale and contrast by.
Mesh Figure(Library& library, ModelStore& models, const std::filesystem::path& art) {
    // Without this recipe the map is still drawn, with an empty mesh for the figure.
    const std::filesystem::path recipe = art / "heroes/warrior.art";
    return std::filesystem::exists(recipe) ? StandingMesh(models.Get(library.Load(recipe).at(0))) : Mesh();
}

} // namespace

Image Preview(const PreviewRequest& request) {
    Library library(request.art);
    ModelStore models;
    const std::vector<const Output*> subjects = FindSubjects(library, request.subject);
    std::vector<Image> pictures;
    const auto add = [&](std::vector<Image> more) { std::ranges::move(more, std::back_inserter(pictures)); };
    for (const Output* output : subjects) {
        if (output->kind == "model")
            add(ShowModel(models.Get(*output), request, subjects.size() == 1));
        else if (output->kind == "map" && subjects.size() == 1)
            add(ShowMap(BuildMap(*output, models), PlacesOf(request), Figure(library, models, request.art)));
        else if (output->kind == "map")
            add({MapFromAbove(BuildMap(*output, models), SheetWidth / 4)});
        else if (output->kind == "texture")
            add({Captioned(BuildTexture(*output, models), std::filesystem::path(output->name).filename())});
    }
    return ContactSheet(pictures);
}

} // namespace Bake
