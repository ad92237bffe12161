/*
 * Compresses sound to Ogg Vorbis in a string and decodes it again. For encoding, slices of samples
 * become Vorbis blocks, blocks become packets, and the Ogg stream gathers packets into pages that
 * are appended to the bytes. The Encoder writes its headers on construction, then takes slices in
 * order; Finish comes last and once, since it ends the stream and moves the bytes out.
 */
#include "bake/sound/Ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace Bake::Sound {

namespace {

constexpr int FramesAtOnce = 4096;
// Being fixed, it lets equal sound give equal bytes, which a random serial number would prevent.
constexpr int StreamNumber = 1;

class Encoder {
public:
    Encoder(int channels, float quality) {
        vorbis_info_init(&m_Info);
        if (vorbis_encode_init_vbr(&m_Info, channels, Rate, quality) != 0)
            throw std::runtime_error("the Vorbis encoder refuses its settings");
        vorbis_analysis_init(&m_State, &m_Info);
        vorbis_block_init(&m_State, &m_Block);
        ogg_stream_init(&m_Stream, StreamNumber);
        WriteHeaders();
    }

    // The library's structures point to one another, so a copy would share and free the same
    // memory.
    Encoder(const Encoder&) = delete;

    // Clears in the reverse order of setup: the block refers to the state, and the state to the
    // info.
    ~Encoder() {
        ogg_stream_clear(&m_Stream);
        vorbis_block_clear(&m_Block);
        vorbis_dsp_clear(&m_State);
        vorbis_info_clear(&m_Info);
    }

    // Each channel must hold at least `start + frames` samples, since the copy checks no bounds.
    void Write(const Channels& channels, std::size_t start, int frames) {
        float** buffers = vorbis_analysis_buffer(&m_State, frames);
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            std::copy_n(channels[channel].begin() + start, frames, buffers[channel]);
        Analyse(frames);
    }

    std::string Finish() {
        // Zero frames tell Vorbis that the sound has ended, which releases the blocks it still
        // holds back and marks the last packet.
        Analyse(0);
        TakePages(ogg_stream_flush);
        return std::move(m_Bytes);
    }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&m_State, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&m_Stream, &header);
        vorbis_comment_clear(&comment);
        // The format wants audio to begin on a fresh page, so the headers are flushed even if
        // their page is not full.
        TakePages(ogg_stream_flush);
    }

    void Analyse(int frames) {
        vorbis_analysis_wrote(&m_State, frames);
        // Blocks do not match slices: one write may complete none or several.
        while (vorbis_analysis_blockout(&m_State, &m_Block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&m_Block, &packet);
            ogg_stream_packetin(&m_Stream, &packet);
            TakePages(ogg_stream_pageout);
        }
    }

    // The function passed in decides what comes out: `ogg_stream_pageout` yields pages once enough
    // has gathered, `ogg_stream_flush` also a partly filled one.
    void TakePages(int (*next)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next(&m_Stream, &page) != 0;) {
            m_Bytes.append(page.header, page.header + page.header_len);
            m_Bytes.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info m_Info;
    vorbis_dsp_state m_State;
    vorbis_block m_Block;
    ogg_stream_state m_Stream;
    std::string m_Bytes;
};

// Works like `fread` on a string view: what is read is cut from its front, and an empty view
// returns 0, the sign of the end.
std::size_t ReadBytes(void* target, std::size_t size, std::size_t count, void* source) {
    auto& rest = *static_cast<std::string_view*>(source);
    const std::size_t taken = rest.copy(static_cast<char*>(target), size * count);
    rest.remove_prefix(taken);
    return taken / size;
}

} // namespace

// Needs at least one channel, and the first sets the length for all. With 10000 samples the slices
// are 4096, 4096 and 1808.
std::string EncodeOgg(const Channels& channels, float quality) {
    Encoder encoder(static_cast<int>(channels.size()), quality);
    const std::size_t length = channels.front().size();
    for (std::size_t start = 0; start < length; start += FramesAtOnce)
        encoder.Write(channels, start, static_cast<int>(std::min<std::size_t>(FramesAtOnce, length - start)));
    return encoder.Finish();
}

Channels DecodeOgg(std::string_view bytes) {
    OggVorbis_File file;
    // With only a read function the source cannot seek, so it is decoded once from front to back.
    // It reads through the address of `bytes`, which lives as long as this call.
    if (ov_open_callbacks(&bytes, &file, nullptr, 0, {.read_func = ReadBytes}) != 0)
        throw std::runtime_error("this is no Ogg Vorbis file");
    Channels channels(ov_info(&file, -1)->channels);
    float** decoded = nullptr;
    // A read may give fewer frames than asked for. The buffers belong to the decoder, so their
    // samples are copied out before the next read.
    for (long frames; (frames = ov_read_float(&file, &decoded, FramesAtOnce, nullptr)) > 0;)
        for (std::size_t channel = 0; channel < channels.size(); ++channel)
            channels[channel].insert(channels[channel].end(), decoded[channel], decoded[channel] + frames);
    ov_clear(&file);
    return channels;
}

} // namespace Bake::Sound
