/// Labelled pictures side by side.
#pragma once

#include "bake/raster/Image.h"

namespace Bake {

constexpr int SheetWidth = 1800;

/// The picture on a backdrop, with a caption at its top left.
Image Captioned(const Image& picture, const std::string& caption);

/// Lays the pictures out in rows no wider than the sheet.
Image ContactSheet(const std::vector<Image>& pictures);

} // namespace Bake
