/*
 * Turns 8 x 8 characters into texels, sends them to video memory and gathers geometry commands in
 * one fixed array. A converter fills a buffer from GetTexConversionBuffer, and
 * TransferTexConversion sends it straight to texture memory or hands it to the vertical-blank
 * queue. Both choose by the blank state of engine 0, which therefore has to be the same at the two
 * calls. In the command array, separate display lists appear only as handles into a table of
 * registered lists.
 */
#include "SpGeTexture.h"

#include <vector>

#include "AmbrelGX.h"
#include "AmbrelOSc.h"
#include "GfxRegs.h"
#include "Memory.h"
#include "Panic.h"
#include "TempBuffer.h"
#include "VBlankDma.h"

namespace Sp {

// ---- Character conversion ------------------------------------------------------------

namespace {

// A 4-bit row reversed: bytes in reverse order, nibbles exchanged.
u8 SwapNibbles(u8 b) { return u8(b << 4 | b >> 4); }

// The output stride is 8 bytes because a texture row is 16 texels of 4 bits; bytes 4 to 7 are left
// for the neighbouring character. A horizontal flip reverses the bytes and also the two pixels
// inside each.
template <bool FlipH, bool FlipV>
void Convert16To16(const u8* src, u8* dst) {
    for (u32 k = 0; k < 8; ++k) {
        const u8* row = src + 4 * (FlipV ? 7 - k : k);
        u8* out = dst + 8 * k;
        for (u32 i = 0; i < 4; ++i)
            out[i] = FlipH ? SwapNibbles(row[3 - i]) : row[i];
    }
}

template <bool FlipH, bool FlipV>
void Convert16To256(const u8* src, u8* dst, u32 palette) {
    for (u32 k = 0; k < 8; ++k) {
        const u8* row = src + 4 * (FlipV ? 7 - k : k);
        u8* out = dst + 16 * k;
        for (u32 x = 0; x < 8; ++x) {
            const u32 sx = FlipH ? 7 - x : x;
            // The low nibble is the left pixel of a pair. Flipped, x = 0 reads sx = 7, the high
            // nibble of row[3]. Pixel 5 of palette 3 becomes 53, while pixel 0 stays 0 whatever
            // the palette.
            const u32 pixel = (row[sx / 2] >> (4 * (sx & 1))) & 15;
            out[x] = pixel ? u8(palette * 16 + pixel) : 0;
        }
    }
}

template <bool FlipH, bool FlipV>
void Convert256To256(const u8* src, u8* dst) {
    for (u32 k = 0; k < 8; ++k) {
        const u8* row = src + 8 * (FlipV ? 7 - k : k);
        u8* out = dst + 16 * k;
        for (u32 x = 0; x < 8; ++x)
            out[x] = row[FlipH ? 7 - x : x];
    }
}

}  // namespace

void Convert16TileTo16Texels_noflip(const u8* s, u8* d) { Convert16To16<false, false>(s, d); }
void Convert16TileTo16Texels_hflip(const u8* s, u8* d) { Convert16To16<true, false>(s, d); }
void Convert16TileTo16Texels_vflip(const u8* s, u8* d) { Convert16To16<false, true>(s, d); }
void Convert16TileTo16Texels_hvflip(const u8* s, u8* d) { Convert16To16<true, true>(s, d); }
void Convert16TileTo256Texels_noflip(const u8* s, u8* d, u32 p) { Convert16To256<false, false>(s, d, p); }
void Convert16TileTo256Texels_hflip(const u8* s, u8* d, u32 p) { Convert16To256<true, false>(s, d, p); }
void Convert16TileTo256Texels_vflip(const u8* s, u8* d, u32 p) { Convert16To256<false, true>(s, d, p); }
void Convert16TileTo256Texels_hvflip(const u8* s, u8* d, u32 p) { Convert16To256<true, true>(s, d, p); }
void Convert256TileTo256Texels_noflip(const u8* s, u8* d) { Convert256To256<false, false>(s, d); }
void Convert256TileTo256Texels_hflip(const u8* s, u8* d) { Convert256To256<true, false>(s, d); }
void Convert256TileTo256Texels_vflip(const u8* s, u8* d) { Convert256To256<false, true>(s, d); }
void Convert256TileTo256Texels_hvflip(const u8* s, u8* d) { Convert256To256<true, true>(s, d); }

const Convert16To16Fn g_convert16TileTo16Texels[4] = {Convert16TileTo16Texels_noflip, Convert16TileTo16Texels_hflip,
                                                      Convert16TileTo16Texels_vflip, Convert16TileTo16Texels_hvflip};
const Convert16To256Fn g_convert16TileTo256Texels[4] = {Convert16TileTo256Texels_noflip, Convert16TileTo256Texels_hflip,
                                                        Convert16TileTo256Texels_vflip,
                                                        Convert16TileTo256Texels_hvflip};
const Convert256To256Fn g_convert256TileTo256Texels[4] = {
    Convert256TileTo256Texels_noflip, Convert256TileTo256Texels_hflip, Convert256TileTo256Texels_vflip,
    Convert256TileTo256Texels_hvflip};

// ---- Conversion buffers and transfers ---------------------------------------------------

namespace {

u32 g_texTransferNest = 0;
u32 g_palTransferNest = 0;

bool Blanked() { return GfxRegs::IsBlanked(0); }

void Enter(u32& nest, void (*begin)()) {
    if (++nest == 1)
        begin();
}

void Leave(u32& nest, void (*end)()) {
    if (nest > 0 && --nest == 0)
        end();
}

}  // namespace

bool TexConversionBufferIsOwned(u32 size) { return Blanked() && size > kSharedTempBufferSize; }

void* GetTexConversionBuffer(u32 size) {
    if (!Blanked())
        return VBlankDma::GetTransferBuffer(size);
    // There is a single scratch buffer, so its contents must be transferred before the next
    // request overwrites them. 8192 bytes still fit; 8193 take a heap block.
    if (size <= kSharedTempBufferSize)
        return g_sharedTempBuffer;
    return Memory::Alloc(size);
}

void TransferTexConversion(u32 texAddr, const void* buffer, u32 size) {
    if (!Blanked()) {
        VBlankDma::TexTransfer(texAddr, buffer, size);
        return;
    }
    // The texels may still sit in the data cache while the load reads main memory by DMA, so they
    // are written back first.
    DC_FlushRange(buffer, size);
    Enter(g_texTransferNest, GX_BeginLoadTex);
    GX_LoadTex(buffer, texAddr, size);
    Leave(g_texTransferNest, GX_EndLoadTex);
    // Size alone tells a heap block from the scratch buffer, so a larger buffer must be the start
    // of a Memory::Alloc block.
    if (size > kSharedTempBufferSize)
        Memory::Free(const_cast<void*>(buffer));
}

void TransferTexPalConversion(u32 palAddr, const void* buffer, u32 size) {
    if (!Blanked()) {
        VBlankDma::TexPalTransfer(palAddr, buffer, size);
        return;
    }
    DC_FlushRange(buffer, size);
    Enter(g_palTransferNest, GX_BeginLoadTexPltt);
    GX_LoadTexPltt(buffer, palAddr, size);
    Leave(g_palTransferNest, GX_EndLoadTexPltt);
}

// The bracket holds the depth at 1, so transfers inside move between 1 and 2 and call no begin or
// end. The blank state must not change before the matching End call.
void BeginTexConversions() {
    if (Blanked())
        Enter(g_texTransferNest, GX_BeginLoadTex);
}
void EndTexConversions() {
    if (Blanked())
        Leave(g_texTransferNest, GX_EndLoadTex);
}
void BeginPaletteConversions() {
    if (Blanked())
        Enter(g_palTransferNest, GX_BeginLoadTexPltt);
}
void EndPaletteConversions() {
    if (Blanked())
        Leave(g_palTransferNest, GX_EndLoadTexPltt);
}

// ---- Display lists and the command list --------------------------------------------------

namespace {

// Handle h names entry h - 1; freed entries are reused.
std::vector<const u32*> s_displayLists;
std::vector<u32> s_freeHandles;

u32 s_commandList[kCommandListWords];

}  // namespace

u32 RegisterDisplayList(const u32* list) {
    if (!s_freeHandles.empty()) {
        const u32 h = s_freeHandles.back();
        s_freeHandles.pop_back();
        s_displayLists[h - 1] = list;
        return h;
    }
    s_displayLists.push_back(list);
    return u32(s_displayLists.size());
}

void UnregisterDisplayList(u32 handle) {
    // A null entry marks a handle already given back. Refusing it keeps a handle from entering the
    // free stack twice and later naming two lists.
    if (handle == 0 || handle > s_displayLists.size() || !s_displayLists[handle - 1])
        return;
    s_displayLists[handle - 1] = nullptr;
    s_freeHandles.push_back(handle);
}

const u32* ResolveDisplayList(u32 handle) {
    if (handle == 0 || handle > s_displayLists.size())
        return nullptr;
    return s_displayLists[handle - 1];
}

u32* ReserveCommandWords(u32 words) {
    if (!g_maincl)
        g_maincl = s_commandList;
    const u32 used = u32(g_maincl - s_commandList);
    // Comparing with the words left avoids a sum that could wrap. With 65530 in use, 6 more fit
    // and 7 panic.
    if (words > kCommandListWords - used)
        Panicf("Geometry command list full: %u words in use, %u more asked for", used, words);
    u32* at = g_maincl;
    g_maincl += words;
    return at;
}

void AppendInline(const u32* words, u32 count) {
    u32* at = ReserveCommandWords(count + 1);
    at[0] = kInlineHeader | count;
    for (u32 i = 0; i < count; ++i)
        at[1 + i] = words[i];
}

void AppendCall(u32 handle, u32 words) {
    // Only the handle is stored, so the list must stay registered, its words intact, until the
    // command list is walked.
    u32* at = ReserveCommandWords(2);
    at[0] = kCallHeader | (words & 0xFFFFFF);
    at[1] = handle;
}

const u32* CommandListStart() { return s_commandList; }
u32 CommandListWords() { return g_maincl ? u32(g_maincl - s_commandList) : 0; }
void RestartCommandList() { g_maincl = s_commandList; }

}  // namespace Sp

u32* g_maincl = nullptr;

void AsyncGe_Execute() {}

void SetupScreenOrthoProjection(u32*& list) {
    static MtxFx44 pm;
    G3i_OrthoW_(3 * FX32_ONE, -3 * FX32_ONE, -4 * FX32_ONE, 4 * FX32_ONE, 0, 1000 * FX32_ONE, FX32_ONE, TRUE, &pm);
    // One packed command word, one for the viewport, one for the mode and 16 for the matrix make
    // 19, so list needs room for 20 with the header. The projection mode stays selected
    // afterwards.
    list[0] = Sp::kInlineHeader | 19;
    list[1] = 0x00161060;  // viewport, matrix mode, load 4 x 4
    list[2] = 0xBFFF0000;  // x 0 to 255, y 0 to 191
    list[3] = 0;           // projection
    for (u32 i = 0; i < 16; ++i)
        list[4 + i] = u32(pm.a[i]);
    list += 20;
}

void SetupNNSProjection(u32*&) {}

u8* LightManager::GenerateSpecularTable(u8 exponent) {
    const u32 e = exponent < 31 ? exponent : 31;
    u8* table = new u8[128];
    for (u32 i = 0; i < 127; ++i) {
        // Entry i starts as v and is scaled by v another e - 1 times. For i = 63 that is 127 with
        // exponents 0 and 1, 127 * 127 >> 8 = 63 with 2, and 31 with 3.
        const u32 v = 2 * i + 1;
        u32 r = v;
        if (e > 1)
            for (u32 n = 1; n < e; ++n)
                r = ((r * v) >> 8) & 0xFF;
        table[i] = u8(r);
    }
    // Set directly, because scaling 255 by itself would fall short of the maximum: 255 * 255 >> 8
    // = 254.
    table[127] = 255;
    return table;
}

// Reads 128 entries, four to a word with the lowest index in the low byte; the table stays the
// caller's.
void LightManager::setSpecularTable(const u8* table) {
    u32 words[32];
    for (u32 i = 0; i < 32; ++i)
        words[i] =
            u32(table[4 * i]) | u32(table[4 * i + 1]) << 8 | u32(table[4 * i + 2]) << 16 | u32(table[4 * i + 3]) << 24;
    G3_Shininess(words);
}
