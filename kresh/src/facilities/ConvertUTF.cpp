/*
 * Converts text between UTF-8, UTF-16 and UTF-32 one code point at a time, with a UTF32 value in
 * between: an overloaded Read decodes it, an overloaded Write encodes it, and Convert loops over
 * the pair. The public converters only choose the types. The string functions at the end work on
 * NUL-terminated text; the UTF-8 ones find code point lengths with CodePointBytes and keep room
 * for the NUL.
 */
#include "ConvertUTF.h"

#include <cstring>

namespace {

const UTF32 kReplacement = 0xFFFD;
const UTF32 kMaxLegal = 0x10FFFF;
const UTF32 kHighFirst = 0xD800, kHighLast = 0xDBFF, kLowFirst = 0xDC00, kLowLast = 0xDFFF;

bool IsSurrogate(UTF32 c) { return c >= kHighFirst && c <= kLowLast; }

struct TrailingTable {
    u8 v[256];
};

// Continuation bytes, 0x80 to 0xBF, count 0 like ASCII, so isLegalUTF8 has to turn them away as
// first bytes. 0xE2 gives 2.
constexpr TrailingTable BuildTrailing() {
    TrailingTable t{};
    for (int i = 0; i < 256; ++i)
        t.v[i] = i < 0xC0 ? 0 : i < 0xE0 ? 1 : i < 0xF0 ? 2 : i < 0xF8 ? 3 : i < 0xFC ? 4 : 5;
    return t;
}

constexpr TrailingTable kTrailing = BuildTrailing();

// ---- Readers: one code point from the source, or why not ----

ConversionResult Read(const UTF32*& s, const UTF32*, ConversionFlags flags, UTF32& ch) {
    ch = *s;
    if (IsSurrogate(ch)) {
        if (flags == strictConversion)
            return sourceIllegal;
        ch = kReplacement;
    }
    ++s;
    return conversionOK;
}

ConversionResult Read(const UTF16*& s, const UTF16* end, ConversionFlags flags, UTF32& ch) {
    ch = *s;
    if (ch >= kHighFirst && ch <= kHighLast) {
        // A high half at the very end is exhausted, not illegal, in both modes, because its other
        // half may still come with more input.
        if (s + 1 >= end)
            return sourceExhausted;
        const UTF32 low = s[1];
        if (low >= kLowFirst && low <= kLowLast) {
            // For 0xD83D, 0xDE00: 0x3D << 10 is 0xF400, plus 0x200 and 0x10000 makes 0x1F600.
            ch = ((ch - kHighFirst) << 10) + (low - kLowFirst) + 0x10000;
            s += 2;
            return conversionOK;
        }
        if (flags == strictConversion)
            return sourceIllegal;
        ch = kReplacement;
    } else if (ch >= kLowFirst && ch <= kLowLast) {
        if (flags == strictConversion)
            return sourceIllegal;
        ch = kReplacement;
    }
    ++s;
    return conversionOK;
}

ConversionResult Read(const UTF8*& s, const UTF8* end, ConversionFlags flags, UTF32& ch) {
    const int extra = kTrailing.v[*s];
    // Must come before the legality check, which may read extra + 1 bytes.
    if (end - s <= extra)
        return sourceExhausted;
    if (!isLegalUTF8(s, extra + 1)) {
        if (flags == strictConversion)
            return sourceIllegal;
        ch = kReplacement;
        ++s;  // resynchronise at the next byte
        return conversionOK;
    }
    // isLegalUTF8 accepts no more than 4 bytes, so extra is at most 3 here. For 0xE2 0x82 0xAC, ch
    // goes 2, 0x82, 0x20AC.
    static const u8 kLeadMask[4] = {0x7F, 0x1F, 0x0F, 0x07};
    ch = *s++ & kLeadMask[extra];
    for (int i = 0; i < extra; ++i)
        ch = (ch << 6) | (*s++ & 0x3F);
    return conversionOK;
}

// ---- Writers ----

bool Write(UTF32 ch, UTF32*& t, UTF32* end) {
    // Each writer makes sure the whole code point fits before it stores anything, so a failure
    // leaves t where it was.
    if (t >= end)
        return false;
    *t++ = ch;
    return true;
}

bool Write(UTF32 ch, UTF16*& t, UTF16* end) {
    if (ch > kMaxLegal)
        ch = kReplacement;
    if (ch <= 0xFFFF) {
        if (t >= end)
            return false;
        *t++ = UTF16(ch);
        return true;
    }
    if (end - t < 2)
        return false;
    // Leaves 20 bits, 10 for each half: 0x1F600 becomes 0xF600, then 0xD83D and 0xDE00.
    ch -= 0x10000;
    *t++ = UTF16(kHighFirst + (ch >> 10));
    *t++ = UTF16(kLowFirst + (ch & 0x3FF));
    return true;
}

bool Write(UTF32 ch, UTF8*& t, UTF8* end) {
    if (ch > kMaxLegal)
        ch = kReplacement;
    const int bytes = ch < 0x80 ? 1 : ch < 0x800 ? 2 : ch < 0x10000 ? 3 : 4;
    if (end - t < bytes)
        return false;
    static const u8 kLead[5] = {0, 0x00, 0xC0, 0xE0, 0xF0};
    // Fills from the last byte back, 6 bits at a time: 0x20AC stores 0xAC, then 0x82, and the 2
    // that is left joins 0xE0 as 0xE2.
    for (int i = bytes - 1; i > 0; --i) {
        t[i] = UTF8(0x80 | (ch & 0x3F));
        ch >>= 6;
    }
    t[0] = UTF8(kLead[bytes] | ch);
    t += bytes;
    return true;
}

// On return both pointers stand after the last code point converted in full, so the caller can go
// on from there with more input or room. An empty source gives conversionOK.
template <class From, class To>
ConversionResult Convert(const From** sourceStart, const From* sourceEnd, To** targetStart, To* targetEnd,
                         ConversionFlags flags) {
    const From* s = *sourceStart;
    To* t = *targetStart;
    ConversionResult result = conversionOK;
    while (s < sourceEnd) {
        const From* start = s;
        UTF32 ch = 0;
        result = Read(s, sourceEnd, flags, ch);
        if (result != conversionOK) {
            s = start;
            break;
        }
        if (!Write(ch, t, targetEnd)) {
            // Read has already moved past this code point; stepping back keeps it from being lost.
            s = start;
            result = targetExhausted;
            break;
        }
    }
    *sourceStart = s;
    *targetStart = t;
    return result;
}

// The bytes of the code point at p: 0 at the end of the text (NUL) or where
// the bytes are not UTF-8, which also ends the text. Never reads past a NUL.
size_t CodePointBytes(const char* p) {
    const u8 lead = u8(*p);
    if (lead == 0 || (lead >= 0x80 && lead < 0xC0) || lead >= 0xF8)
        return 0;
    const size_t extra = kTrailing.v[lead];
    for (size_t i = 1; i <= extra; ++i) {
        if ((u8(p[i]) & 0xC0) != 0x80)
            return 0;
    }
    return extra + 1;
}

}  // namespace

// The same counts as kTrailing, which the code here uses; the two must agree.
const u8 trailingBytesForUTF8[256] = {
#define ROW16(v) v, v, v, v, v, v, v, v, v, v, v, v, v, v, v, v
    ROW16(0), ROW16(0), ROW16(0), ROW16(0), ROW16(0), ROW16(0), ROW16(0), ROW16(0), ROW16(0), ROW16(0), ROW16(0),
    ROW16(0), ROW16(1), ROW16(1), ROW16(2), 3,        3,        3,        3,        3,        3,        3,
    3,        4,        4,        4,        4,        5,        5,        5,        5,
#undef ROW16
};
static_assert(sizeof(trailingBytesForUTF8) == 256, "one count a lead byte");

bool isLegalUTF8(const UTF8* source, int length) {
    if (length < 1 || length > 4)
        return false;
    const UTF8 lead = source[0];
    if (length == 1)
        return lead < 0x80;
    // Bytes three and four have one fixed range; the second is tested apart because its range
    // depends on the lead.
    for (int i = 2; i < length; ++i) {
        if (source[i] < 0x80 || source[i] > 0xBF)
            return false;
    }
    const UTF8 second = source[1];
    if (second > 0xBF)
        return false;
    switch (lead) {
    case 0xE0:  // no overlong three-byte forms
        if (second < 0xA0)
            return false;
        break;
    case 0xED:  // no surrogates
        if (second > 0x9F)
            return false;
        break;
    case 0xF0:  // no overlong four-byte forms
        if (second < 0x90)
            return false;
        break;
    case 0xF4:  // nothing above U+10FFFF
        if (second > 0x8F)
            return false;
        break;
    default:
        if (second < 0x80)
            return false;
    }
    // 0xC0 and 0xC1 could start only overlong forms, and leads above 0xF4 only values past
    // 0x10FFFF; length must also be the one the lead calls for.
    return lead >= 0xC2 && lead <= 0xF4 && kTrailing.v[lead] == length - 1;
}

// Reads the first byte before it looks at the end, so at least one byte must be there.
bool isLegalUTF8Sequence(const UTF8* source, const UTF8* sourceEnd) {
    const int length = kTrailing.v[*source] + 1;
    if (sourceEnd - source < length)
        return false;
    return isLegalUTF8(source, length);
}

ConversionResult ConvertUTF32toUTF16(const UTF32** s, const UTF32* se, UTF16** t, UTF16* te, ConversionFlags f) {
    return Convert(s, se, t, te, f);
}
ConversionResult ConvertUTF16toUTF32(const UTF16** s, const UTF16* se, UTF32** t, UTF32* te, ConversionFlags f) {
    return Convert(s, se, t, te, f);
}
ConversionResult ConvertUTF16toUTF8(const UTF16** s, const UTF16* se, UTF8** t, UTF8* te, ConversionFlags f) {
    return Convert(s, se, t, te, f);
}
ConversionResult ConvertUTF8toUTF16(const UTF8** s, const UTF8* se, UTF16** t, UTF16* te, ConversionFlags f) {
    return Convert(s, se, t, te, f);
}
ConversionResult ConvertUTF32toUTF8(const UTF32** s, const UTF32* se, UTF8** t, UTF8* te, ConversionFlags f) {
    return Convert(s, se, t, te, f);
}
ConversionResult ConvertUTF8toUTF32(const UTF8** s, const UTF8* se, UTF32** t, UTF32* te, ConversionFlags f) {
    return Convert(s, se, t, te, f);
}

// ---- UTF-8 string functions ----------------------------------------------------

namespace {

// Copies at most n bytes of from into the room left at *to, keeping one byte
// for the terminating NUL.
void Append(char*& to, size_t& room, const char* from, size_t n) {
    // room counts the NUL and must be at least 1 on entry, or room - 1 would wrap; it then never
    // falls below 1. Room 4 with n = 5 copies 3 and leaves 1.
    const size_t take = n < room - 1 ? n : room - 1;
    memcpy(to, from, take);
    to += take;
    room -= take;
}

}  // namespace

void Utf16_to_Utf8(char* destination, size_t destinationSize, const UTF16* text) {
    if (destinationSize == 0)
        return;
    size_t units = 0;
    while (text[units])
        ++units;
    const UTF16* s = text;
    UTF8* t = reinterpret_cast<UTF8*>(destination);
    // The NUL is converted along with the text and so ends the result. In lenient mode, with that
    // NUL last, only lack of room can fail; the destination then holds the error text, cut to fit,
    // not part of the conversion.
    const ConversionResult r = ConvertUTF16toUTF8(
        &s, text + units + 1, &t, reinterpret_cast<UTF8*>(destination) + destinationSize, lenientConversion);
    if (r != conversionOK) {
        static const char kError[] = "utf conversion error";
        const size_t n = sizeof(kError) < destinationSize ? sizeof(kError) : destinationSize;
        memcpy(destination, kError, n);
        destination[n - 1] = 0;
    }
}

void Utf8Strcpy(char* destination, size_t destinationSize, const char* source) {
    if (destinationSize == 0)
        return;
    char* to = destination;
    size_t room = destinationSize;
    // n < room keeps a byte for the NUL and stops before a code point that does not fit whole.
    for (size_t n; (n = CodePointBytes(source)) != 0 && n < room; source += n)
        Append(to, room, source, n);
    *to = 0;
}

const char* Utf8Find(const char* text, const char* pattern) {
    // A pattern with no code point at its start, such as an empty one, matches at the start of the
    // text.
    if (CodePointBytes(pattern) == 0)
        return text;
    const char* p = pattern;
    const char* match = nullptr;
    for (size_t n; (n = CodePointBytes(text)) != 0; text += n) {
        const size_t m = CodePointBytes(p);
        if (m == n && memcmp(text, p, n) == 0) {
            if (!match)
                match = text;
            p += m;
            if (CodePointBytes(p) == 0)
                return match;
        } else {
            // Kept: the pattern starts again at the next code point of the
            // text without testing this one against its first, so "aab" is
            // not found in "aaab"; Utf8Replace follows the same search.
            p = pattern;
            match = nullptr;
        }
    }
    return nullptr;
}

void Utf8Replace(char* destination, size_t destinationSize, const char* text, const char* pattern,
                 const char* replacement) {
    if (destinationSize == 0)
        return;
    char* to = destination;
    size_t room = destinationSize;
    const char* found = Utf8Find(text, pattern);
    if (found) {
        // Only the first match is replaced; with an empty pattern the replacement goes in front of
        // the text. Append uses memcpy, so the destination must not overlap the inputs.
        Append(to, room, text, size_t(found - text));
        Append(to, room, replacement, strlen(replacement));
        // Past the part of the pattern that was matched: its code points up
        // to its NUL or its first byte that is not UTF-8.
        size_t matched = 0;
        for (size_t n; (n = CodePointBytes(pattern + matched)) != 0;)
            matched += n;
        const char* after = found + matched;
        Append(to, room, after, strlen(after));
    } else {
        Append(to, room, text, strlen(text));
    }
    *to = 0;
}
