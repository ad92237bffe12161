/*
 * Registers the drawing components, each under a name of its own, in a single call. The types come
 * from the renderers, the effects and the lighting alike, which is why their headers meet here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "engine/render/lighting/BlobShadow.h"
#include "engine/render/lighting/Environment.h"
#include "engine/render/lighting/Light.h"
#include "engine/render/lighting/LightMapArea.h"
#include "engine/scene/Type.h"

namespace Engine {

void RegisterRenderTypes() {
    // The name is a literal apart from the class, so renaming a class leaves the name that content
    // uses as it was.
    Register<Billboard>("Billboard");
    Register<Camera>("Camera");
    Register<MeshRenderer>("MeshRenderer");
    Register<Renderer>("Renderer");
    Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Register<StaticBatch>("StaticBatch");
    Register<LineRenderer>("LineRenderer");
    Register<ParticleSystem>("ParticleSystem");
    Register<Trail>("Trail");
    Register<BlobShadow>("BlobShadow");
    Register<Environment>("Environment");
    Register<Light>("Light");
    Register<LightMapArea>("LightMapArea");
}

} // namespace Engine
