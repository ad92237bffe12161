#include "core/UtilManager.h"

#include "core/Common.h"
#include "engine/scene/Type.h"

namespace Quoril {

UtilManager& UtilManager::Instance() {
    if (!gInstance) {
        constexpr std::string_view Name = "__UtilManager";
        Node* found = Node::Find(Name);
        Node& node = found ? *found : Node::Create(Name);
        gInstance = node.Get<UtilManager>();
        if (!gInstance)
            gInstance = &node.Add<UtilManager>();
        node.KeepAcrossScenes();
    }
    return *gInstance;
}

} // namespace Quoril
