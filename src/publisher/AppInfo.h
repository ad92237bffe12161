/// What the publisher layer is told about the program that carries it.
#pragma once

#include <string>

namespace Plenvo {

struct AppInfo {
    std::string productName;
    std::string version;
    /// The package identifier.
    std::string identifier;
    /// Only a developer's build writes the debug logs and obeys a forced A/B sample.
    bool isTestBuild = false;
};

} // namespace Plenvo
