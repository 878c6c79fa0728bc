/*
 * Turns a whole buffer of mono floats into one Ogg Vorbis file in a single call. Samples go in
 * chunks to the Vorbis analysis, which hands back blocks; the blocks become packets, the packets
 * collect in the Ogg stream, and finished pages go to disk. The three header packets must come
 * first, and a zero-length write after the last sample tells the encoder to finish.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace hd::sound {

void WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples, int rate,
              float quality, const std::string& title) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        throw std::runtime_error("vorbis cannot encode at " + std::to_string(rate) + " Hz");
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x48445953);  // fixed serial: byte-identical output

    auto writePage = [&](const ogg_page& og) {
        out.write(reinterpret_cast<const char*>(og.header), og.header_len);
        out.write(reinterpret_cast<const char*>(og.body), og.body_len);
    };
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page og;
    // Flush, unlike pageout, forces the headers out now, so the audio begins on a fresh page as
    // Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &og) != 0)
        writePage(og);

    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        // With 10000 samples n runs 4096, 4096, 1808 and then 0, and the zero pass marks the end
        // of input. An empty vector gets there on the first pass.
        size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i)
                buf[0][i] = std::clamp(samples[pos + i], -1.0f, 1.0f);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // A chunk may yield no block or several, since the encoder holds input back until a block
        // is full, so each stage is drained before more samples go in.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og) != 0) {
                    writePage(og);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Everything is written once the last page carried the end-of-stream mark.
            while (ogg_stream_flush(&os, &og) != 0) {
                writePage(og);
                if (ogg_page_eos(&og))
                    eos = true;
            }
            eos = true;
        }
    }
    // Clearing runs in reverse of setup; vi goes last because the DSP state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace hd::sound
