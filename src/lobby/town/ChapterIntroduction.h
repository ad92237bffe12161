/// The older page that introduces one chapter with its monsters and its spoils.
#pragma once

#include "core/Common.h"

namespace Quoril {

struct UIData;

/// Writes the page's labels and makes its icons anew.
void FillChapterIntroduction(Node& page, const UIData& chapter);

} // namespace Quoril
