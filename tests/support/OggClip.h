// A generated clip's length from its Ogg stream, for tests that hold a run's
// ticks against how long a sound plays; and its samples, decoded by libvorbis
// (a binary that decodes links PkgConfig::VORBIS).
#pragma once
#include <vorbis/vorbisfile.h>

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

}  // namespace testsupport
