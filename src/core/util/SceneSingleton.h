/// Finds or makes the one component of a type.
#pragma once

#include "core/Common.h"
#include "engine/scene/Type.h"

namespace Quoril {

/// The first T in the scene, or else a new one on the node `name`, which is made if there is none.
template <class T>
T& SceneSingleton(std::string_view name) {
    static Ref<T> instance;
    if (!instance && !(instance = Node::FindFirst<T>())) {
        Node* node = Node::Find(name);
        instance = &(node ? *node : Node::Create(name)).Add<T>();
    }
    return *instance;
}

} // namespace Quoril
