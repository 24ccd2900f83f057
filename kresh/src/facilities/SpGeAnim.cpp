/*
 * Turns the frames of an animation file into textured quads for the 3D hardware and queues them
 * for drawing. A load searches a hash bucket first; on a miss the constructor checks the file,
 * rearranges the characters into texture rows, uploads them cell by cell and writes a display list
 * that draws reach through a handle. A frame keeps reading its animation's file, so it holds a
 * reference on the animation until it is destroyed. A draw pushes a matrix that the display list
 * itself pops, then puts the frame on the shared list of held frames, which the frame hooks work
 * through.
 */
#include "SpGeAnim.h"

#include <cstring>
#include <vector>

#include "AmbrelOSc.h"
#include "ColorBarProfiler.h"
#include "FrameHolds.h"
#include "GfxRegs.h"
#include "LittleEndian.h"
#include "Lookup2.h"
#include "Memory.h"
#include "Panic.h"
#include "SpGeTexture.h"
#include "VRamBank.h"

namespace Sp {

namespace {

const char kGeAnimPath[] = "kresh/src/SpGeAnim";
// File layout relied on below: a 528-byte header with the frame count and the base of the
// character data, then 12-byte frame records. A frame's own data has its cell count in byte 32
// and, from byte 34, all x positions, then all y positions, then all cell words, two bytes each.
const u32 kFrameCountAt = 518;
const u32 kCharDataAt = 520;
const u32 kRecordsAt = 528;
const u32 kRecordSize = 12;
const u32 kCellCountAt = 32;
const u32 kCellsAt = 34;
const u32 kDrawColour = 0x0000FF;

u32 CellOffset(u16 word) { return word & 0x3FFu; }
// Bits 10-11 of a cell word are the shape and bits 12-13 the size. Word 0x2400 has shape 1 and
// size 2, so index 6, a cell of 32 x 16 pixels.
u32 CellIndex(u16 word) { return (word >> 10 & 3u) * 4 + (word >> 12 & 3u); }

// 0xRRGGBB as BGR555.
u32 Bgr555(u32 c) { return (c >> 19) | ((c >> 6) & 0x3E0) | ((c << 7) & 0x7C00); }

// The mask keeps the sign bits of a negative x out of the y half: Vertex(-16, 32) is 0x0020FFF0.
u32 Vertex(s32 x, s32 y) { return (u32(x) & 0xFFFF) | u32(y) << 16; }

// A character's eight rows lie together in the file, while a texture wants whole pixel rows of the
// cell. For a 16 x 16 cell in 16 colours (two characters wide, 4 bytes a row) character 1 is read
// from byte 32 and its rows land at bytes 4, 12, 20 and so on. A cell keeps its offset and its
// size, so the upload can use the same offsets on the converted buffer.
void ConvertCells(const u8* chars, const u16* cells, u32 count, u8* dest, u32 charBytes) {
    const u32 rowBytes = charBytes / 8;
    for (u32 i = 0; i < count; ++i) {
        const u32 index = CellIndex(cells[i]);
        // Shape 3 gives an index of 12 to 15, past the end of the tables.
        if (index >= 12)
            continue;
        const u32 w = 1u << g_objCharWidthExps[index];
        const u32 at = CellOffset(cells[i]) * 32;
        for (u32 j = 0; j < g_objNumChars[index]; ++j) {
            const u32 r = j / w, c = j % w;
            for (u32 k = 0; k < 8; ++k)
                std::memcpy(dest + at + (8 * r + k) * w * rowBytes + c * rowBytes,
                            chars + at + j * charBytes + k * rowBytes, rowBytes);
        }
    }
}

}  // namespace

// A count is 2 to the sum of its two exponents: index 7 has 3 and 2, so 8 x 4 = 32 characters. The
// three tables and g_objSizes share one index order and must change together.
const u8 g_objNumChars[12] = {1, 4, 16, 64, 2, 4, 8, 32, 2, 4, 8, 32};
const u8 g_objCharWidthExps[12] = {0, 1, 2, 3, 1, 2, 2, 3, 0, 0, 1, 2};
const u8 g_objCharHeightExps[12] = {0, 1, 2, 3, 0, 0, 1, 2, 1, 2, 2, 3};
// clang-format off
const Vec2D g_objSizes[12] = {
    {0x8000, 0x8000},  {0x10000, 0x10000}, {0x20000, 0x20000}, {0x40000, 0x40000},
    {0x10000, 0x8000}, {0x20000, 0x8000},  {0x20000, 0x10000}, {0x40000, 0x20000},
    {0x8000, 0x10000}, {0x8000, 0x20000},  {0x10000, 0x20000}, {0x20000, 0x40000},
};
// clang-format on

void ConvertFrameImageToTexels16(const void* chars, const u16* cells, u32 count, void* dest) {
    ConvertCells(static_cast<const u8*>(chars), cells, count, static_cast<u8*>(dest), 32);
}

void ConvertFrameImageToTexels256(const void* chars, const u16* cells, u32 count, void* dest) {
    ConvertCells(static_cast<const u8*>(chars), cells, count, static_cast<u8*>(dest), 64);
}

// The buckets link the objects through their own next and prev and hold no reference: an object
// stays listed until its destructor removes it.
GeAnim::Bucket GeAnim::s_hashTable[GeAnim::kBuckets];
GeFrame::Bucket GeFrame::s_hashTable[GeFrame::kBuckets];
DrawnGeFrames g_drawnGeFrames;

// ---- Sp::GeAnim ---------------------------------------------------------------------------

GeAnim* GeAnim::Load(const FileRef<ANIM>& file) {
    // The bucket comes from the low 32 bits of the file's address; a hit
    // compares the whole address.
    const u32 h = Lookup2::HashWord(u32(reinterpret_cast<uintptr_t>(file.Get())), 0);
    for (GeAnim* a = s_hashTable[h & (kBuckets - 1)].head; a; a = a->next) {
        if (a->file.Get() == file.Get()) {
            ++a->refCount;
            return a;
        }
    }
    // The constructor starts the count at 1 for this caller and enters the object in its bucket
    // itself.
    GeAnim* a = new GeAnim(file, h);
    Memory::SetPtrDescription(a, file.Name());
    return a;
}

GeAnim::GeAnim(const FileRef<ANIM>& file_, u32 hash_)
    : file(file_), hash(hash_), next(nullptr), prev(nullptr), refCount(1), paletteAddr(0) {
    const u32 size = file.Size();
    if (!file.Get())
        Panic("3D animation without a file");
    // This test has to come before the next one, because FrameCount() reads bytes 518 and 519 of
    // the file.
    if (size < kRecordsAt)
        Panicf("Corrupt animation file \"%s\": %u bytes, shorter than its header", file.Name(), size);
    // Ten frames need 528 + 10 x 12 = 648 bytes. Once this holds, a frame index below FrameCount()
    // has its whole record inside the file, which the GeFrame constructor relies on.
    if (u64(kRecordsAt) + u64(kRecordSize) * FrameCount() > size)
        Panicf("Corrupt animation file \"%s\": %u frame records run past its end", file.Name(), FrameCount());
    s_hashTable[hash & (kBuckets - 1)].Append(this);

    // Sixteen grey shades: colour i has red, green and blue 2i.
    paletteAddr = TexVram::AllocPalette(kPaletteBytes);
    u16* grey = static_cast<u16*>(GetTexConversionBuffer(kPaletteBytes));
    // The last entry, i = 15, is 0x7BDE, which is 30 in each channel, so the ramp stops one step
    // short of full white.
    for (u32 i = 0; i < 16; ++i)
        grey[i] = u16(i << 11 | i << 6 | i << 1);
    TransferTexPalConversion(paletteAddr, grey, kPaletteBytes);
}

GeAnim::~GeAnim() {
    s_hashTable[hash & (kBuckets - 1)].Remove(this);
    TexVram::FreePalette(paletteAddr, kPaletteBytes);
}

// The caller must not touch the pointer after giving its reference back, since the last release
// deletes the object.
void GeAnim::Release() {
    if (--refCount == 0)
        delete this;
}

u32 GeAnim::FrameCount() const { return ReadLE16(file.Bytes() + kFrameCountAt); }

// ---- Sp::GeFrame: cache and construction -------------------------------------------------

GeFrame* GeFrame::Load(GeAnim* anim, u32 frameIndex) {
    // The key is the low 32 bits of the animation's address plus the frame
    // index; a hit compares both in full.
    const u32 h = Lookup2::HashWord(u32(reinterpret_cast<uintptr_t>(anim)) + frameIndex, 0);
    // Different pairs can share a key: frame 16 of an animation at address A and frame 0 of one at
    // A + 16 hash alike, so the hash alone cannot decide a hit.
    for (GeFrame* f = s_hashTable[h & (kBuckets - 1)].head; f; f = f->next) {
        if (f->anim == anim && f->frameIndex == frameIndex) {
            ++f->refCount;
            return f;
        }
    }
    GeFrame* f = new GeFrame(anim, frameIndex, h);
    Memory::SetPtrDescription(f, anim->file.Name());
    return f;
}

GeFrame::GeFrame(GeAnim* anim_, u32 frameIndex_, u32 hash_)
    : anim(anim_),
      frameIndex(frameIndex_),
      hash(hash_),
      next(nullptr),
      prev(nullptr),
      refCount(1),
      frameData(nullptr),
      is256(0),
      drawnNext(nullptr),
      drawnPrev(nullptr),
      holdCount(0),
      texelAddrs(nullptr),
      m_dlSize(0),
      m_pDL(nullptr),
      m_dlHandle(0) {
    // The index has to be checked before the record is read, since the animation has only vouched
    // for records below its count.
    PanicUnless(frameIndex < anim->FrameCount(), kGeAnimPath, 328, "frameIndex < anim.frameCount");

    const u8* file = anim->file.Bytes();
    const u32 size = anim->file.Size();
    const u8* record = file + kRecordsAt + kRecordSize * frameIndex;
    // The record gives the offset of the frame data from the start of the file, the offset of its
    // characters from the character base in the header, and their length in bytes.
    const u32 dataAt = ReadLE32(record), charsAt = ReadLE32(record + 4), byteCount = ReadLE32(record + 8);
    const u32 charData = ReadLE32(file + kCharDataAt);
    // The sum is taken in 64 bits, so an offset near 4 GB fails the test instead of wrapping round
    // to a small number.
    if (u64(dataAt) + kCellsAt > size)
        Panicf("Corrupt animation file \"%s\": frame %u: frame data past the end of the file", anim->file.Name(),
               frameIndex);
    frameData = file + dataAt;
    const u32 cells = frameData[kCellCountAt];
    // A cell takes 6 bytes: x, y and cell word. Five cells need 34 + 30 = 64 bytes from dataAt on.
    if (u64(dataAt) + kCellsAt + 6u * cells > size)
        Panicf("Corrupt animation file \"%s\": frame %u: cells past the end of the file", anim->file.Name(),
               frameIndex);
    if (u64(charData) + charsAt + byteCount > size)
        Panicf("Corrupt animation file \"%s\": frame %u: characters past the end of the file", anim->file.Name(),
               frameIndex);
    // Bit 15 of the first cell decides the colour depth for the whole frame, and an empty frame
    // counts as 16-colour. It must be set before the loop below, because CellBytes() depends on
    // it.
    is256 = cells != 0 && (CellWord(0) >> 15) != 0;
    // Every cell's texels must come from the frame's own characters, and
    // all of them must fit in texture memory.
    std::vector<u16> words(cells);
    u64 texels = 0;
    for (u32 i = 0; i < cells; ++i) {
        words[i] = CellWord(i);
        // A 16-colour cell of 16 x 16 at offset 2 needs 2 x 32 + 4 x 32 = 192 bytes. Refusing
        // shape 3 here is what lets BuildDisplayList index the tables without a test of its own.
        if ((words[i] >> 10 & 3u) == 3 || u64(CellOffset(words[i])) * 32 + CellBytes(i) > byteCount)
            Panicf("Corrupt animation file \"%s\": frame %u: cell %u runs past the frame's characters",
                   anim->file.Name(), frameIndex, i);
        texels += CellBytes(i);
    }
    // Cells may share characters but get separate textures, so the total can exceed byteCount and
    // needs its own limit.
    if (texels > TexVram::kTexBytes)
        Panicf("Corrupt animation file \"%s\": frame %u: %llu bytes of texels, more than texture memory holds",
               anim->file.Name(), frameIndex, static_cast<unsigned long long>(texels));

    // The converted characters: one buffer, sent cell by cell. A heap buffer
    // (a large frame built while engine 0 is blanked) is this frame's to free
    // once the last cell has gone.
    const bool ownBuffer = TexConversionBufferIsOwned(byteCount);
    u8* buffer = static_cast<u8*>(GetTexConversionBuffer(byteCount));
    if (is256)
        ConvertFrameImageToTexels256(file + charData + charsAt, words.data(), cells, buffer);
    else
        ConvertFrameImageToTexels16(file + charData + charsAt, words.data(), cells, buffer);
    // The converted texels may still sit in the data cache; they must be in main memory before a
    // transfer that bypasses the cache reads them.
    DC_FlushRange(buffer, byteCount);

    texelAddrs = new u32[cells ? cells : 1];
    for (u32 i = 0; i < cells; ++i) {
        const u32 bytes = CellBytes(i);
        // One allocation per cell. The destructor works out the same sizes again with CellBytes(),
        // so is256 and the cell words must not change in between.
        texelAddrs[i] = TexVram::AllocTexels(bytes);
        TransferTexConversion(texelAddrs[i], buffer + CellOffset(words[i]) * 32, bytes);
    }
    if (ownBuffer)
        Memory::Free(buffer);

    // Needs texelAddrs filled, since the texture addresses are written into the list as constants.
    BuildDisplayList();
    // Cached, and holding its animation, only once built: a frame the fatal
    // error stops half-way is never found by a later load.
    ++anim->refCount;
    s_hashTable[hash & (kBuckets - 1)].Append(this);
}

// The animation goes last: CellCount() and CellBytes() read the file through frameData, and this
// may be the last reference that keeps it. The display list leaves the handle table before its
// memory is freed.
GeFrame::~GeFrame() {
    s_hashTable[hash & (kBuckets - 1)].Remove(this);
    for (u32 i = 0; i < CellCount(); ++i)
        TexVram::FreeTexels(texelAddrs[i], CellBytes(i));
    delete[] texelAddrs;
    UnregisterDisplayList(m_dlHandle);
    delete[] m_pDL;
    anim->Release();
}

void GeFrame::Release() {
    if (--refCount == 0)
        delete this;
}

u32 GeFrame::CellCount() const { return frameData[kCellCountAt]; }

// With three cells the x positions start at byte 34, the y positions at 40 and the words at 46, so
// the word of cell 2 is at byte 50.
u16 GeFrame::CellWord(u32 cell) const { return ReadLE16(frameData + kCellsAt + 4 * CellCount() + 2 * cell); }

u32 GeFrame::CellBytes(u32 cell) const {
    const u32 index = CellIndex(CellWord(cell));
    return index < 12 ? g_objNumChars[index] * (is256 ? 64u : 32u) : 0;
}

void GeFrame::BuildDisplayList() {
    const u32 cells = CellCount();
    // Six words open the list, fifteen describe a cell and two close it: three cells make 53
    // words. A change to the words written below must change this sum as well, or the check at the
    // end stops the game.
    m_dlSize = 15 * cells + 8;
    m_pDL = new u32[m_dlSize];
    u32* dl = m_pDL;
    // Position matrix, push, scale by 128 (one pixel a unit), quadrilaterals.
    *dl++ = 0x401B1110;
    *dl++ = 1;
    *dl++ = 0x80000;
    *dl++ = 0x80000;
    *dl++ = 0;
    *dl++ = 1;
    for (u32 i = 0; i < cells; ++i) {
        const u16 word = CellWord(i);
        const u32 index = CellIndex(word);
        const u32 wExp = g_objCharWidthExps[index], hExp = g_objCharHeightExps[index];
        const s32 width = 8 << wExp, height = 8 << hExp;  // pixels and texels
        // The positions are signed; without the cast a cell left of or above the frame's origin
        // would land far away on the other side.
        const s32 cx = s16(ReadLE16(frameData + kCellsAt + 2 * i));
        const s32 cy = s16(ReadLE16(frameData + kCellsAt + 2 * cells + 2 * i));
        // Vertex words have 12 fraction bits, so after the scale by 128 a step of 32 is one pixel
        // (32 x 128 / 4096). The file counts y downwards and the geometry engine upwards, hence
        // the sign: a cell at (-8, 4) starts at x = -256, y = -128. Texture coordinates are in
        // sixteenths of a texel, hence width * 16.
        const s32 x = 32 * cx, y = -32 * cy;
        *dl++ = 0x41;
        *dl++ = 0x2A;
        *dl++ = (texelAddrs[i] >> 3) | wExp << 20 | hExp << 23 | 0x20000000 | (is256 ? 0x10000000 : 0x0C000000);
        *dl++ = 0x40;
        *dl++ = 1;
        // Each quad reaches half a pixel further left and down than its cell.
        *dl++ = 0x25222522;
        *dl++ = 0;
        *dl++ = Vertex(x - 16, y);
        *dl++ = u32(width * 16);
        *dl++ = Vertex(x + 32 * width, y);
        *dl++ = 0x25222522;
        *dl++ = u32(width * 16) | u32(height * 16) << 16;
        *dl++ = Vertex(x + 32 * width, y - 32 * height - 16);
        *dl++ = u32(height * 16) << 16;
        *dl++ = Vertex(x - 16, y - 32 * height - 16);
    }
    *dl++ = 0x1241;  // end vertices, pop two matrices
    *dl++ = 2;
    PanicUnless(u32(dl - m_pDL) == m_dlSize, kGeAnimPath, 419, "(dlptr - m_pDL) == m_dlSize");
    m_dlHandle = RegisterDisplayList(m_pDL);
}

// ---- Drawing and holds ----------------------------------------------------------------------

void GeFrame::AppendDraw(u32 command, const u32* matrix, u32 paletteAddr, u32 colour, u32 alpha, u32 polygonId) {
    u32 block[18];
    block[0] = command;
    block[1] = 1;  // position matrix
    for (u32 i = 0; i < 12; ++i)
        block[2 + i] = matrix[i];
    block[14] = 0x002B2029;  // polygon attributes, colour, texture palette base
    // 0xC0 shows both faces of a polygon; a single flip reverses the winding of the quads, which
    // would otherwise be culled. Alpha and polygonId are not masked, so values beyond their ranges
    // run into other bits.
    block[15] = alpha << 16 | 0xC0 | polygonId << 24;
    block[16] = Bgr555(colour);
    // The hardware takes the palette base in 16-byte steps for these formats: address 0x200
    // becomes 0x20, and the low four bits of the address are lost.
    block[17] = paletteAddr >> 4;
    AppendInline(block, 18);
    AppendCall(m_dlHandle, m_dlSize);
    Hold();
}

void GeFrame::Draw(const MtxFx22& matrix, const Vec2D& pos, u32 paletteAddr, u32 flags, fx32 depth, u32 colour,
                   u32 alpha, u32 polygonId) {
    // The hardware draws alpha 0 as a wire frame, so a fully transparent frame must not reach it.
    // Leaving before the profiler push also keeps push and pop paired.
    if (alpha == 0)
        return;
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Push(kDrawColour, kGeAnimPath, 0, "Sp::GeFrame::Draw");
    const MtxFx22 m = Math::NegateRows(matrix, (flags & kFlipH) != 0, (flags & kFlipV) != 0);
    // The shift by 5 makes one unit of the engine 32 pixels: a pixel, 4096 in fx32, becomes 128,
    // or 1/32. Matrix and position need the same shift to stay in step, while depth goes in as it
    // is.
    const u32 load[12] = {u32(m._00 >> 5), u32(m._01 >> 5), 0,         u32(m._10 >> 5), u32(m._11 >> 5), 0, 0, 0, 4096,
                          u32(pos.x >> 5), u32(pos.y >> 5), u32(depth)};
    AppendDraw(0x00171110, load, paletteAddr, colour, alpha, polygonId);
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Pop(kGeAnimPath, 0, "Sp::GeFrame::Draw");
}

void GeFrame::Draw(const MtxFx33& matrix, const Vec3D& pos, u32 paletteAddr, u32 flags, u32 colour, u32 alpha,
                   u32 polygonId) {
    if (alpha == 0)
        return;
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Push(kDrawColour, kGeAnimPath, 0, "Sp::GeFrame::Draw");
    MtxFx33 m = matrix;
    if (flags & kFlipH) {
        m._00 = -m._00;
        m._01 = -m._01;
        m._02 = -m._02;
    }
    if (flags & kFlipV) {
        m._10 = -m._10;
        m._11 = -m._11;
        m._12 = -m._12;
    }
    // Only the matrix is scaled down by 32 here; pos is already in world units and is passed
    // unshifted.
    const u32 mult[12] = {u32(m._00 >> 5), u32(m._01 >> 5), u32(m._02 >> 5), u32(m._10 >> 5),
                          u32(m._11 >> 5), u32(m._12 >> 5), u32(m._20 >> 5), u32(m._21 >> 5),
                          u32(m._22 >> 5), u32(pos.x),      u32(pos.y),      u32(pos.z)};
    AppendDraw(0x00191110, mult, paletteAddr, colour, alpha, polygonId);
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Pop(kGeAnimPath, 0, "Sp::GeFrame::Draw");
}

namespace {
Vec2D Centred(const Vec2D& pos) { return Vec2D{pos.x - 160 * FX32_ONE, 120 * FX32_ONE - pos.y}; }
}  // namespace

void GeFrame::Draw2(const Vec2D& pos, u32 paletteAddr, u32 flags, fx32 depth, u32 colour, u32 alpha, u32 polygonId) {
    MtxFx22 identity;
    MTX_Identity22(&identity);
    Draw(identity, Centred(pos), paletteAddr, flags, depth, colour, alpha, polygonId);
}

void GeFrame::Draw2(const MtxFx22& m, const Vec2D& pos, u32 paletteAddr, u32 flags, fx32 depth, u32 colour, u32 alpha,
                    u32 polygonId) {
    MtxFx22 t;
    // For a rotation the transpose is the opposite turn, which makes up for y pointing down in the
    // caller's space and up in the engine's.
    MTX_Transpose22(&m, &t);
    Draw(t, Centred(pos), paletteAddr, flags, depth, colour, alpha, polygonId);
}

// After a draw the frame is held for two more frame ends (FrameHolds.h).
void GeFrame::Hold() { FrameHolds::Hold(g_drawnGeFrames, this, &GeFrame::holdCount); }

void GeFrame::BeginEngineFrame() {
    // The list is restarted before any hold is dropped, because its calls refer to display lists
    // of frames that the drop may free.
    RestartCommandList();
    // Nothing drawn by a blanked engine is on show: the holds go at once.
    if (GfxRegs::IsBlanked(0))
        FrameHolds::DropAll(g_drawnGeFrames, &GeFrame::holdCount);
}

void GeFrame::EndEngineFrame() { FrameHolds::EndFrame(g_drawnGeFrames, &GeFrame::holdCount); }

}  // namespace Sp
