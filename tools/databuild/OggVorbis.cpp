/*
 * Encodes stereo samples with libvorbis at a variable bitrate and gathers the Ogg pages in a
 * string. Samples go in piece by piece and come out as blocks, packets and pages, with each stage
 * drained before the next piece. The encoder's structures build on one another, so they are
 * cleared in reverse order.
 */
#include "OggVorbis.h"
#include <algorithm>
#include <vorbis/vorbisenc.h>

std::optional<std::string> EncodeOggVorbis(const std::vector<int16_t>& stereo, uint32_t rate, float quality) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Only info exists at this point, so it is all there is to clear.
    if (vorbis_encode_init_vbr(&info, 2, static_cast<long>(rate), quality) != 0) {
        vorbis_info_clear(&info);
        return std::nullopt;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1); // a fixed serial number keeps the output reproducible

    std::string bytes;
    ogg_page page;
    const auto append = [&bytes](const ogg_page& p) {
        bytes.append(reinterpret_cast<const char*>(p.header), static_cast<size_t>(p.header_len));
        bytes.append(reinterpret_cast<const char*>(p.body), static_cast<size_t>(p.body_len));
    };
    ogg_packet header, commentPacket, codebooks;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codebooks);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codebooks);
    // Flushing forces the three headers out, so that audio starts on a page of its own, as Ogg
    // Vorbis requires.
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);

    // A frame is one sample per channel. 5000 frames go in as 4096 and 904, then a count of 0 ends
    // the stream; empty input goes straight to that end.
    const size_t frames = stereo.size() / 2;
    constexpr size_t kPiece = 4096;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        const size_t count = std::min(kPiece, frames - done);
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0); // marks the end of the stream
            ended = true;
        } else {
            float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                // Scales to the encoder's range: -32768 becomes -1, and 32767 stays just below 1.
                channels[0][i] = static_cast<float>(stereo[2 * (done + i)]) / 32768.0f;
                channels[1][i] = static_cast<float>(stereo[2 * (done + i) + 1]) / 32768.0f;
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            done += count;
        }
        // A piece may complete no block or several; the end mark releases the rest.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    append(page);
            }
        }
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        append(page);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}
