#include "engine/audio/OggFile.h"

namespace Engine {

namespace {

constexpr int FramesPerRead = 4096;
constexpr std::string_view Damaged = "this is not a whole Ogg Vorbis file";

/// Reads the frames `step` apart, interpolating between neighbours.
std::vector<float> Resampled(const std::vector<float>& stereo, double step) {
    const std::size_t frames = stereo.size() / 2;
    std::vector<float> result;
    for (double place = 0; place + 1 < static_cast<double>(frames); place += step) {
        const auto frame = static_cast<std::size_t>(place);
        const auto between = static_cast<float>(place - static_cast<double>(frame));
        for (const std::size_t sample : {2 * frame, 2 * frame + 1})
            result.push_back(std::lerp(stereo[sample], stereo[sample + 2], between));
    }
    return result;
}

} // namespace

OggFile::OggFile(const ResourceFile& file) : m_File(file) {
    if (ov_fopen(file.file.c_str(), &m_Stream) != 0)
        file.Fail(Damaged);
}

std::vector<float> OggFile::DecodeStereo(double rate) {
    std::vector<float> stereo;
    float** channels = nullptr;
    while (const long frames = ov_read_float(&m_Stream, &channels, FramesPerRead, nullptr)) {
        if (frames < 0)
            m_File.Fail(Damaged);
        const int right = ov_info(&m_Stream, -1)->channels > 1 ? 1 : 0;
        for (long frame = 0; frame < frames; ++frame) {
            stereo.push_back(channels[0][frame]);
            stereo.push_back(channels[right][frame]);
        }
    }
    if (rate != Rate())
        stereo = Resampled(stereo, Rate() / rate);
    stereo.shrink_to_fit();
    return stereo;
}

} // namespace Engine
