/// What the sound device is told about one playing of a clip.
#pragma once

#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace Engine {

/// Names one playing of a clip. It is safe to use after the sound has ended.
enum class VoiceId : std::uint64_t { None };

struct VoiceLevel {
    float volume = 1;
    /// From -1 (only on the left) to 1 (only on the right).
    float pan = 0;

    bool operator==(const VoiceLevel&) const = default;
};

struct Voice {
    Asset<AudioClip> clip;
    VoiceLevel level;
    bool loop = false;
    float pitch = 1;
};

} // namespace Engine
