/*
 * Logs an error that names the type of a second singleton instance, and lets its construction go
 * on.
 */
#include "core/Singleton.h"

#include "core/Common.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Quoril {

void ReportSecondSingleton(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled ? demangled.get() : type.name();
    // "Quoril::Foo" becomes "Foo"; without a colon, npos + 1 wraps to 0 and the whole name stays.
    Log::Error("{} is Singleton type, Can't malloc another!", name.substr(name.rfind(':') + 1));
}

} // namespace Quoril
