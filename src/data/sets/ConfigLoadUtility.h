/// Fills the XML data sets at start-up.
#pragma once

#include "core/logging/ILogger.h"

namespace Quoril {

class IConfigFileLoader {
public:
    virtual ~IConfigFileLoader() = default;

    /// Empty when there is no such file.
    virtual std::string LoadConfigText(std::string_view file_name) = 0;
};

/// The first file that is missing or malformed stops the loading with an Engine::Failure that names it.
namespace ConfigLoadUtility {

bool LoadDataSet(IConfigFileLoader& file_loader, ILogger& log);
void Init_LoadDataSet(IConfigFileLoader& file_loader);

} // namespace ConfigLoadUtility
} // namespace Quoril
