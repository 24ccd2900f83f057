#include "SpObjAnim.h"

#include "AmbrelGX.h"
#include "ColorBarProfiler.h"
#include "FrameHolds.h"
#include "GfxRegs.h"
#include "LittleEndian.h"
#include "Lookup2.h"
#include "Memory.h"
#include "Oam.h"
#include "Panic.h"
#include "VRamBank.h"

namespace Sp {

// ---- ANIM layout ------------------------------------------------------------------
//
// Header: u16[256] palette at 0, u16 frame count at 518, u32 character data
// offset at 520, 12-byte frame records from 528 (u32 frame data offset, u32
// offset of the frame's characters from the character data, u32 their byte
// count). Frame data: s16 left[3], right[3], top[3], bottom[3] of the
// collision rects, u8 cell count at 32, then s16 x[n], s16 y[n] and u16 cell
// word[n] from 34.

namespace {

const u32 kPaletteColours = 256;
const u32 kFrameCountAt = 518;
const u32 kCharDataAt = 520;
const u32 kRecordsAt = 528;
const u32 kRecordSize = 12;
const u32 kCellCountAt = 32;
const u32 kCellsAt = 34;
const u32 kCollisionRects = 3;
const u32 kCollisionBlockBytes = 24;

const u32 kScreenWidth = 320;
const u32 kScreenHeight = 240;

// Profiler mark of a frame draw.
const u32 kDrawColour = 0x00FF80;
const char kAnimPath[] = "kresh/src/SpObjAnim";

[[noreturn]] void CorruptAnim(const ObjAnim* anim, const char* what, u32 frameIndex) {
    Panicf("Corrupt animation file \"%s\": frame %u: %s", anim->file.Name(), frameIndex, what);
}

// Cell word: character offset (32-byte units), shape, size, 256-colour flag.
u32 CellOffset(u16 word) { return word & 0x3FFu; }
u32 CellIndex(u16 word) { return (word >> 10 & 3u) * 4 + (word >> 12 & 3u); }
bool CellHasShape(u16 word) { return (word >> 10 & 3u) != 3; }

}  // namespace

const u8 g_oamWidths[12] = {8, 16, 32, 64, 16, 32, 32, 64, 8, 8, 16, 32};
const u8 g_oamHeights[12] = {8, 16, 32, 64, 8, 8, 16, 32, 16, 32, 32, 64};
const u8 g_oamHalfWidths[12] = {4, 8, 16, 32, 8, 16, 16, 32, 4, 4, 8, 16};
const u8 g_oamHalfHeights[12] = {4, 8, 16, 32, 4, 4, 8, 16, 8, 16, 16, 32};
// clang-format off
const OamShapeBits g_oamShapes[12] = {
    {0x0000, 0x0000}, {0x0000, 0x4000}, {0x0000, 0x8000}, {0x0000, 0xC000},
    {0x4000, 0x0000}, {0x4000, 0x4000}, {0x4000, 0x8000}, {0x4000, 0xC000},
    {0x8000, 0x0000}, {0x8000, 0x4000}, {0x8000, 0x8000}, {0x8000, 0xC000},
};
// clang-format on

ObjAnim::Bucket ObjAnim::s_hashTable[ObjAnim::kBuckets];
ObjFrame::Bucket ObjFrame::s_hashTable[ObjFrame::kBuckets];
DrawnObjFrames g_drawnObjFrames[ObjFrame::kEngines];

// ---- Sp::ObjAnim --------------------------------------------------------------------

ObjAnim* ObjAnim::Load(u32 engine, const FileRef<ANIM>& file) {
    // The key is the low 32 bits of the file's address plus the engine; a hit
    // compares the whole address.
    const u32 key = static_cast<u32>(reinterpret_cast<uintptr_t>(file.Get())) + engine;
    const u32 h = Lookup2::HashWord(key, 0);
    for (ObjAnim* a = s_hashTable[h & (kBuckets - 1)].head; a; a = a->next) {
        if (a->engine == engine && a->file.Get() == file.Get()) {
            ++a->refCount;
            return a;
        }
    }
    ObjAnim* a = new ObjAnim(engine, file, h);
    Memory::SetPtrDescription(a, file.Name());
    return a;
}

ObjAnim::ObjAnim(u32 engine_, const FileRef<ANIM>& file_, u32 hash_)
    : engine(engine_), file(file_), hash(hash_), next(nullptr), prev(nullptr), refCount(1) {
    // The header and every frame record must lie inside the file; frames
    // check their own data when they are built.
    const u32 size = file.Size();
    if (size < kRecordsAt)
        Panicf("Corrupt animation file \"%s\": %u bytes, shorter than its header", file.Name(), size);
    const u32 frames = FrameCount();
    if (u64(kRecordsAt) + u64(kRecordSize) * frames > size)
        Panicf("Corrupt animation file \"%s\": %u frame records run past its end", file.Name(), frames);
    if (ReadLE32(file.Bytes() + kCharDataAt) > size)
        Panicf("Corrupt animation file \"%s\": character data starts past its end", file.Name());

    s_hashTable[hash & (kBuckets - 1)].Append(this);
}

ObjAnim::~ObjAnim() {
    s_hashTable[hash & (kBuckets - 1)].Remove(this);
    // The file reference goes with the member.
}

void ObjAnim::Release() {
    if (--refCount == 0)
        delete this;
}

u32 ObjAnim::FrameCount() const { return ReadLE16(file.Bytes() + kFrameCountAt); }

// The collision block opens each frame's data: s16 left[3], right[3], top[3],
// bottom[3].
void ObjAnim::GetFrameRect(u32 frame, u32 rect, s16* left, s16* right, s16* top, s16* bottom) const {
    if (rect >= kCollisionRects)
        Panicf("Animation \"%s\": collision rect %u asked for, frames have %u", file.Name(), rect, kCollisionRects);
    const u32 frames = FrameCount();
    if (frame >= frames)
        Panicf("Animation \"%s\": frame %u asked for, it has %u", file.Name(), frame, frames);
    const u8* bytes = file.Bytes();
    const u32 dataAt = ReadLE32(bytes + kRecordsAt + kRecordSize * frame);
    if (u64(dataAt) + kCollisionBlockBytes > file.Size())
        CorruptAnim(this, "collision rects past the end of the file", frame);
    const u8* block = bytes + dataAt;
    *left = static_cast<s16>(ReadLE16(block + 2 * rect));
    *right = static_cast<s16>(ReadLE16(block + 6 + 2 * rect));
    *top = static_cast<s16>(ReadLE16(block + 12 + 2 * rect));
    *bottom = static_cast<s16>(ReadLE16(block + 18 + 2 * rect));
}

// ---- Sp::ObjFrame: the cache and construction ----------------------------------------

ObjFrame* ObjFrame::Load(u32 engine, ObjAnim* anim, u32 frameIndex) {
    // The engine is not part of the key: the same frame on both engines shares
    // a bucket, and a hit compares the engine too.
    const u32 key = static_cast<u32>(reinterpret_cast<uintptr_t>(anim)) + frameIndex;
    const u32 h = Lookup2::HashWord(key, 0);
    for (ObjFrame* f = s_hashTable[h & (kBuckets - 1)].head; f; f = f->next) {
        if (f->engine == engine && f->anim == anim && f->frameIndex == frameIndex) {
            ++f->refCount;
            return f;
        }
    }
    ObjFrame* f = new ObjFrame(engine, anim, frameIndex, h);
    Memory::SetPtrDescription(f, anim->file.Name());
    return f;
}

ObjFrame::ObjFrame(u32 engine_, ObjAnim* anim_, u32 frameIndex_, u32 hash_)
    : engine(engine_),
      anim(anim_),
      frameIndex(frameIndex_),
      hash(hash_),
      next(nullptr),
      prev(nullptr),
      refCount(1),
      drawnNext(nullptr),
      drawnPrev(nullptr),
      holds(0),
      record(nullptr),
      frameData(nullptr),
      is256(0),
      firstName(0),
      m_nameCount(0),
      m_nameShift(0) {
    PanicUnless(frameIndex < anim->FrameCount(), kAnimPath, 458, "frameIndex < pAnim->frameCount");

    const u8* file = anim->file.Bytes();
    const u32 size = anim->file.Size();
    record = file + kRecordsAt + kRecordSize * frameIndex;
    const u32 dataAt = ReadLE32(record), charsAt = ReadLE32(record + 4), byteCount = ReadLE32(record + 8);
    const u32 charData = ReadLE32(file + kCharDataAt);

    // Everything the frame reads must lie inside the file.
    if (u64(dataAt) + kCellsAt > size)
        CorruptAnim(anim, "frame data past the end of the file", frameIndex);
    frameData = file + dataAt;
    const u32 cells = frameData[kCellCountAt];
    if (u64(dataAt) + kCellsAt + 6u * cells > size)
        CorruptAnim(anim, "cells past the end of the file", frameIndex);
    if (u64(charData) + charsAt + byteCount > size)
        CorruptAnim(anim, "characters past the end of the file", frameIndex);
    is256 = cells ? (ReadLE16(frameData + kCellsAt + 4 * cells) >> 15) : 0;

    // The sprite renderer converts characters through the main sprite palette
    // as they are written, so the frame's colours go there first and are
    // fixed at this upload.
    for (u32 i = 0; i < kPaletteColours; ++i) {
        const u32 c = ReadLE16(file + 2 * i);
        HW_Store16(HW_OBJ_PLTT + 2 * i, static_cast<u16>((c & 31) << 11 | (c & 0x3E0) << 1 | (c & 0x7C00) >> 9 | 1));
    }
    HW_Store16(HW_OBJ_PLTT, 0);

    m_nameShift = ObjVram::GetGranularityShift(engine);
    const u32 nameSize = 1u << m_nameShift;
    m_nameCount = (byteCount + nameSize - 1) >> m_nameShift;
    // Characters the whole sprite bank cannot hold are the file's fault, not
    // a shortage of sprite memory.
    if (u64(byteCount) + nameSize - 1 > u64(ObjVram::GetMaxNames(engine)) << m_nameShift)
        CorruptAnim(anim, "characters larger than the sprite memory", frameIndex);
    firstName = static_cast<u32>(ObjVram::AllocNames(engine, m_nameCount));

    const u8* chars = file + charData + charsAt;
    if (engine == kEngineA)
        GX_LoadOBJ(chars, firstName * nameSize, byteCount);
    else
        GXS_LoadOBJ(chars, firstName * nameSize, byteCount);
    // Cached, and holding its animation, only once built: a frame the fatal
    // error stops half-way is never found by a later load.
    ++anim->refCount;
    s_hashTable[hash & (kBuckets - 1)].Append(this);
}

ObjFrame::~ObjFrame() {
    s_hashTable[hash & (kBuckets - 1)].Remove(this);
    ObjVram::FreeNames(engine, firstName, m_nameCount);
    anim->Release();
}

void ObjFrame::Release() {
    if (--refCount == 0)
        delete this;
}

u32 ObjFrame::CellCount() const { return frameData[kCellCountAt]; }

// A cell's word, checked as it is drawn, so that a frame keeping a stale cell
// nothing draws still loads. Its characters must lie inside the frame's own:
// a cell reaching past them would name characters of other frames, and past
// the frame's last name its offset carries into the priority and palette bits
// of the sprite entry.
u16 ObjFrame::ShownCell(u32 cell) const {
    const u32 cells = frameData[kCellCountAt];
    const u16 word = ReadLE16(frameData + kCellsAt + 4 * cells + 2 * cell);
    if (!CellHasShape(word))
        CorruptAnim(anim, "a cell without a sprite shape", frameIndex);
    const u32 pixels = u32(g_oamWidths[CellIndex(word)]) * g_oamHeights[CellIndex(word)];
    const u32 cellBytes = is256 ? pixels : pixels / 2;
    if (CellOffset(word) * 32 + cellBytes > ReadLE32(record + 8))
        CorruptAnim(anim, "a cell's characters run past the frame's characters", frameIndex);
    return word;
}

void ObjFrame::GetRect(u32 rect, s16* left, s16* right, s16* top, s16* bottom) const {
    anim->GetFrameRect(frameIndex, rect, left, right, top, bottom);
}

// ---- Drawn lists and holds --------------------------------------------------------------

// After a draw the frame is held for two more frame ends (FrameHolds.h).
void ObjFrame::Hold() { FrameHolds::Hold(g_drawnObjFrames[engine], this, &ObjFrame::holds); }

void ObjFrame::EndEngineFrame() {
    for (u32 e = 0; e < kEngines; ++e)
        FrameHolds::EndFrame(g_drawnObjFrames[e], &ObjFrame::holds);
}

// Gives up every hold on the frames drawn on engine e.
void ObjFrame::DropHolds(u32 e) { FrameHolds::DropAll(g_drawnObjFrames[e], &ObjFrame::holds); }

// The sprite table of a blanked engine is not on show, so nothing needs its
// frames' characters any more: their holds go at once.
void ObjFrame::BeginEngineFrame() {
    for (u32 e = 0; e < kEngines; ++e)
        if (GfxRegs::IsBlanked(e))
            DropHolds(e);
}

void ObjFrame::DropAllHolds() {
    for (u32 e = 0; e < kEngines; ++e)
        DropHolds(e);
}

// ---- Drawing -----------------------------------------------------------------------------

void ObjFrame::Draw(const Vec2D& position, u32 palette, u32 flags, u32 priority, u32 softPriority) {
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Push(kDrawColour, kAnimPath, 0, "Sp::ObjFrame::Draw");

    const u32 cells = frameData[kCellCountAt];
    const s32 px = position.x >> FX32_SHIFT, py = position.y >> FX32_SHIFT;
    for (u32 i = 0; i < cells; ++i) {
        const s32 cx = static_cast<s16>(ReadLE16(frameData + kCellsAt + 2 * i));
        const s32 cy = static_cast<s16>(ReadLE16(frameData + kCellsAt + 2 * cells + 2 * i));
        const u16 word = ShownCell(i);
        const u32 index = CellIndex(word);
        const s32 w = g_oamWidths[index], h = g_oamHeights[index];
        const s32 x = ((flags & kFlipH) ? -cx - w : cx) + px;
        const s32 y = ((flags & kFlipV) ? -cy - h : cy) + py;
        // Cells starting exactly at the right or bottom edge still go in.
        if (x > s32(kScreenWidth) || y > s32(kScreenHeight) || x < -w || y < -h)
            continue;

        GXOamAttr entry;
        // Bit 12 of the first attribute carries the sign of y.
        entry.attr0 = static_cast<u16>((y & 0xFF) | (y < 0 ? 0x1000 : 0) | ((flags & kSemiTransparent) ? 0x400 : 0) |
                                       is256 << 13 | g_oamShapes[index].attr0);
        entry.attr1 = static_cast<u16>((x & 0x1FF) | ((flags & kFlipH) ? 0x1000 : 0) | ((flags & kFlipV) ? 0x2000 : 0) |
                                       g_oamShapes[index].attr1);
        entry.attr2 =
            static_cast<u16>((firstName + (CellOffset(word) >> (m_nameShift - 5))) | priority << 10 | palette << 12);
        entry.attr3 = 0;
        Oam::Insert(engine, entry, softPriority);
    }
    Hold();

    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Pop(kAnimPath, 0, "Sp::ObjFrame::Draw");
}

void ObjFrame::Draw(const MtxFx22& matrix, const Vec2D& position, u32 palette, u32 flags, u32 priority,
                    u32 softPriority) {
    // Matrices that leave the sprite as it is (the identity among them) draw
    // by position.
    if ((matrix._00 ^ ((matrix._00 ^ matrix._11) | matrix._01 | matrix._10)) == FX32_ONE) {
        Draw(position, palette, flags, priority, softPriority);
        return;
    }
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Push(kDrawColour, kAnimPath, 0, "Sp::ObjFrame::Draw");

    const MtxFx22 m = Math::NegateRows(matrix, (flags & kFlipH) != 0, (flags & kFlipV) != 0);
    // The hardware maps screen to character space: each row over its squared
    // length.
    const fx32 len0 = static_cast<fx32>((s64(m._00) * m._00 + s64(m._01) * m._01 + 0x800) >> FX32_SHIFT);
    const fx32 len1 = static_cast<fx32>((s64(m._10) * m._10 + s64(m._11) * m._11 + 0x800) >> FX32_SHIFT);
    MtxFx22 sprite;
    sprite._00 = FX_Div(m._00, len0);
    sprite._01 = FX_Div(m._01, len0);
    sprite._10 = FX_Div(m._10, len1);
    sprite._11 = FX_Div(m._11, len1);
    const u32 d = (flags & kNoDoubleSize) ? 0 : 1;

    const u32 cells = frameData[kCellCountAt];
    for (u32 i = 0; i < cells; ++i) {
        const s32 cx = static_cast<s16>(ReadLE16(frameData + kCellsAt + 2 * i));
        const s32 cy = static_cast<s16>(ReadLE16(frameData + kCellsAt + 2 * cells + 2 * i));
        const u16 word = ShownCell(i);
        const u32 index = CellIndex(word);
        const s32 hw = g_oamHalfWidths[index], hh = g_oamHalfHeights[index];
        const fx32 ccx = (cx + hw) * FX32_ONE, ccy = (cy + hh) * FX32_ONE;
        const fx32 tx = FX_Mul(ccx, m._00) + FX_Mul(ccy, m._10) + position.x;
        const fx32 ty = FX_Mul(ccx, m._01) + FX_Mul(ccy, m._11) + position.y;
        const s32 x = (tx >> FX32_SHIFT) - (hw << d), y = (ty >> FX32_SHIFT) - (hh << d);
        if (x > s32(kScreenWidth) || y > s32(kScreenHeight) || x < -2 * (hw << d) || y < -2 * (hh << d))
            continue;

        GXOamAttr entry;
        entry.attr0 = static_cast<u16>((y & 0xFF) | d << 9 | ((flags & kSemiTransparent) ? 0x400 : 0) | is256 << 13 |
                                       g_oamShapes[index].attr0);
        entry.attr1 = static_cast<u16>((x & 0x1FF) | g_oamShapes[index].attr1);
        entry.attr2 =
            static_cast<u16>((firstName + (CellOffset(word) >> (m_nameShift - 5))) | priority << 10 | palette << 12);
        entry.attr3 = 0;
        Oam::Insert(engine, sprite, entry, softPriority);
    }
    Hold();

    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Pop(kAnimPath, 0, "Sp::ObjFrame::Draw");
}

}  // namespace Sp
