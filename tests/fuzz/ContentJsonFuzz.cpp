/// A content file in JSON, read as each kind of content that is written in JSON: a template with the game's
/// components, a clip, an animator and a material.

#include "FuzzInput.h"

#include "app/ComponentTypes.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/clips/Clip.h"
#include "engine/base/Failure.h"
#include "engine/render/assets/Material.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/ShippedContent.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataDirectory.h"

#include <functional>

namespace {

/// An engine without a window on the shipped content, with the game's component types.
struct World {
    Engine::TemporaryDirectory data;
    Engine::Runtime runtime;

    World() : runtime({.contentFolders = Engine::ShippedContent(), .dataDirectory = data.Path() / "data"}) {
        Quoril::RegisterComponentTypes();
    }
};

template <class Kind>
void LoadAs(std::string_view bytes, std::string_view extension) {
    Kind::Load({.path = "Fuzz", .file = Fuzz::AsFile(bytes, "Fuzz" + std::string(extension))});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    const std::string_view text = Fuzz::Text(data, size);
    const Engine::Log::Capture quiet;
    const std::function<void()> readers[] = {
        [text] { Engine::Template(Engine::Document("Fuzz.json", text), "Fuzz").InstantiateInactive().Destroy(); },
        [text] { LoadAs<Engine::Clip>(text, ".clip.json"); },
        [text] { LoadAs<Engine::AnimatorController>(text, ".animator.json"); },
        [text] { LoadAs<Engine::Material>(text, ".material.json"); },
    };
    for (const std::function<void()>& read : readers) {
        try {
            read();
        } catch (const Engine::Failure&) {
            // Damaged content is reported, as it should be.
        }
    }
    // Frees what was destroyed.
    world.runtime.Step(0);
    return 0;
}
