/*
 * Turns float samples into an Ogg Vorbis byte stream and examines such streams in memory. Encoding
 * feeds libvorbis in chunks, and the packets it gives go through libogg, whose pages are appended
 * to one byte vector. Examination has two layers: CheckOggPages parses the raw pages by hand,
 * while InspectOggVorbis decodes through vorbisfile, with callbacks reading from a MemoryReader.
 * InspectMonoClip runs the page walk first and decodes only if that found nothing, then compares
 * format and length.
 */
#include "OggVorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>

namespace DataGen {

namespace {

// Low quality is plenty for the sample data's beeps and tunes, and keeps the
// files small.
const float kQuality = 0.0f;

// The page points into buffers that libogg reuses, so its bytes are copied out before the next
// call on the stream.
void AppendPage(const ogg_page& page, Bytes& out) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Borrows the bytes, which must outlive the reader. The callbacks keep pos between 0 and the
// data's size, so size minus pos in ReadCb cannot wrap.
struct MemoryReader {
    const Bytes* data;
    size_t pos;
};

size_t ReadCb(void* ptr, size_t size, size_t count, void* source) {
    MemoryReader* r = static_cast<MemoryReader*>(source);
    size_t want = size * count;
    size_t left = r->data->size() - r->pos;
    if (want > left)
        want = left;
    std::memcpy(ptr, r->data->data() + r->pos, want);
    r->pos += want;
    // Counts whole items, as fread does; 0 at the end of the data tells vorbisfile that there is
    // no more.
    return size ? want / size : 0;
}

// A target equal to the size is allowed, because vorbisfile seeks to the end to learn the length.
// A refused seek leaves pos as it was.
int SeekCb(void* source, ogg_int64_t offset, int whence) {
    MemoryReader* r = static_cast<MemoryReader*>(source);
    ogg_int64_t base = whence == SEEK_SET   ? 0
                       : whence == SEEK_CUR ? static_cast<ogg_int64_t>(r->pos)
                                            : static_cast<ogg_int64_t>(r->data->size());
    ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(r->data->size()))
        return -1;
    r->pos = static_cast<size_t>(to);
    return 0;
}

long TellCb(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->pos); }

}  // namespace

bool EncodeOggVorbis(const std::vector<float>& samples, long rate, uint32_t serial, Bytes& out) {
    out.clear();
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Fails when libvorbis has no mode for the rate. Only vi has been set up by then, so it alone
    // is cleared, and out stays empty.
    if (vorbis_encode_init_vbr(&vi, 1, rate, kQuality) != 0) {
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(serial));

    ogg_packet header, comments, codebooks;
    // A decoder needs these three headers before any audio, in this order.
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    ogg_page page;
    // The audio starts on a fresh page, as decoders expect.
    while (ogg_stream_flush(&os, &page) != 0)
        AppendPage(page, out);

    const size_t kChunk = 1024;
    size_t fed = 0;
    bool eos = false;
    // Each pass feeds at most 1024 samples and then drains what the encoder has ready. 2500
    // samples go in as 1024, 1024 and 452, and a fourth pass with n = 0 ends the stream; empty
    // input starts with that pass.
    while (!eos) {
        size_t n = samples.size() - fed;
        if (n > kChunk)
            n = kChunk;
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::memcpy(buffer[0], samples.data() + fed, n * sizeof(float));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            fed += n;
        }
        // A block may yield no packet yet, and a packet may not fill a page, so each stage is
        // drained until it has nothing to give.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet) == 1) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page) != 0) {
                    AppendPage(page, out);
                    if (ogg_page_eos(&page))
                        eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Whatever is left after the last packet.
            while (ogg_stream_flush(&os, &page) != 0) {
                AppendPage(page, out);
                if (ogg_page_eos(&page))
                    eos = true;
            }
            // No input is left to feed, so the loop stops even if no end page came; eos is then
            // still false and the caller sees a failure.
            break;
        }
    }

    // The block and the dsp state refer to vi, so vi is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return eos;
}

std::string CheckOggPages(const Bytes& file) {
    // The Ogg checksum: CRC-32 with polynomial 0x04C11DB7, not reflected,
    // starting from 0, over the page with its checksum field zeroed.
    static uint32_t table[256];
    // Entry 1 is 0x04C11DB7 once filled, so 0 there means the table is not built yet. Entry 0
    // could not tell, being 0 either way.
    if (table[1] == 0) {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            table[i] = r;
        }
    }
    size_t pos = 0;
    int pages = 0;
    uint32_t serial = 0;
    bool ended = false;
    while (pos < file.size()) {
        const std::string at = " at byte " + std::to_string(pos);
        if (ended)
            return "data after the end-of-stream page" + at;
        // 27 bytes is the fixed part of a page header. The size is tested first, so the reads up
        // to h[26] stay inside the file.
        if (file.size() - pos < 27 || std::memcmp(&file[pos], "OggS", 4) != 0 || file[pos + 4] != 0)
            return "no Ogg page" + at;
        const uint8_t* h = &file[pos];
        size_t segments = h[26];
        if (file.size() - pos < 27 + segments)
            return "page header cut short" + at;
        size_t body = 0;
        // The body's length is the sum of the segment table: two segments of 255 and 10 give a
        // body of 265 and a page of 27 + 2 + 265 = 294 bytes.
        for (size_t i = 0; i < segments; ++i)
            body += h[27 + i];
        size_t length = 27 + segments + body;
        if (file.size() - pos < length)
            return "page cut short" + at;
        // The top byte is widened before its shift, since a value of 0x80 or more shifted by 24
        // would not fit in an int.
        uint32_t stored = h[22] | h[23] << 8 | h[24] << 16 | static_cast<uint32_t>(h[25]) << 24;
        uint32_t crc = 0;
        for (size_t i = 0; i < length; ++i) {
            uint8_t b = (i >= 22 && i < 26) ? 0 : h[i];
            crc = (crc << 8) ^ table[((crc >> 24) ^ b) & 0xFF];
        }
        if (crc != stored)
            return "page checksum wrong" + at;
        uint32_t s = h[14] | h[15] << 8 | h[16] << 16 | static_cast<uint32_t>(h[17]) << 24;
        bool bos = (h[5] & 2) != 0;
        if (pages == 0) {
            if (!bos)
                return "first page not marked as the stream's start";
            serial = s;
        } else if (bos || s != serial) {
            return "a second stream begins" + at;
        }
        ended = (h[5] & 4) != 0;
        pos += length;
        ++pages;
    }
    if (pages == 0)
        return "empty file";
    if (!ended)
        return "last page not marked as the stream's end";
    return std::string();
}

OggVorbisInfo InspectOggVorbis(const Bytes& file) {
    OggVorbisInfo info;
    MemoryReader reader{&file, 0};
    ov_callbacks cb;
    cb.read_func = ReadCb;
    cb.seek_func = SeekCb;
    // With no close function, ov_clear leaves the source alone; the reader is a local and needs no
    // closing.
    cb.close_func = nullptr;
    cb.tell_func = TellCb;
    OggVorbis_File vf;
    int rc = ov_open_callbacks(&reader, &vf, nullptr, 0, cb);
    if (rc != 0) {
        info.error = "not an Ogg Vorbis stream (open failed, code " + std::to_string(rc) + ")";
        return info;
    }
    vorbis_info* vi = ov_info(&vf, -1);
    if (vi) {
        info.channels = vi->channels;
        info.rate = vi->rate;
    }
    if (ov_streams(&vf) != 1)
        info.error = "holds " + std::to_string(ov_streams(&vf)) + " logical streams instead of one";
    info.claimedSamples = ov_pcm_total(&vf, -1);
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&vf, &pcm, 4096, &section);
        if (n == 0)
            break;
        // A hole is recoverable, so decoding goes on and the later samples still count; other
        // negative codes end it. The first error found is the one kept.
        if (n == OV_HOLE) {
            if (info.error.empty())
                info.error = "damaged data: a page is missing or fails its checksum";
            continue;
        }
        if (n < 0) {
            if (info.error.empty())
                info.error = "undecodable data (code " + std::to_string(n) + ")";
            break;
        }
        for (int c = 0; c < info.channels; ++c)
            for (long i = 0; i < n; ++i) {
                float a = std::fabs(pcm[c][i]);
                // Were NaN stored as the peak, the next ordinary sample would replace it and hide
                // it; 1e9 stays above any normal sample.
                if (!(a <= info.peak))  // also catches NaN
                    info.peak = std::isnan(a) ? 1e9f : a;
            }
        info.decodedSamples += n;
    }
    ov_clear(&vf);
    return info;
}

bool InspectMonoClip(const std::string& path, long rate, Report& report, OggVorbisInfo& info) {
    Bytes file;
    if (!ReadFile(path, file)) {
        report.Problem(path, "missing or unreadable");
        return false;
    }
    std::string pages = CheckOggPages(file);
    if (!pages.empty()) {
        report.Problem(path, pages);
        return false;
    }
    info = InspectOggVorbis(file);
    if (!info.error.empty()) {
        report.Problem(path, info.error);
        return false;
    }
    // Wrong format or length is reported without returning false, since info is filled in by now;
    // true therefore does not mean that no problem was found.
    if (info.channels != 1 || info.rate != rate)
        report.Problem(path, "is " + std::to_string(info.channels) + " channel(s) at " + std::to_string(info.rate) +
                                 " Hz, not mono at " + std::to_string(rate) + " Hz");
    if (info.decodedSamples != info.claimedSamples)
        report.Problem(path, "decodes to " + std::to_string(info.decodedSamples) + " samples but claims " +
                                 std::to_string(info.claimedSamples));
    return true;
}

}  // namespace DataGen
