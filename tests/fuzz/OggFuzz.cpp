/// Ogg Vorbis files, read as the sound check and the mixer read them. Every page's checksum is mended first, so that
/// a change reaches the decoder instead of stopping at the check.

#include "FuzzInput.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/OggFile.h"
#include "engine/base/Failure.h"
#include "support/OggPages.h"

namespace {

/// The mixer's rate.
constexpr double DeviceRate = 44100;

std::string WithChecksums(std::string bytes) {
    for (std::size_t at = bytes.find("OggS"); at != std::string::npos; at = bytes.find("OggS", at + 1))
        if (const std::size_t length = OggPages::PageLength(bytes, at))
            OggPages::MendChecksum(bytes, at, length);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine::ResourceFile file{
        .path = "Sounds/Fuzz", .file = Fuzz::AsFile(WithChecksums(std::string(Fuzz::Text(data, size))), "Fuzz.ogg")};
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
