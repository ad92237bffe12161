/*
 * Helpers for enemy nodes that are passed in or found by tag: a short ray tests what is ahead,
 * materials are tinted, and targets are ordered by distance. Nothing is kept between calls.
 */
#include "core/util/EnemyUtils.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"

namespace Quoril::Common {

bool IfMonsterIsAheadOfMonster(const Node& myTransformPos, std::string_view monsterName) {
    // `monsterName` is compared with the tag of the node that was hit, not with its name.
    const auto hit = Engine::Physics::Raycast({myTransformPos.Position(), myTransformPos.Forward()}, 0.5f);
    return hit && hit->collider->GetNode().Tag() == monsterName;
}

void SkinnedMeshBodyColorChange(Node& body) { SkinnedMeshBodyColorOrigin(body, {1, 0, 0, 1}); }

void SkinnedMeshBodyColorOrigin(Node& body, Color color) {
    // The former colours are not kept, so a caller that wants them back must remember them.
    for (Engine::Renderer* renderer : body.GetAllBelow<Engine::Renderer>())
        for (const auto& material : renderer->OwnMaterials())
            material->color = color;
}

void DeleteAllEnemiesInGame() {
    for (Node* enemy : Node::FindAllTagged("Monster"))
        enemy->Destroy();
}

void SortTargetByDistance(std::vector<Node*>& list, const Node& myTransform) {
    const Vec3 from = myTransform.Position();
    // Targets at equal distance keep their order; the list must hold no null.
    std::ranges::stable_sort(list, {},
                             [from](const Node* target) { return Engine::Distance(from, target->Position()); });
}

} // namespace Quoril::Common
