/// The way to the system's web browser.
#pragma once

#include <string>

namespace Engine {

/// Hands the address to the browser as one argument, never through a shell.
void OpenInBrowser(const std::string& address);

} // namespace Engine
