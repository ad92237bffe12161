/*
 * Loads a template from the prefab folder and instantiates it, resetting the copy's local
 * transform only under a parent.
 */
#include "core/resources/Resource.h"

#include "engine/scene/Template.h"

namespace Quoril {

Node* Resource::CreatPrefabs(Name name, Node* parent) {
    const Prefab prefab = LoadFrom(PATH_Prefab, name);
    Node* copy = prefab ? prefab->Instantiate(parent).Get() : nullptr;
    // Without a parent the copy keeps the placement that Instantiate gave it.
    if (copy && parent) {
        copy->SetLocalPosition({});
        copy->SetLocalRotation({});
        copy->SetLocalScale(Vec3(1));
    }
    return copy;
}

} // namespace Quoril
