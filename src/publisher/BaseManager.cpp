/*
 * Remembers that the application is ending, so that OnDestroyNotQuitting is skipped during
 * shutdown.
 */
#include "publisher/BaseManager.h"

#include "engine/runtime/Application.h"

namespace Plenvo {

void BaseManager::OnCreate() { Engine::Application::Ending().Subscribe(this, &BaseManager::OnQuit); }

void BaseManager::OnDestroy() {
    if (!isQuitting)
        OnDestroyNotQuitting();
}

} // namespace Plenvo
