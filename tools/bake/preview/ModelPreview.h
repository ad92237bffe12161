/// Turnarounds of a model and strips of its clips.
#pragma once

#include "bake/model/Model.h"
#include "bake/raster/Image.h"

namespace Bake {

/// The model at the start of its Idle clip, or else at rest.
Mesh StandingMesh(const Model& model);

/// One picture from a yaw and a pitch, captioned with the model's name, height and triangles.
Image ModelCard(const Model& model, int size, glm::vec2 from);

std::vector<Image> Turnaround(const Model& model);

/// A row of frames, each captioned with its time and the events since the frame before.
std::vector<Image> ClipStrip(const Model& model, const Clip& clip, glm::vec2 from);

} // namespace Bake
