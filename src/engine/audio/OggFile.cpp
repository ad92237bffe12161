#include "engine/audio/OggFile.h"

#include "engine/storage/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Engine {

namespace {

constexpr int FramesPerRead = 4096;
constexpr std::string_view Damaged = "this is not a whole Ogg Vorbis file";
/// The rates that a sound may have. Outside them a clip would be resampled into an endless buffer, or its numbers
/// would not fit.
constexpr long LowestRate = 8000, HighestRate = 96000;
/// Far longer than any sound of the game, so that a damaged file cannot fill the memory.
constexpr long LongestSeconds = 300;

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

std::FILE* Stream(void* file) { return static_cast<std::FILE*>(file); }

const ov_callbacks FileCallbacks{
    .read_func = [](void* bytes, std::size_t size, std::size_t count,
                    void* file) { return std::fread(bytes, size, count, Stream(file)); },
    .seek_func = [](void* file, ogg_int64_t offset, int whence) { return fseeko(Stream(file), offset, whence); },
    .close_func = [](void* file) { return std::fclose(Stream(file)); },
    .tell_func = [](void* file) { return static_cast<long>(ftello(Stream(file))); },
};

} // namespace

OggFile::OggFile(const ResourceFile& file) : m_File(file) {
    FileDescriptor opened = OpenRegularFile(file.file);
    std::FILE* stream = fdopen(opened.Number(), "rb");
    if (!stream)
        file.Fail(fmt::format("it cannot be read ({})", std::strerror(errno)));
    opened.Release();
    // The stream closes the file once it is open; until then it is ours to close.
    if (ov_open_callbacks(stream, &m_Stream, nullptr, 0, FileCallbacks) != 0) {
        std::fclose(stream);
        file.Fail(Damaged);
    }
    if (const std::optional<std::string> problem = RateProblem()) {
        ov_clear(&m_Stream);
        file.Fail(*problem);
    }
}

std::optional<std::string> OggFile::RateProblem() {
    const long rate = ov_info(&m_Stream, 0)->rate;
    if (rate < LowestRate || rate > HighestRate)
        return fmt::format("its sample rate of {} Hz is outside {} to {} Hz", rate, LowestRate, HighestRate);
    for (int link = 1; link < ov_streams(&m_Stream); ++link)
        if (ov_info(&m_Stream, link)->rate != rate)
            return "its parts have different sample rates";
    return std::nullopt;
}

std::vector<float> OggFile::DecodeStereo(double rate) {
    std::vector<float> stereo;
    float** channels = nullptr;
    const std::size_t most = 2 * static_cast<std::size_t>(LongestSeconds * Rate());
    while (const long frames = ov_read_float(&m_Stream, &channels, FramesPerRead, nullptr)) {
        if (frames < 0)
            m_File.Fail(Damaged);
        if (stereo.size() + 2 * static_cast<std::size_t>(frames) > most)
            m_File.Fail(fmt::format("it lasts longer than {} seconds", LongestSeconds));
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
