/// Ogg Vorbis files, read as the sound check and the mixer read them.

#include "FuzzInput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggFile.h"
#include "engine/base/Failure.h"

namespace {

/// The mixer's rate.
constexpr double DeviceRate = 44100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::ResourceFile file{.path = "Sounds/Fuzz", .file = Fuzz::AsFile(Fuzz::Text(data, size), "Fuzz.ogg")};
    try {
        const Engine::AudioClip clip(file);
        clip.Length();
        clip.Measure();
        Engine::OggFile(file).DecodeStereo(DeviceRate);
    } catch (const Engine::Failure&) {
        // A damaged file is reported, as it should be.
    }
    return 0;
}
