/*
 * Writes bitmap fonts as a hash table of glyph records followed by 4-bit bitmaps, and checks such
 * files. BuildFontFile groups code points by bucket, so that a bucket can be a single word naming
 * a run of neighbouring records, then writes records and bitmaps in that order. CheckFontFile
 * hashes each stored code point again and demands that its bucket lead back to its record. Both
 * share the hash and the sprite size table, so a change to either affects writer and checker
 * alike.
 */
#include "FmtFont.h"

#include <algorithm>
#include <set>

namespace DataGen {

namespace {

const uint32_t kHeaderSize = 36, kRecordSize = 40, kHashBits = 7;
const uint32_t kBucketsAt = kHeaderSize;
// 128 buckets of 4 bytes after the 36-byte header put the first record at 548.
const uint32_t kGlyphsAt = kBucketsAt + 4 * (1u << kHashBits);

// Sprite sizes by shape (square, wide, tall) and size. 8 x 8 is left out: its
// 32 bytes are less than the 64-byte block the file counts sizes in.
struct SpriteSize {
    // shape and size are the values stored in the sprite attributes; width and height are in
    // pixels.
    uint32_t shape, size, width, height;
};
const SpriteSize kSpriteSizes[] = {
    {0, 1, 16, 16}, {0, 2, 32, 32}, {0, 3, 64, 64}, {1, 0, 16, 8},  {1, 1, 32, 8},  {1, 2, 32, 16},
    {1, 3, 64, 32}, {2, 0, 8, 16},  {2, 1, 8, 32},  {2, 2, 16, 32}, {2, 3, 32, 64},
};

// Bob Jenkins' lookup2 of a code point as 4 little-endian bytes, initial
// value 0: the bucket hash the engine looks glyphs up with. Written here
// rather than taken from the engine, so that a fault in either shows as a
// glyph the engine cannot find instead of hiding in both.
uint32_t HashCodePoint(uint32_t key) {
    // The key's four little-endian bytes add up to the key itself, so it is added whole; c starts
    // as the length, 4. The steps rely on unsigned wrap-around and on their exact order.
    uint32_t a = 0x9e3779b9u + key, b = 0x9e3779b9u, c = 4;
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
    return c;
}
uint32_t BucketOf(uint32_t codePoint) { return HashCodePoint(codePoint) & ((1u << kHashBits) - 1); }

// Picks the fitting sprite of least area: 20 x 9 gets 32 x 16. On equal areas the earlier table
// entry stays, so 16 x 16 wins over 32 x 8. Null if either side exceeds 64.
const SpriteSize* SpriteFor(int width, int height) {
    const SpriteSize* best = nullptr;
    for (const SpriteSize& s : kSpriteSizes)
        if (int(s.width) >= width && int(s.height) >= height &&
            (!best || s.width * s.height < best->width * best->height))
            best = &s;
    return best;
}

// Exact for the powers of two used here (8 gives 3, 64 gives 6); other values round up.
uint32_t Log2(uint32_t v) {
    uint32_t n = 0;
    while ((1u << n) < v)
        ++n;
    return n;
}

}  // namespace

// glyphs must contain '*', and each glyph with pixels must fit a sprite, since SpriteFor's result
// is used without a null test.
Bytes BuildFontFile(const std::map<uint32_t, FontGlyph>& glyphs, uint32_t lineHeight, uint32_t spaceWidth) {
    // Records grouped by bucket. The bucket of '*' goes first with '*' at
    // its head, so the table's first record, the last fallback, is '*' too.
    std::map<uint32_t, std::vector<uint32_t>> buckets;
    // The map runs in ascending order, so each bucket's members are ascending too.
    for (const auto& kv : glyphs)
        buckets[BucketOf(kv.first)].push_back(kv.first);
    const uint32_t starBucket = BucketOf('*');
    std::vector<uint32_t>& star = buckets[starBucket];
    // Being stable, the partition moves '*' to the front and keeps the others in ascending order.
    std::stable_partition(star.begin(), star.end(), [](uint32_t c) { return c == '*'; });
    std::vector<uint32_t> bucketOrder = {starBucket};
    for (const auto& kv : buckets)
        if (kv.first != starBucket)
            bucketOrder.push_back(kv.first);

    const uint32_t count = static_cast<uint32_t>(glyphs.size());
    uint32_t bitmapAt = kGlyphsAt + kRecordSize * count;
    size_t total = bitmapAt;
    // Rows are padded to whole bytes: width 5 takes 3 bytes. Width 0 gives (0 + 1) / 2 = 0, so
    // blank glyphs add nothing.
    for (const auto& kv : glyphs)
        total += static_cast<size_t>((kv.second.width + 1) / 2 * kv.second.height);
    Bytes file(total, 0);
    Put32(file, 0, kHashBits);
    Put32(file, 4, kBucketsAt);
    Put32(file, 8, count);
    Put32(file, 12, kGlyphsAt);
    Put32(file, 20, lineHeight);
    Put32(file, 24, spaceWidth);
    // Offsets 16 and 28 are not read; 32, the realized flag, is 0 in a file.

    uint32_t index = 0;
    for (uint32_t b : bucketOrder) {
        const std::vector<uint32_t>& members = buckets[b];
        // Two members starting at record 5 give 5 << 10 | 2 = 5122. The count has ten bits, so a
        // bucket holds at most 1023 glyphs. Buckets without glyphs keep the word 0, an empty run.
        Put32(file, kBucketsAt + 4 * b, index << 10 | static_cast<uint32_t>(members.size()));
        for (uint32_t c : members) {
            const FontGlyph& g = glyphs.at(c);
            const size_t at = kGlyphsAt + static_cast<size_t>(kRecordSize) * index;
            Put32(file, at + 0, c);
            if (g.width > 0) {
                const SpriteSize* s = SpriteFor(g.width, g.height);
                Put32(file, at + 4, bitmapAt);
                file[at + 8] = static_cast<uint8_t>(g.width);
                file[at + 9] = static_cast<uint8_t>(g.height);
                file[at + 10] = static_cast<uint8_t>(static_cast<int8_t>(g.baseline));
                file[at + 11] = static_cast<uint8_t>(static_cast<int8_t>(g.kernBefore));
                file[at + 12] = static_cast<uint8_t>(static_cast<int8_t>(g.kernAfter));
                file[at + 13] = static_cast<uint8_t>(Log2(s->width));
                // Counts units of 128 pixels, 64 bytes at four bits a pixel: 32 x 16 gives 4.
                file[at + 15] = static_cast<uint8_t>(s->width * s->height / 128);
                // 32 x 16 is shape 1, size 2, which gives 0x80004000.
                Put32(file, at + 16, s->shape << 14 | s->size << 30);
                // Two pixels a byte, the left one in the low nibble.
                const int rowBytes = (g.width + 1) / 2;
                for (int y = 0; y < g.height; ++y)
                    for (int x = 0; x < g.width; ++x) {
                        uint8_t& byte = file[bitmapAt + y * rowBytes + x / 2];
                        // At width 5, pixel (3, 2) goes to the high nibble of byte 2 * 3 + 1 = 7.
                        // The byte is or-ed because two pixels share it; a shade above 15 would
                        // spill out of its nibble.
                        byte = static_cast<uint8_t>(byte | g.shades[y * g.width + x] << ((x % 2) * 4));
                    }
                bitmapAt += static_cast<uint32_t>(rowBytes * g.height);
            } else {
                // A blank glyph's record holds only its code point and this, the log2 of 8; the
                // other fields stay 0.
                file[at + 13] = 3;
            }
            ++index;
        }
    }
    return file;
}

std::string CheckFontFile(const Bytes& f, uint32_t lineHeight, const std::vector<uint32_t>& required,
                          const std::vector<uint32_t>& blank) {
    if (f.size() < kHeaderSize)
        return "shorter than the header";
    const uint32_t hashBits = Get32(f, 0), bucketsAt = Get32(f, 4), count = Get32(f, 8), glyphsAt = Get32(f, 12);
    // The limit on hashBits comes first so that the shift is in range. The sums are 64-bit because
    // two 32-bit values from the file could wrap and seem to fit.
    if (hashBits > 16 || bucketsAt % 4 || uint64_t(bucketsAt) + (4ull << hashBits) > f.size())
        return "bucket table outside the file";
    if (count == 0 || glyphsAt % 4 || uint64_t(glyphsAt) + uint64_t(kRecordSize) * count > f.size())
        return "glyph table outside the file";
    if (Get32(f, 20) != lineHeight)
        return "line height " + std::to_string(Get32(f, 20)) + ", not " + std::to_string(lineHeight);
    if (Get32(f, 24) == 0)
        return "space width 0";
    if (Get32(f, 32) != 0)
        return "realized flag set in the file";
    const uint32_t mask = (1u << hashBits) - 1;
    std::set<uint32_t> seen;
    for (uint32_t i = 0; i < count; ++i) {
        const size_t at = glyphsAt + static_cast<size_t>(kRecordSize) * i;
        const uint32_t c = Get32(f, at);
        const std::string what = "glyph " + std::to_string(i) + " (U+" + std::to_string(c) + ")";
        if (!seen.insert(c).second)
            return what + " appears twice";
        // The masked hash is always below the bucket count, so this read stays in the table
        // checked above.
        const uint32_t word = Get32(f, bucketsAt + 4 * (HashCodePoint(c) & mask));
        const uint32_t first = word >> 10, n = word & 0x3FF;
        if (first + n > count)
            return what + ": its bucket reaches past the glyph table";
        // A lookup searches only its bucket's run, so a record outside that run could never be
        // found.
        if (i < first || i >= first + n)
            return what + " is not in its own bucket";
        const uint32_t width = f[at + 8], height = f[at + 9];
        // Blank glyphs skip the bitmap and sprite checks, as they have neither.
        if (width == 0) {
            if (std::find(blank.begin(), blank.end(), c) == blank.end())
                return what + " has no bitmap";
            continue;
        }
        if (width > 64 || height > 64)
            return what + " is larger than 64 x 64";
        const uint32_t bitmap = Get32(f, at + 4);
        if (uint64_t(bitmap) + uint64_t((width + 1) / 2) * height > f.size())
            return what + ": bitmap outside the file";
        const uint32_t attr = Get32(f, at + 16);
        if (attr & ~(3u << 14 | 3u << 30))
            return what + ": sprite attributes other than shape and size";
        const uint32_t shape = (attr >> 14) & 3, size = attr >> 30;
        // Stays null for 8 x 8 and for shape 3, which the table does not list.
        const SpriteSize* s = nullptr;
        for (const SpriteSize& k : kSpriteSizes)
            if (k.shape == shape && k.size == size)
                s = &k;
        if (!s)
            return what + ": no usable sprite shape and size";
        if (s->width < width || s->height < height)
            return what + ": its sprite is smaller than the glyph";
        if (f[at + 13] != Log2(s->width) || f[at + 15] != s->width * s->height / 128)
            return what + ": sprite width or block count does not match its shape and size";
        // The rows left above the glyph: line height 16, height 12 and baseline 5 give -1, which
        // is refused. The baseline is a signed byte; a negative one puts the glyph lower.
        if (int(lineHeight) - int(height) - static_cast<int8_t>(f[at + 10]) < 0)
            return what + " reaches above the line";
    }
    // The glyph loop saw only buckets that some glyph hashes to; this covers the others as well.
    for (uint32_t b = 0; b <= mask; ++b) {
        const uint32_t word = Get32(f, bucketsAt + 4 * b);
        if ((word >> 10) + (word & 0x3FF) > count)
            return "bucket " + std::to_string(b) + " reaches past the glyph table";
    }
    for (uint32_t c : required)
        if (!seen.count(c))
            return "no glyph for U+" + std::to_string(c);
    if (Get32(f, glyphsAt) != '*')
        return "the first glyph record is not '*'";
    return std::string();
}

}  // namespace DataGen
