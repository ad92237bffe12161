/// SVG drawings, read as the interface reads them: their size and slices when they load, then their picture.

#include "FuzzInput.h"

#include "engine/base/Failure.h"
#include "engine/render/assets/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace {

/// Small, so that a run tries many drawings; the size only scales the picture.
constexpr glm::ivec2 PictureSize{24, 16};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    Fuzz::AsFile(text, "Fuzz.svg");
    const Engine::Resources resources({Fuzz::ScratchFolder()});
    try {
        Engine::Resources::Load<Engine::Sprite>("Fuzz");
    } catch (const Engine::Failure&) {
        // A damaged drawing is reported, as it should be.
    }
    Engine::Bitmap::FromSvg(text, PictureSize);
    return 0;
}
