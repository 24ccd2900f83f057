// Ogg Vorbis through libvorbis: encoding mono clips and reading them back.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "DataGen.h"

namespace DataGen {

// Encodes mono samples (-1..1) at the given rate. The stream's serial number
// is the caller's, so the same input always gives the same bytes.
bool EncodeOggVorbis(const std::vector<float>& samples, long rate, uint32_t serial, Bytes& out);

struct OggVorbisInfo {
    int channels = 0;
    long rate = 0;
    int64_t claimedSamples = -1;  // from the last page's granule position
    int64_t decodedSamples = 0;   // what decoding the whole stream gave
    float peak = 0.0f;            // largest decoded magnitude
    std::string error;            // empty when the whole stream decoded cleanly
};

// Walks the file's Ogg pages: every byte must belong to a well-formed page
// with a correct checksum, all of one stream, the first marked as the start
// and the last as the end. Returns an empty string or the first problem.
std::string CheckOggPages(const Bytes& file);

// Decodes a whole file from memory and reports what it holds.
OggVorbisInfo InspectOggVorbis(const Bytes& file);

// The checks every generated clip must pass: the file reads, its pages are
// sound, it decodes cleanly, mono at the given rate, to as many samples as it
// claims. Problems go to report; false when the clip could not be inspected
// at all (the caller's own checks then make no sense).
bool InspectMonoClip(const std::string& path, long rate, Report& report, OggVorbisInfo& info);

}  // namespace DataGen
