/*
 * Gets the component from SceneSingleton and marks its node, on each call, to outlast scene
 * changes.
 */
#include "core/UtilManager.h"

#include "core/util/SceneSingleton.h"

namespace Quoril {

UtilManager& UtilManager::Instance() {
    UtilManager& instance = SceneSingleton<UtilManager>("__UtilManager");
    instance.GetNode().KeepAcrossScenes();
    return instance;
}

} // namespace Quoril
