/*
 * Packs bit streams into run and literal records and unpacks them. One routine, Encode, makes the
 * decisions for both writing and measuring, so a computed size matches what is written when there
 * is room. Encoder and decoder must be given the same widths, since the stream does not hold them.
 */
#include "BitRle.h"

namespace {

u32 GetBit(const u8* p, u32 at) { return (p[at >> 3] >> (at & 7)) & 1u; }

// Clears as well as sets, so the destination needs no clearing first, and neighbouring bits stay.
void PutBit(u8* p, u32 at, u32 bit) {
    if (bit)
        p[at >> 3] = u8(p[at >> 3] | (1u << (at & 7)));
    else
        p[at >> 3] = u8(p[at >> 3] & ~(1u << (at & 7)));
}

void PutField(u8* p, u32 at, u32 value, u32 bits) {
    for (u32 i = 0; i < bits; ++i)
        PutBit(p, at + i, (value >> i) & 1u);
}

// A run width of 0 would give runs of no length that never advance the source; a literal width of
// 0 works and means one bit a record.
bool WidthsOk(u32 runBits, u32 litBits) {
    return runBits >= 1 && runBits <= kBitRleMaxFieldBits && litBits <= kBitRleMaxFieldBits;
}

// The encoder's decisions; with dst null it only counts. cap is u64 so that
// counting can have no limit.
u32 Encode(const u8* src, u32 s, u32 end, u8* dst, u32 dstBitStart, u64 cap, u32 runBits, u32 litBits) {
    if (!WidthsOk(runBits, litBits))
        return 0;
    // The field stores length - runBits, so with runBits 3 a run holds 3 to 10 bits.
    const u32 maxRun = runBits + (1u << runBits) - 1;
    const u32 maxLit = 1u << litBits;
    u32 d = dstBitStart;
    u32 k = 0;        // bits in the open literal
    u32 countAt = 0;  // where the open literal's count goes
    // The count is known only when the literal ends, so it is written back into the place left for
    // it.
    auto closeLiteral = [&] {
        if (k && dst)
            PutField(dst, countAt, k - 1, litBits);
        k = 0;
    };
    while (s < end && cap > 0) {
        const u32 remaining = end - s;
        // With runBits 3 and litBits 2, the bits 1,0,0,0,0 become a literal of one bit (4 bits)
        // and a run of four (5 bits), 9 in all.
        bool run = remaining >= runBits && cap >= runBits + 2;
        for (u32 i = 1; run && i < runBits; ++i)
            run = GetBit(src, s + i) == GetBit(src, s);
        if (run) {
            closeLiteral();
            const u32 v = GetBit(src, s);
            u32 length = runBits;
            while (length < maxRun && s + length < end && GetBit(src, s + length) == v)
                ++length;
            if (dst) {
                PutBit(dst, d, 0);
                PutField(dst, d + 1, length - runBits, runBits);
                PutBit(dst, d + 1 + runBits, v);
            }
            d += runBits + 2;
            cap -= runBits + 2;
            s += length;
            continue;
        }
        if (k == maxLit)
            closeLiteral();
        if (k == 0) {
            // A literal is opened only if its flag, count and at least one bit fit.
            if (cap < litBits + 2)
                break;
            if (dst)
                PutBit(dst, d, 1);
            countAt = d + 1;
            d += 1 + litBits;
            cap -= litBits + 1;
        }
        if (dst)
            PutBit(dst, d, GetBit(src, s));
        ++d;
        ++s;
        --cap;
        ++k;
    }
    closeLiteral();
    return d - dstBitStart;
}

}  // namespace

u32 BitRleEncode(const u8* src, u32 srcBitStart, u32 srcBitEnd, u8* dst, u32 dstBitStart, u32 dstBitCapacity,
                 u32 runBits, u32 litBits) {
    return Encode(src, srcBitStart, srcBitEnd, dst, dstBitStart, dstBitCapacity, runBits, litBits);
}

u32 CalcBitRleEncodeSize(const u8* src, u32 srcBitStart, u32 srcBitEnd, u32 runBits, u32 litBits) {
    return Encode(src, srcBitStart, srcBitEnd, nullptr, 0, ~u64(0), runBits, litBits);
}

u32 BitRleDecode(const u8* src, u32 srcBitStart, u32 srcBitEnd, u8* dst, u32 dstBitStart, u32 dstBitCount, u32 runBits,
                 u32 litBits) {
    if (!WidthsOk(runBits, litBits))
        return 0;
    u32 s = srcBitStart, written = 0;
    auto readField = [&](u32 bits) {
        u32 v = 0;
        for (u32 i = 0; i < bits; ++i)
            v |= GetBit(src, s + i) << i;
        s += bits;
        return v;
    };
    while (s < srcBitEnd && written < dstBitCount) {
        const u32 flag = readField(1);
        if (flag == 0) {
            if (srcBitEnd - s < runBits + 1)
                break;
            const u32 n = readField(runBits) + runBits;
            const u32 v = readField(1);
            for (u32 i = 0; i < n && written < dstBitCount; ++i)
                PutBit(dst, dstBitStart + written++, v);
        } else {
            if (srcBitEnd - s < litBits)
                break;
            const u32 n = readField(litBits) + 1;
            // Unlike a run, a literal cut off after its count still yields the bits that are
            // there.
            for (u32 i = 0; i < n && written < dstBitCount && s < srcBitEnd; ++i)
                PutBit(dst, dstBitStart + written++, readField(1));
        }
    }
    return written;
}
