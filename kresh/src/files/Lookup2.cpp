/*
 * Hashes a run of bytes to 32 bits. Hash keeps three words, adds the key to them 12 bytes at a
 * time and calls Mix after each group, then adds the length and the 0 to 11 bytes left over and
 * mixes once more; the third word is the result. HashWord feeds a number through the same path.
 */
#include "Lookup2.h"

#include "LittleEndian.h"

namespace {

const u32 kGoldenRatio = 0x9e3779b9u;

// Each line uses the values the lines before it left, so their order is part of the hash. Every
// step can be undone, so two different triples never mix to the same one.
inline void Mix(u32& a, u32& b, u32& c) {
    a -= b;
    a -= c;
    a ^= (c >> 13);
    b -= c;
    b -= a;
    b ^= (a << 8);
    c -= a;
    c -= b;
    c ^= (b >> 13);
    a -= b;
    a -= c;
    a ^= (c >> 12);
    b -= c;
    b -= a;
    b ^= (a << 16);
    c -= a;
    c -= b;
    c ^= (b >> 5);
    a -= b;
    a -= c;
    a ^= (c >> 3);
    b -= c;
    b -= a;
    b ^= (a << 10);
    c -= a;
    c -= b;
    c ^= (b >> 15);
}

inline u32 Word(const u8* k) { return ReadLE32(k); }

}  // namespace

namespace Lookup2 {

u32 Hash(const void* key, u32 length, u32 initval) {
    const u8* k = static_cast<const u8*>(key);
    u32 a = kGoldenRatio, b = kGoldenRatio, c = initval;
    u32 len = length;
    while (len >= 12) {
        a += Word(k);
        b += Word(k + 4);
        c += Word(k + 8);
        Mix(a, b, c);
        k += 12;
        len -= 12;
    }
    // Adds the full length, not the remainder: a 14-byte key adds 14 here, and its last 2 bytes go
    // into a.
    c += length;
    // The low byte of c holds the length, so the last bytes of c start at bit 8.
    switch (len) {
    case 11:
        // The cast comes before the shift because a byte of 128 or more, promoted to int, would
        // overflow when shifted by 24.
        c += static_cast<u32>(k[10]) << 24;
        [[fallthrough]];
    case 10:
        c += static_cast<u32>(k[9]) << 16;
        [[fallthrough]];
    case 9:
        c += static_cast<u32>(k[8]) << 8;
        [[fallthrough]];
    case 8:
        b += static_cast<u32>(k[7]) << 24;
        [[fallthrough]];
    case 7:
        b += static_cast<u32>(k[6]) << 16;
        [[fallthrough]];
    case 6:
        b += static_cast<u32>(k[5]) << 8;
        [[fallthrough]];
    case 5:
        b += k[4];
        [[fallthrough]];
    case 4:
        a += static_cast<u32>(k[3]) << 24;
        [[fallthrough]];
    case 3:
        a += static_cast<u32>(k[2]) << 16;
        [[fallthrough]];
    case 2:
        a += static_cast<u32>(k[1]) << 8;
        [[fallthrough]];
    case 1:
        a += k[0];
        break;
    default:
        break;
    }
    Mix(a, b, c);
    return c;
}

u32 HashWord(u32 key, u32 initval) {
    // Splitting by shifts gives the same bytes on any host: 0x11223344 becomes 44 33 22 11, which
    // Hash puts together again in a.
    const u8 bytes[4] = {static_cast<u8>(key), static_cast<u8>(key >> 8), static_cast<u8>(key >> 16),
                         static_cast<u8>(key >> 24)};
    return Hash(bytes, 4, initval);
}

}  // namespace Lookup2
