/// Pictures of what a recipe makes, for the artist who is working on it.
#pragma once

#include "bake/raster/Image.h"

#include <filesystem>

namespace Bake {

struct PreviewRequest {
    std::filesystem::path art;
    /// A recipe file, for all that it declares; or the name of one model, texture or map.
    std::string subject;
    /// Clips to show as strips of frames; "all" for every one.
    std::vector<std::string> clips;
    /// The camera's yaw and pitch, for one large picture of a model or for the strips.
    std::vector<float> from;
    /// The x and z of each place on a map where the battle camera looks.
    std::vector<float> at;
};

Image Preview(const PreviewRequest& request);

} // namespace Bake
