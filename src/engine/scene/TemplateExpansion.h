/// Works out what a template file abbreviates: included templates, their variations, parameters and repetitions.
#pragma once

#include "engine/content/Document.h"

namespace Engine {

/// The plain tree in which every node has a name and none has "template", "with", "params" or "each".
Document ExpandTemplate(const Document& source, std::string_view name);

} // namespace Engine
