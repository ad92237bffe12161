/// Walks every screen by the scripts in tours/, and keeps a picture of each.
#pragma once

#include "engine/runtime/Runtime.h"
#include "playtest/Report.h"

namespace Playtest {

/// Each script starts from a new save, in a process of its own. No game may be running in this one.
void RunTour(const Engine::RuntimeOptions& options, const std::filesystem::path& folder, Report& report);

} // namespace Playtest
