// A generated clip's length from its Ogg stream, for tests that hold a run's
// ticks against how long a sound plays; its samples, decoded by libvorbis
// (a binary that decodes links PkgConfig::VORBIS); and a clip of silence
// written for a test.
#pragma once
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <string>
#include <vector>

#include "RunConsole.h"

namespace testsupport {

// Seconds: the last page's granule position (samples) over the rate in the
// Vorbis identification header; 0 when the file holds neither.
inline double OggSeconds(const std::string& path) {
    const std::string b = ReadFile(path);
    const size_t id = b.find("\x01vorbis");
    const size_t last = b.rfind("OggS");
    if (id == std::string::npos || last == std::string::npos || id + 16 > b.size() || last + 14 > b.size())
        return 0;
    auto byte = [&](size_t i) { return static_cast<unsigned long long>(static_cast<unsigned char>(b[i])); };
    const unsigned long long rate = byte(id + 12) | byte(id + 13) << 8 | byte(id + 14) << 16 | byte(id + 15) << 24;
    unsigned long long granule = 0;
    for (int i = 7; i >= 0; --i)
        granule = granule << 8 | byte(last + 6 + size_t(i));
    return rate ? static_cast<double>(granule) / static_cast<double>(rate) : 0;
}

// The first channel's samples as the file holds them, and the rate; empty
// when the file cannot be decoded.
inline std::vector<float> OggSamples(const std::string& path, long& rate) {
    std::vector<float> out;
    rate = 0;
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0)
        return out;
    rate = ov_info(&vf, -1)->rate;
    for (;;) {
        float** pcm;
        int section;
        const long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n <= 0)
            break;
        out.insert(out.end(), pcm[0], pcm[0] + n);
    }
    ov_clear(&vf);
    return out;
}

// Writes an Ogg Vorbis file of silence with exactly that many samples in
// each channel (a binary that writes one links PkgConfig::VORBIS).
inline bool WriteSilentOgg(const std::string& path, long samples, long rate = 8000, int channels = 1) {
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, 0.1f) != 0) {
        vorbis_info_clear(&vi);
        fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 1);
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) {
        fwrite(page.header, 1, page.header_len, f);
        fwrite(page.body, 1, page.body_len, f);
    }
    long left = samples;
    bool eos = false;
    while (!eos) {
        if (left > 0) {
            long n = left < 1024 ? left : 1024;
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (int c = 0; c < channels; ++c)
                for (long i = 0; i < n; ++i)
                    buf[c][i] = 0.0f;
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            left -= n;
        } else {
            vorbis_analysis_wrote(&vd, 0);
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) {
                    fwrite(page.header, 1, page.header_len, f);
                    fwrite(page.body, 1, page.body_len, f);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return fclose(f) == 0;
}

}  // namespace testsupport
