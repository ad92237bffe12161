/// Small operations on enemies that work from tags and renderers alone.
#pragma once

#include "core/Common.h"

namespace Quoril::Common {

/// Something with the tag stands within half a unit ahead of the node.
bool IfMonsterIsAheadOfMonster(const Node& myTransformPos, std::string_view monsterName);
/// Turns the body red.
void SkinnedMeshBodyColorChange(Node& body);
void SkinnedMeshBodyColorOrigin(Node& body, Color color);
void DeleteAllEnemiesInGame();
/// Nearest first.
void SortTargetByDistance(std::vector<Node*>& list, const Node& myTransform);

} // namespace Quoril::Common
