/*
 * When enabled, freezes each skinned mesh below the node in its current pose and hands the copy to
 * FadeIn, which fades and destroys it.
 */
#include "combatants/heroes/HeroBlur.h"

#include "combatants/heroes/FadeIn.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Type.h"

namespace Quoril {

void HeroBlur::Describe(Engine::Type<HeroBlur>& type) {
    type.Field("lifeCycle", &HeroBlur::lifeCycle);
    type.Field("col", &HeroBlur::col);
    type.Field("width", &HeroBlur::width);
}

void HeroBlur::OnEnable() {
    for (const Engine::SkinnedMeshRenderer* skin : GetNode().GetAllBelow<Engine::SkinnedMeshRenderer>()) {
        const Node& source = skin->GetNode();
        Node& image = Node::Create("Afterimage");
        image.SetPosition(source.Position());
        image.SetRotation(source.Rotation());
        image.SetLocalScale(source.Scale());
        auto& renderer = image.Add<Engine::MeshRenderer>();
        renderer.SetMesh(skin->BakeMesh());
        renderer.SetMaterial(skin->SharedMaterial());
        // Begin takes its material from the node's renderer, so the renderer must have been added
        // and given its material before this.
        image.Add<FadeIn>().Begin(lifeCycle, col, width);
        if (objs)
            objs->emplace_back(&image);
    }
}

void HeroBlur::OnDisable() {
    // Emptying the optional ends the recording for good, so OnEnable no longer lists later images.
    // A listed image may have faded out already, hence the test for null.
    if (const auto images = std::exchange(objs, std::nullopt))
        for (Node* image : *images)
            if (image)
                image->DestroyLater();
}

} // namespace Quoril
