/*
 * Decodes a scene file's colours and layer settings by byte offset, and keeps shared texture
 * palettes made from those colours. The free functions test the file's length, then decode a field
 * and pass colours to HwPalette or return the setting. GeScenePalettes decodes the same colours
 * into two working copies; its copy, cycle and blend calls rewrite a stretch of one copy and queue
 * that stretch for transfer. Load and Release must be paired, because the last Release frees the
 * palette memory.
 */
#include "SpScene.h"

#include "HwPalette.h"
#include "LittleEndian.h"
#include "Lookup2.h"
#include "Memory.h"
#include "Panic.h"
#include "VBlankDma.h"
#include "VRamBank.h"

#include <cstdint>

namespace {

const char kScenePath[] = "kresh/src/SpScene.cpp";

const u8* Bytes(const SCENE* scene) { return reinterpret_cast<const u8*>(scene); }

// Every reader needs the scene to reach its field: a shorter file stops the
// game naming the file, instead of reading past it.
void Require(const SCENE* scene, u32 bytes, const char* what) {
    const u32 size = FileManager::GetSize(scene);
    if (!scene || size < bytes)
        Panicf("Scene \"%s\" is %u bytes long, too short for its %s (%u bytes)", FileManager::GetFilename(scene), size,
               what, bytes);
}

void ReadColours(const SCENE* scene, u32 at, u32 count, u16* out) {
    for (u32 i = 0; i < count; ++i)
        out[i] = ReadLE16(Bytes(scene) + at + 2 * i);
}

// Hands bg back so the test can sit inside an offset expression. Without it a bg of 2 would take
// the priority from byte 1030, past the two stored ones.
u32 CheckedBg(const SCENE* scene, u32 bg) {
    if (bg > 1)
        Panicf("Scene \"%s\" holds settings of backgrounds 0 and 1 only, not of %u", FileManager::GetFilename(scene),
               bg);
    return bg;
}

}  // namespace

namespace Sp {

void LoadSceneBgPalette(u32 engine, const SCENE* scene) {
    Require(scene, kScenePaletteBytes, "palettes");
    u16 colours[256];
    ReadColours(scene, kSceneBgColoursAt, 256, colours);
    HwPalette::SetBgColors(engine, 0, colours, 256);
}

void LoadSceneObjPalette(u32 engine, const SCENE* scene) {
    Require(scene, kScenePaletteBytes, "palettes");
    u16 colours[256];
    ReadColours(scene, kSceneObjColoursAt, 256, colours);
    HwPalette::SetObjColors(engine, 0, colours, 256);
}

// A bank is 16 colours or 32 bytes, so source bank 3 starts 96 bytes into the background colours
// and target bank 5 starts at palette entry 80.
void LoadSceneBgPalette16(u32 engine, const SCENE* scene, u32 sourceBank, u32 targetBank) {
    Require(scene, kScenePaletteBytes, "palettes");
    PanicUnless(sourceBank < 16 && targetBank < 16, kScenePath, 66, "sourceBank < 16 && targetBank < 16");
    u16 colours[16];
    ReadColours(scene, kSceneBgColoursAt + 32 * sourceBank, 16, colours);
    HwPalette::SetBgColors(engine, 16 * targetBank, colours, 16);
}

void LoadSceneObjPalette16(u32 engine, const SCENE* scene, u32 sourceBank, u32 targetBank) {
    Require(scene, kScenePaletteBytes, "palettes");
    PanicUnless(sourceBank < 16 && targetBank < 16, kScenePath, 75, "sourceBank < 16 && targetBank < 16");
    u16 colours[16];
    ReadColours(scene, kSceneObjColoursAt + 32 * sourceBank, 16, colours);
    HwPalette::SetObjColors(engine, 16 * targetBank, colours, 16);
}

u8 GetSceneLayerPriority(const SCENE* scene, u32 bg) {
    Require(scene, kScenePriorityBytes, "layer priorities");
    return Bytes(scene)[kScenePriorityAt + CheckedBg(scene, bg)];
}

// Goes from 16 to 12 fraction bits: 1.5 is stored as 0x18000 and returned as 0x1800. The cast to
// signed comes before the shift so that a negative factor keeps its sign.
fx32 GetSceneScrollFactorX(const SCENE* scene, u32 bg) {
    Require(scene, kSceneBytes, "scroll factors");
    return static_cast<s32>(ReadLE32(Bytes(scene) + kSceneScrollXAt + 4 * CheckedBg(scene, bg))) >> 4;
}

fx32 GetSceneScrollFactorY(const SCENE* scene, u32 bg) {
    Require(scene, kSceneBytes, "scroll factors");
    return static_cast<s32>(ReadLE32(Bytes(scene) + kSceneScrollYAt + 4 * CheckedBg(scene, bg))) >> 4;
}

// ---- Sp::GeScenePalettes ---------------------------------------------------------------

namespace {

// The remainder is brought into 0..count - 1 for either sign: with 8 colours a shift of -3 becomes
// 5 and one of 11 becomes 3. The two arrays must not overlap, because an entry could be
// overwritten before it is read.
void Cycle(const u16* from, u16* to, u32 count, s32 shift) {
    if (count == 0)
        return;
    const u32 by = u32(((s64(shift) % count) + count) % count);
    for (u32 i = 0; i < count; ++i)
        to[(i + by) % count] = from[i];
}

// Mixes the three 5-bit channels one at a time: with t 1024, channel values 8 and 24 give (3072 *
// 8 + 1024 * 24) >> 12 = 12. Entry i is read before it is written, so to may be the same array as
// a or b.
void Blend(const u16* a, const u16* b, u32 count, u16* to, fx32 t) {
    for (u32 i = 0; i < count; ++i) {
        u32 c = 0;
        for (u32 shift = 0; shift < 15; shift += 5) {
            const s64 ca = (a[i] >> shift) & 31, cb = (b[i] >> shift) & 31;
            s64 v = ((4096 - s64(t)) * ca + s64(t) * cb) >> 12;
            v = v < 0 ? 0 : (v > 31 ? 31 : v);  // a t outside 0..4096 stays in its channel
            c |= u32(v) << shift;
        }
        to[i] = u16(c & 0x7FFF);
    }
}

}  // namespace

GeScenePalettes::Bucket GeScenePalettes::s_hashTable[GeScenePalettes::kBuckets];

GeScenePalettes* GeScenePalettes::Load(const FileRef<SCENE>& scene) {
    // The bucket comes from the low 32 bits of the scene's address; a hit
    // compares the whole address.
    const u32 h = Lookup2::HashWord(u32(reinterpret_cast<uintptr_t>(scene.Get())), 0);
    for (GeScenePalettes* p = s_hashTable[h & (kBuckets - 1)].head; p; p = p->next) {
        if (p->file.Get() == scene.Get()) {
            ++p->refCount;
            return p;
        }
    }
    GeScenePalettes* p = new GeScenePalettes(scene, h);
    Memory::SetPtrDescription(p, scene.Name());
    return p;
}

void GeScenePalettes::Release() {
    if (--refCount == 0)
        delete this;
}

GeScenePalettes::GeScenePalettes(const FileRef<SCENE>& scene, u32 hash_)
    : file(scene), hash(hash_), next(nullptr), prev(nullptr), refCount(1), objPaletteAddr(0), bgPaletteAddr(0) {
    // Comes before the object joins its bucket and before any colour is read, as ReadColours does
    // not test the length.
    Require(scene.Get(), kScenePaletteBytes, "palettes");
    s_hashTable[hash & (kBuckets - 1)].Append(this);
    FileColours(kSceneObjColoursAt, objColours);
    FileColours(kSceneBgColoursAt, bgColours);
    objPaletteAddr = TexVram::AllocPalette(kPaletteBytes);
    bgPaletteAddr = TexVram::AllocPalette(kPaletteBytes);
    Queue(objPaletteAddr, objColours, 0, kColours);
    Queue(bgPaletteAddr, bgColours, 0, kColours);
}

GeScenePalettes::~GeScenePalettes() {
    s_hashTable[hash & (kBuckets - 1)].Remove(this);
    TexVram::FreePalette(objPaletteAddr, kPaletteBytes);
    TexVram::FreePalette(bgPaletteAddr, kPaletteBytes);
}

void GeScenePalettes::FileColours(u32 at, u16* out) const { ReadColours(file.Get(), at, kColours, out); }

// Subtracting avoids a wrapped sum: start 8 with count 0xFFFFFFFF would add up to 7 and pass.
// Start 250 allows at most 6 colours, and an empty stretch at 256 is accepted.
void GeScenePalettes::Check(u32 start, u32 count) const {
    if (start > kColours || count > kColours - start)
        Panicf("Scene \"%s\": colours %u to %u asked for, a palette has 256", file.Name(), start, start + count - 1);
}

// The working copy is the transfer's source: it outlives the vertical blank.
void GeScenePalettes::Queue(u32 paletteAddr, const u16* copy, u32 start, u32 count) {
    if (count)
        VBlankDma::TexPalTransfer(paletteAddr + 2 * start, &copy[start], 2 * count);
}

// colours begins with the first colour to store, so colours[0] lands at entry start. The cycle and
// blend calls instead index their sources by start as well.
void GeScenePalettes::CopyBgColors(const u16* colours, u32 start, u32 count) {
    Check(start, count);
    for (u32 i = 0; i < count; ++i)
        bgColours[start + i] = colours[i];
    Queue(bgPaletteAddr, bgColours, start, count);
}

void GeScenePalettes::CopyObjColors(const u16* colours, u32 start, u32 count) {
    Check(start, count);
    for (u32 i = 0; i < count; ++i)
        objColours[start + i] = colours[i];
    Queue(objPaletteAddr, objColours, start, count);
}

// The source is laid out like a whole palette: for start 16, count 4 and shift 1, colours[16] goes
// to entry 17 and colours[19] wraps to entry 16.
void GeScenePalettes::CycleBgColors(const u16* colours, u32 start, u32 count, s32 shift) {
    Check(start, count);
    Cycle(&colours[start], &bgColours[start], count, shift);
    Queue(bgPaletteAddr, bgColours, start, count);
}

void GeScenePalettes::CycleObjColors(const u16* colours, u32 start, u32 count, s32 shift) {
    Check(start, count);
    Cycle(&colours[start], &objColours[start], count, shift);
    Queue(objPaletteAddr, objColours, start, count);
}

// Starts from the file's colours on each call, so shifts do not add up: a shift of 1 followed by 2
// leaves the stretch rotated by 2.
void GeScenePalettes::CycleBgColors(u32 start, u32 count, s32 shift) {
    u16 own[kColours];
    FileColours(kSceneBgColoursAt, own);
    CycleBgColors(own, start, count, shift);
}

void GeScenePalettes::CycleObjColors(u32 start, u32 count, s32 shift) {
    u16 own[kColours];
    FileColours(kSceneObjColoursAt, own);
    CycleObjColors(own, start, count, shift);
}

void GeScenePalettes::BlendBgColors(const u16* a, const u16* b, u32 start, u32 count, fx32 t) {
    Check(start, count);
    Blend(&a[start], &b[start], count, &bgColours[start], t);
    Queue(bgPaletteAddr, bgColours, start, count);
}

void GeScenePalettes::BlendObjColors(const u16* a, const u16* b, u32 start, u32 count, fx32 t) {
    Check(start, count);
    Blend(&a[start], &b[start], count, &objColours[start], t);
    Queue(objPaletteAddr, objColours, start, count);
}

// With t 0 the stretch returns to the file's colours and with 4096 it equals the given ones, apart
// from bit 15, which Blend clears.
void GeScenePalettes::BlendBgColors(const u16* colours, u32 start, u32 count, fx32 t) {
    u16 own[kColours];
    FileColours(kSceneBgColoursAt, own);
    BlendBgColors(own, colours, start, count, t);
}

void GeScenePalettes::BlendObjColors(const u16* colours, u32 start, u32 count, fx32 t) {
    u16 own[kColours];
    FileColours(kSceneObjColoursAt, own);
    BlendObjColors(own, colours, start, count, t);
}

}  // namespace Sp
