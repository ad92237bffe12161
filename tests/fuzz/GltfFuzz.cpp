/// glTF models, binary or text, read whole as the game loads them: hierarchy, clips, meshes, skins and materials.

#include "FuzzInput.h"

#include "engine/base/Failure.h"
#include "engine/model/ModelFile.h"
#include "engine/runtime/ShippedContent.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The materials find their shaders among the shipped ones.
    static const Engine::Resources resources(Engine::ShippedContent());
    const std::string_view bytes = Fuzz::Text(data, size);
    const Engine::ResourceFile file{.path = "Models/Fuzz", .file = Fuzz::AsFile(bytes, "Models/Fuzz.glb")};
    try {
        Engine::ModelFile::Load(file);
    } catch (const Engine::Failure&) {
        // A damaged model is reported, as it should be.
    }
    return 0;
}
