/// A sound or a piece of music in an Ogg Vorbis file. Loading one reads nothing: the file is opened when it is needed.
#pragma once

#include "engine/content/Resources.h"

#include <array>
#include <optional>

namespace Engine {

class AudioClip {
public:
    /// In decibels below full scale.
    struct Levels {
        float peak;
        /// The mean power of the loudest tenth of a second.
        float loudness;

        bool IsSilent() const { return loudness < -40; }
        bool IsClipped() const { return peak >= 0; }
    };

    static constexpr std::array Extensions{".ogg"};
    static Asset<AudioClip> Load(const ResourceFile& file) { return std::make_shared<AudioClip>(file); }

    explicit AudioClip(ResourceFile file) : m_File(std::move(file)) {}

    const ResourceFile& File() const { return m_File; }
    /// The last step of the path, such as "BGM_Title".
    std::string Name() const { return m_File.Name(); }

    /// In seconds. A damaged file is a Failure.
    float Length() const;
    /// Decodes the whole clip. Safe on any thread; a damaged file is a Failure.
    Levels Measure() const;

private:
    ResourceFile m_File;
    mutable std::optional<float> m_Length;
};

} // namespace Engine
