/// What the operating system tells about this machine. Whatever it does not tell is empty or 0.
#pragma once

#include <string>

namespace Plenvo::Device {

/// The same on every run, and of no use to anyone who is not this application.
std::string UniqueId(std::string_view applicationId);

std::string Model();
std::string OperatingSystem();
int MemoryMegabytes();
int ProcessorCount();
int ProcessorMegahertz();
std::string ProcessorType();

/// The ISO 639 code of the user's language, such as "uk".
std::string Language();

} // namespace Plenvo::Device
