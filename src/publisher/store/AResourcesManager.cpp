/*
 * Holds the parts of the loader that need no template: the deferred release of unused resources
 * and the logging.
 */
#include "publisher/store/AResourcesManager.h"

#include "publisher/PvManager.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Plenvo {

void AResourcesManager::OnUpdate(float) {
    // The flag is cleared before the release starts.
    if (std::exchange(_needUnload, false))
        Engine::Resources::ReleaseUnused();
}

void AResourcesManager::DebugLog(std::string_view message) {
    if (PvManager::instance->pvConfig.Logs(PvLogCategories::GUResourceLoad))
        Engine::Log::Message("[GameUtils - Ressource Loader] {}", message);
}

void AResourcesManager::LogLoaded(std::string_view path, std::size_t count, const std::type_info& kind) {
    // __cxa_demangle allocates with malloc, hence std::free as the deleter. When it fails it
    // returns null, and the raw type name is logged instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(kind.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    DebugLog(fmt::format("[{}] : {} {} load !", path, count, name ? name.get() : kind.name()));
}

} // namespace Plenvo
