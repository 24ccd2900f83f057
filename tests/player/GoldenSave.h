// The save file as its layout table gives it, built here byte by byte: the
// check value computed bit by bit, and a golden block. Nothing of the game's
// own code is used.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace playertest {

typedef std::vector<uint8_t> Bytes;

// CRC-32 of the reflected polynomial, bit by bit, from 0, no final inversion.
inline uint32_t Crc(const uint8_t* data, size_t n) {
    uint32_t crc = 0;
    for (size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ ((crc & 1) ? 0xEDB88320u : 0u);
    }
    return crc;
}

// The 172-byte block followed by its little-endian check value.
inline Bytes WithCheckValue(const Bytes& block) {
    Bytes file = block;
    uint32_t crc = Crc(block.data(), block.size());
    for (int i = 0; i < 4; ++i)
        file.push_back(static_cast<uint8_t>(crc >> (8 * i)));
    return file;
}

// Whether badge n is set in a save's 39-bit set (byte 123 on, bit n of byte
// n / 8); false for a save too short to hold it.
inline bool HasBadge(const uint8_t* save, size_t size, int n) {
    const size_t at = 123 + size_t(n) / 8;
    return n >= 0 && size > at && (save[at] >> (n % 8) & 1) != 0;
}

// Sets badge n in a save's badge set, as HasBadge reads it.
inline void SetBadge(Bytes& save, int n) {
    const size_t at = 123 + size_t(n) / 8;
    if (n >= 0 && save.size() > at)
        save[at] = static_cast<uint8_t>(save[at] | 1 << (n % 8));
}

inline void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

const char kListId[] = "LIST-7";

// A save block written from the file layout, with every reserved byte
// non-zero so that nothing but the stated fields may change.
inline Bytes GoldenBlock() {
    Bytes b(172, 0);
    Put32(b, 0, 0x00012345);  // score
    b[4] = 0x02;              // reward points 0x0102
    b[5] = 0x01;
    b[6] = 11;  // best level, first difficulty
    b[7] = 7;   // best level, second difficulty
    b[8] = 1;   // list level, sublevel, sub-sublevel, index
    b[9] = 2;
    b[10] = 3;
    b[11] = 4;
    memcpy(&b[12], kListId, sizeof kListId);
    b[114] = 1;  // tutorials played: states 8, 10 and 13
    b[116] = 1;
    b[118] = 1;
    b[119] = 0x81;  // the second difficulty; bit 7 reserved
    // Bonus word: items 0, 2 and 5 owned, 0 and 2 switched on, reserved bits
    // 20-23 set; its top byte is the first badge byte.
    b[120] = 0x25;
    b[121] = 0x14;
    b[122] = 0xF0;
    // Badges 0, 3, 14, 22 and 38.
    b[123] = 0x09;
    b[124] = 0x40;
    b[125] = 0x40;
    b[126] = 0x00;
    b[127] = 0x40;
    for (int i = 128; i < 157; ++i)
        b[i] = static_cast<uint8_t>(0xA0 + i - 128);
    b[157] = 1;  // list active
    b[158] = 0x5A;
    b[159] = 0x5B;
    Put32(b, 160, 0xDEADBEEF);
    b[164] = 2;  // levels: fractions, place value, geometry
    b[165] = 3;
    b[166] = 1;
    b[167] = 4;  // sublevels
    b[168] = 1;
    b[169] = 2;
    b[170] = 2;  // grade level
    b[171] = 0x77;
    return b;
}

inline std::string Hex(const Bytes& b) {
    std::string s;
    char byte[4];
    for (size_t i = 0; i < b.size(); ++i) {
        snprintf(byte, sizeof byte, "%02x ", b[i]);
        s += byte;
    }
    return s;
}

}  // namespace playertest
