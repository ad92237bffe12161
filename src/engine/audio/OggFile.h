/// An open Ogg Vorbis file. Whatever is wrong with it is a Failure that names it.
#pragma once

#include "engine/content/Resources.h"

#include <optional>
#include <string>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {

class OggFile {
public:
    explicit OggFile(const ResourceFile& file);
    ~OggFile() { ov_clear(&m_Stream); }
    OggFile(const OggFile&) = delete;
    OggFile& operator=(const OggFile&) = delete;

    /// In seconds.
    float Length() { return static_cast<float>(ov_time_total(&m_Stream, -1)); }
    /// From 8000 to 96000.
    int Rate() { return static_cast<int>(ov_info(&m_Stream, -1)->rate); }

    /// The whole sound as left and right samples in turn, `rate` pairs to each of its seconds.
    std::vector<float> DecodeStereo(double rate);

private:
    std::optional<std::string> RateProblem();

    /// A copy, since the file that it was made from may be gone by the time a failure names it.
    ResourceFile m_File;
    OggVorbis_File m_Stream{};
};

} // namespace Engine
