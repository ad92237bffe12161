/*
 * Behaviours that set themselves up in OnStart, with the parent standing in for a node that was
 * not named. KeepStartPositionOffset then places its node anew on each update, while
 * CharShadowScript connects camera, texture and quad once.
 */
#include "core/components/SmallComponents.h"

#include "core/util/EngineUtils.h"
#include "core/util/LayerUtils.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/Texture.h"
#include "engine/scene/Type.h"

namespace Quoril {

void DestroyForTime::Describe(Engine::Type<DestroyForTime>& type) { type.Field("time", &DestroyForTime::time); }

void KeepStartPositionOffset::Describe(Engine::Type<KeepStartPositionOffset>& type) {
    type.Field("targetObject", &KeepStartPositionOffset::targetObject);
}

void KeepStartPositionOffset::OnStart() {
    if (!targetObject)
        targetObject = GetNode().Parent();
    if (targetObject)
        positionOffset = GetNode().Position() - targetObject->Position();
}

// A node that started at (1, 2, 0) with its target at (1, 0, 0) keeps the offset (0, 2, 0), so a
// target at (5, 0, 0) puts it at (5, 2, 0).
void KeepStartPositionOffset::OnUpdate(float) {
    if (targetObject)
        GetNode().SetPosition(targetObject->Position() + positionOffset);
}

void CharShadowScript::Describe(Engine::Type<CharShadowScript>& type) {
    type.Field("display", &CharShadowScript::display);
}

void CharShadowScript::OnStart() {
    if (!display)
        display = GetNode().Parent();
    Node* map = EngineUtils::GetChild("map", &GetNode());
    Node* ShadowCamera = EngineUtils::GetChild("Camera", &GetNode());
    auto* camera = ShadowCamera ? ShadowCamera->Get<Engine::Camera>() : nullptr;
    auto* quad = map ? map->Get<Engine::Renderer>() : nullptr;
    // If a part is missing, the setup ends before anything on the camera or the quad has changed.
    if (!display || !camera || !quad || !quad->SharedMaterial())
        return;
    // Shared by all instances, so that each texture gets a name of its own: Hero_Shadow1,
    // Hero_Shadow2.
    static int count = 0;
    mTex = std::make_shared<Engine::RenderTexture>(fmt::format("Hero_Shadow{}", ++count), glm::ivec2(128), false);
    LayerUtils::SetLayer(*map, Layer::Default);
    // The camera sees only the model's layer, which keeps the quad out of its own texture as long
    // as the model is not on Default.
    camera->layers = LayerUtils::GetLayerMask(display->Layer());
    camera->target = mTex;
    quad->OwnMaterial()->texture = mTex;
}

} // namespace Quoril
