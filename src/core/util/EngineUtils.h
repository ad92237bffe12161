/// Child lookups that report what they miss.
#pragma once

#include "core/Common.h"

namespace Quoril::EngineUtils {

Node* GetChild(std::string_view name, Node* obj);

/// The `index`-th T on a node of that name at or below the child at the path, or failing that anywhere below `obj`.
template <class T>
T* GetChild(std::string_view name, Node& obj, int index) {
    Node* child = obj.FindChild(name);
    if (child && child->Children().empty())
        return child->Get<T>();
    int skipped = child ? 0 : index;
    for (T* component : (child ? *child : obj).GetAllBelow<T>(Engine::Search::All))
        if (component->GetNode().Name() == name && skipped++ == index)
            return component;
    Log::Error("{} hasn't Components :{} in children named:{}", obj.Name(), typeid(T).name(), name);
    return nullptr;
}

} // namespace Quoril::EngineUtils
