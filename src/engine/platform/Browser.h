/// The way to the system's web browser.
#pragma once

#include <string>

namespace Engine {

/// It begins with http:// or https://, and holds no blank or control character.
bool IsWebAddress(std::string_view address);

/// Hands a web address to the browser as one argument, never through a shell. Anything else is refused with a warning.
void OpenInBrowser(const std::string& address);

} // namespace Engine
