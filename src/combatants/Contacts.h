/// What a weapon or a bullet has touched.
#pragma once

#include "actors/characters/BaseCharacter.h"
#include "core/Layer.h"
#include "engine/physics/Collider.h"

namespace Quoril::Contacts {

/// The character behind the collider, if it is of another team and can be attacked; else null.
inline BaseCharacter* Enemy(const Engine::Collider& other, int teamId) {
    const Node& node = other.GetNode();
    BaseCharacter* character = Layer::IsCharacter(node.Layer()) ? node.Get<BaseCharacter>() : nullptr;
    return character && character->GetTeamId() != teamId && character->IsPossibleAttacked() ? character : nullptr;
}

/// The same for a monster's weapons, which only heroes concern.
inline BaseCharacter* Hero(const Engine::Collider& other, int teamId) {
    return other.GetNode().Layer() == Layer::Hero ? Enemy(other, teamId) : nullptr;
}

/// Opens or breaks the box behind the collider. False when there is none.
inline bool OpenBox(const Engine::Collider& other) {
    Node& node = other.GetNode();
    if (!Layer::IsBox(node.Layer()))
        return false;
    node.Call("OnAction");
    return true;
}

} // namespace Quoril::Contacts
