/// The way to the system's web browser.
#pragma once

#include <string>

namespace Engine {

/// Hands the address to the browser as one argument, never through a shell. False when there is no browser to take
/// it.
bool OpenInBrowser(const std::string& address);

} // namespace Engine
