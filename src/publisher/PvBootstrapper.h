/// Starts the publisher layer.
#pragma once

#include "publisher/AppInfo.h"

namespace Plenvo::PvBootstrapper {

/// Once, before the first scene loads.
void ExecutePvManager(AppInfo app);

} // namespace Plenvo::PvBootstrapper
