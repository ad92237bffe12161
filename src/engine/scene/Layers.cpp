/*
 * Reads layers and layer masks from content, where a layer is given by number or by a name that is
 * looked up in the Layers document.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Document.h"

namespace Engine {
namespace {

// Accepts 0 to 31, whether the number stands in content or behind a name.
int LayerNumber(const Reader& reader) { return static_cast<int>(reader.Integer(0, Layers::Count - 1)); }

} // namespace

std::optional<int> Layers::Find(std::string_view name) {
    const Asset<Document> names = Resources::Require<Document>("Layers");
    const std::optional<Reader> number = names->Root().Find(name);
    return number ? std::optional(LayerNumber(*number)) : std::nullopt;
}

int Layers::Read(const Reader& reader) {
    if (reader.IsNumber())
        return LayerNumber(reader);
    const std::optional<int> layer = Find(reader.Text());
    if (!layer)
        reader.Fail(fmt::format("Layers.data.json has no layer \"{}\"", reader.Text()));
    return *layer;
}

LayerMask LayerMask::Read(const Reader& reader) {
    if (reader.IsText() && reader.Text() == "all")
        return All();
    // { "except": [0, 2] } reads the list as binary 101 and flips it to 0xFFFFFFFA: every layer
    // but 0 and 2.
    if (reader.IsObject())
        return {~Read(reader["except"]).bits};
    // An empty list gives a mask without layers.
    LayerMask mask;
    for (const Reader& layer : reader.Items())
        mask = mask | Of(Layers::Read(layer));
    return mask;
}

} // namespace Engine
