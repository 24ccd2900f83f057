/*
 * Draws a window of a large tile map with the 3D hardware, one textured quad for each non-empty
 * cell. Setting a transform works out which cells can be in view; if that differs from what is
 * built, the layer joins a queue shared by all layers, which rebuilds at most one layer per system
 * tick. A rebuild fills the back screen with matrix ids, counts matrices in and out of the
 * tileset, swaps the screens and rewrites the display list. Until its turn comes a layer is drawn
 * with its old cells under its new matrix, so drawing goes by builtRect, not wantedRect.
 */
#include "SpGeLayer.h"

#include <cstring>
#include <functional>

#include "ColorBarProfiler.h"
#include "Game.h"
#include "LittleEndian.h"
#include "Memory.h"
#include "Panic.h"
#include "SpGeTexture.h"
#include "SpGeTileset.h"
#include "SpLayerFile.h"
#include "TempBuffer.h"

namespace Sp {

GeLayerQueue g_rebuildGeLayers;

namespace {

const char kGeLayerPath[] = "kresh/src/SpGeLayer";
const u32 kRebuildColour = 0x804000;
const u32 kDrawColour = 0x0080FF;
// The view's cell coordinates are kept to this range, far beyond any layer,
// so that no sum of them overflows.
const s64 kCellLimit = 1 << 24;

// Starts at a value the tick counter does not begin with, so that the first rebuild is not taken
// for a second one in the same tick.
u32 s_lastRebuildTicks = 0xFFFFFFFFu;

u32 Vertex(s32 x, s32 y) { return (u32(x) & 0xFFFF) | u32(y) << 16; }

s32 ClampCell(s64 v) { return s32(v < -kCellLimit ? -kCellLimit : (v > kCellLimit ? kCellLimit : v)); }

// The non-negative remainder.
u32 Wrap(s32 v, u32 n) { return u32(((s64(v) % n) + n) % n); }

// The entries of rect (held row by row in a buffer) that lie outside other,
// as row segments in band order: full rows below other from the bottom, then
// in the rows both share the part left of other and the part right of it,
// then full rows above.
void OutsideSegments(const GeLayer::CellRect& rect, const GeLayer::CellRect& other,
                     const std::function<void(u32 offset, u32 count)>& segment) {
    // Example: rect covers x 0-10 and y 0-5, other x 2-12 and y 1-6. Row 0 is reported whole as
    // (0, 10), and rows 1 to 4 give their two left cells as (10, 2), (20, 2), (30, 2) and (40, 2).
    const u32 w = rect.Width();
    for (s32 y = rect.y0; y < rect.y1; ++y) {
        const u32 row = u32(y - rect.y0) * w;
        // An empty other has y0 equal to y1, so every row counts as outside and is reported whole.
        if (y < other.y0 || y >= other.y1) {
            if (w)
                segment(row, w);
            continue;
        }
        // The limits handle an other that lies wholly to one side: to the right, the left part is
        // the full row; to the left, the right part is.
        const s32 leftEnd = other.x0 < rect.x1 ? other.x0 : rect.x1;
        if (leftEnd > rect.x0)
            segment(row, u32(leftEnd - rect.x0));
        const s32 rightStart = other.x1 > rect.x0 ? other.x1 : rect.x0;
        if (rightStart < rect.x1)
            segment(row + u32(rightStart - rect.x0), u32(rect.x1 - rightStart));
    }
}

}  // namespace

GeLayer::GeLayer() { Clear(); }

// Clear() has to run first: Init() begins with Shutdown(), which reads the tileset, the buffers
// and the handle.
GeLayer::GeLayer(const FileRef<LAYER>& file, u32 cap) {
    Clear();
    Init(file, cap);
}

GeLayer::GeLayer(const char* fileName, u32 cap) {
    Clear();
    Init(FileManager::MakeRef<LAYER>(fileName), cap);
}

GeLayer::~GeLayer() { Shutdown(); }

// Only resets the fields and frees nothing, so on a layer in use it may run only after Shutdown()
// has given everything back.
void GeLayer::Clear() {
    submapBlocksAt = cellWordsAt = 0;
    matrixIdMask = 0;
    widthSubmaps = heightSubmaps = 0;
    tileset = nullptr;
    vertexFunction = nullptr;
    vertexFunctionArg = nullptr;
    capacity = 0;
    margin = 1;
    builtRect = wantedRect = CellRect{0, 0, 0, 0};
    builtFlags = wantedFlags = 0;
    screen = backScreen = nullptr;
    m_pDL = nullptr;
    m_dlSize = m_dlMaxSize = 0;
    paletteBase = 0;
    queueNext = queuePrev = nullptr;
    matrix = MtxFx22{FX32_ONE, 0, 0, FX32_ONE};
    position = Vec2D{0, 0};
    m_dlHandle = 0;
}

// A 256-colour tileset needs no palette word in its slots, as the palette base set by Draw()
// serves them all. The answer depends on the tileset, so it must not be used to size the list
// before the tileset is loaded.
u32 GeLayer::SlotWords() const { return tileset && tileset->Is256() ? kSlotWords256 : kSlotWords16; }

// Can be called again on a layer in use: the old contents are released first, and a vertex
// function that was set stays. cap is the number of cells the view may cover, and both screens and
// the display list are sized by it.
void GeLayer::Init(const FileRef<LAYER>& file, u32 cap) {
    Shutdown();
    const LayerInfo info = LayerInfo::Read(file);
    layer = file;
    submapBlocksAt = info.submapBlocksAt;
    cellWordsAt = info.cellsAt;
    matrixIdMask = info.MatrixIdMask();
    widthSubmaps = info.width;
    heightSubmaps = info.height;
    {
        FileRef<TILESET> set = FileManager::MakeRef<TILESET>(LayerNamedFile(file, info.tileset, "tileset"));
        tileset = GeTileset::Load(set);
    }
    capacity = cap;
    margin = 1;
    builtRect = CellRect{0, 0, 0, 0};
    builtFlags = 0;

    screen = new u16[cap ? cap : 1]();
    backScreen = new u16[cap ? cap : 1]();
    Memory::SetPtrDescription(screen, "screen buffer");
    Memory::SetPtrDescription(backScreen, "screen buffer");

    const u32 slotWords = SlotWords();
    m_dlMaxSize = cap * slotWords;
    m_pDL = new u32[m_dlMaxSize ? m_dlMaxSize : 1];
    Memory::SetPtrDescription(m_pDL, "display list");
    m_dlSize = 0;
    // Must agree with the palette words of the templates, which start at 0, because Draw() only
    // ever adds the difference to them.
    paletteBase = 0;

    // Template slots: only the texture, palette and vertex words change later.
    u32* dl = m_pDL;
    // Placeholder corners, overwritten by WriteSlotVertices() for each slot that is used. The
    // order is top left, top right, bottom right, bottom left, and it has to match the texture
    // coordinates between them, where 0x100 is 16 texels.
    const u32 square[4] = {Vertex(0, 1), Vertex(1, 1), Vertex(1, 0), Vertex(0, 0)};
    for (u32 i = 0; i < cap; ++i) {
        *dl++ = 0x41;
        if (slotWords == kSlotWords16) {
            *dl++ = 0x2B2A;
            *dl++ = 0x30900000;
            *dl++ = 0;
        } else {
            *dl++ = 0x2A;
            *dl++ = 0x30900000;
        }
        *dl++ = 0x40;
        *dl++ = 1;
        *dl++ = 0x25222522;
        *dl++ = 0;
        *dl++ = square[0];
        *dl++ = 0x100;
        *dl++ = square[1];
        *dl++ = 0x25222522;
        *dl++ = 0x01000100;
        *dl++ = square[2];
        *dl++ = 0x01000000;
        *dl++ = square[3];
    }
    PanicUnless(u32(dl - m_pDL) == m_dlMaxSize, kGeLayerPath, 139, "(dlptr - m_pDL) == m_dlMaxSize");
    m_dlHandle = RegisterDisplayList(m_pDL);
}

// The layer must leave the rebuild queue before its buffers go, or a later cycle would rebuild
// into freed memory. Likewise the display list leaves the handle table before it is deleted.
void GeLayer::Shutdown() {
    if (InRebuildQueue())
        g_rebuildGeLayers.Remove(this);
    if (tileset)
        tileset->Release();
    layer.Reset();
    UnregisterDisplayList(m_dlHandle);
    delete[] screen;
    delete[] backScreen;
    delete[] m_pDL;
    // Clear() would wipe the vertex function, which belongs to the user of the layer rather than
    // to the loaded file, so it is carried across.
    const VertexFunction fn = vertexFunction;
    void* arg = vertexFunctionArg;
    Clear();
    vertexFunction = fn;
    vertexFunctionArg = arg;
}

void GeLayer::SetVertexFunction(VertexFunction fn, void* arg) {
    vertexFunction = fn;
    vertexFunctionArg = fn ? arg : nullptr;
}

void GeLayer::SetTransform(const MtxFx22& m, const Vec2D& pos, u32 flags) { DoSetTransform(m, pos, flags); }

void GeLayer::SetTransform2(const MtxFx22& m, const Vec2D& pos, u32 flags) {
    if (layer.IsNull())
        return;
    Vec2D p{pos.x - 160 * FX32_ONE, 120 * FX32_ONE - pos.y};
    MtxFx22 t;
    MTX_Transpose22(&m, &t);
    // A submap is 16 cells of 16 pixels, 256 pixels or 1 << 20 in fx32. The caller places the top
    // left corner of the map, while cell (0, 0) is at the bottom left, so the origin moves down by
    // the map's height along the transformed y axis. A map one submap high with an identity matrix
    // moves by 256 pixels.
    const fx32 h = fx32(u32(heightSubmaps) << 20);
    p.x += FX_MulFunc(t._10, -h);
    p.y += FX_MulFunc(t._11, -h);
    DoSetTransform(t, p, flags);
}

// Finds the cells that can be in view by taking the view window back into the layer's space, then
// compares them with what is built. Only the wanted state is set here; the built state changes in
// RebuildScreen().
void GeLayer::DoSetTransform(const MtxFx22& m, const Vec2D& pos, u32 flags) {
    if (layer.IsNull())
        return;
    static const Vec2D corners[4] = {{-128 * FX32_ONE, 96 * FX32_ONE},
                                     {128 * FX32_ONE, 96 * FX32_ONE},
                                     {128 * FX32_ONE, -96 * FX32_ONE},
                                     {-128 * FX32_ONE, -96 * FX32_ONE}};
    s64 minU = 0, maxU = 0, minV = 0, maxV = 0;
    // An identity matrix passes this test and needs no inverse: the window is just moved by -pos.
    // With pos.x at 16 pixels, u runs from -144 to 112 pixels, or cells -9 to 7.
    if ((m._00 ^ ((m._00 ^ m._11) | m._01 | m._10)) == FX32_ONE) {
        minU = -s64(pos.x) - 128 * FX32_ONE;
        maxU = -s64(pos.x) + 128 * FX32_ONE;
        minV = -s64(pos.y) - 96 * FX32_ONE;
        maxV = -s64(pos.y) + 96 * FX32_ONE;
    } else {
        MtxFx22 inv;
        MTX_Inverse22(&m, &inv);
        for (u32 i = 0; i < 4; ++i) {
            // Subtracting as unsigned lets extreme positions wrap instead of overflowing a signed
            // value.
            const fx32 dx = fx32(u32(corners[i].x) - u32(pos.x)), dy = fx32(u32(corners[i].y) - u32(pos.y));
            // Under a rotation the window becomes a slanted shape in layer space; the smallest and
            // largest u and v of its four corners bound it.
            const s64 u = s64(FX_MulFunc(dx, inv._00)) + FX_MulFunc(dy, inv._10);
            const s64 v = s64(FX_MulFunc(dx, inv._01)) + FX_MulFunc(dy, inv._11);
            if (i == 0 || u < minU)
                minU = u;
            if (i == 0 || u > maxU)
                maxU = u;
            if (i == 0 || v < minV)
                minV = v;
            if (i == 0 || v > maxV)
                maxV = v;
        }
    }
    CellRect r;
    // A cell is 16 pixels, or 1 << 16 in fx32. The low edges round down and the high edges round
    // up, so cells partly in view are included, and x1 and y1 are one past the last cell. The
    // margin adds a ring of cells that covers small moves while a rebuild waits.
    r.x0 = ClampCell((minU >> 16) - margin);
    r.y0 = ClampCell((minV >> 16) - margin);
    r.x1 = ClampCell(((maxU + 0xFFFF) >> 16) + margin);
    r.y1 = ClampCell(((maxV + 0xFFFF) >> 16) + margin);
    if (u64(r.Width()) * r.Height() > capacity) {
        // Drops rows until the view fits the buffers, half from the bottom and the rest from the
        // top. For 18 x 14 cells and a capacity of 200, 200 / 18 = 11 rows fit, so e = 3: one row
        // goes at the bottom and two at the top, leaving 198 cells. The width cannot be 0 here,
        // since the product exceeds the capacity.
        const u32 e = r.Height() - capacity / r.Width();
        r.y0 += s32(e / 2);
        r.y1 -= s32(e / 2 + (e & 1));
    }
    wantedRect = r;
    wantedFlags = flags;

    if (!(wantedRect == builtRect) || wantedFlags != builtFlags) {
        AddToRebuildQueue();
        // Serves the head of the queue, which may be another layer; this one may have to wait for
        // a later tick.
        CycleRebuildQueue();
    } else if (InRebuildQueue()) {
        // The view has come back to what is already built before its turn came, so the queued
        // rebuild is no longer needed.
        g_rebuildGeLayers.Remove(this);
    }
    matrix = m;
    position = pos;
    // The function may give other results on each call, so the vertices are worked out again even
    // when the same cells stay in view.
    if (vertexFunction)
        RebuildDL();
}

bool GeLayer::InRebuildQueue() const { return g_rebuildGeLayers.Contains(this); }

void GeLayer::AddToRebuildQueue() {
    if (!InRebuildQueue())
        g_rebuildGeLayers.Append(this);
}

// Spreads the cost of rebuilding: three layers queued in one tick are done over three different
// ticks. The screen must be rebuilt before the display list, which reads its ids and its
// rectangle.
void GeLayer::CycleRebuildQueue() {
    GeLayer* l = g_rebuildGeLayers.head;
    if (!l || Time::g_systemTicks == s_lastRebuildTicks)
        return;
    g_rebuildGeLayers.Remove(l);
    l->RebuildScreen();
    l->RebuildDL();
    s_lastRebuildTicks = Time::g_systemTicks;
}

// The matrix id of cell (x, y), or 0 outside the map where it does not wrap.
u16 GeLayer::CellAt(s32 x, s32 y, u32 flags) const {
    // The shift rounds down, so cell -1 is in submap -1 at position 15 (-1 & 15), and the pattern
    // continues unbroken left of and below zero.
    const s32 sx = x >> 4, sy = y >> 4;
    if (!(flags & kWrapX) && (sx < 0 || sx >= widthSubmaps))
        return 0;
    if (!(flags & kWrapY) && (sy < 0 || sy >= heightSubmaps))
        return 0;
    const u32 wx = Wrap(sx, widthSubmaps), wy = Wrap(sy, heightSubmaps);
    const u8* d = layer.Bytes();
    // The file stores submaps, and the cells inside a block, from the top row down, while y counts
    // up. In a map two submaps high, y = 0 is found in submap row 1 and in row 15 of its block.
    const u16 block = ReadLE16(d + submapBlocksAt + 2 * ((heightSubmaps - 1 - wy) * widthSubmaps + wx));
    const u32 cell = u32(block) * kBlockCells + (15 - u32(y & 15)) * 16 + u32(x & 15);
    return u16(ReadLE16(d + cellWordsAt + 2 * cell) & matrixIdMask);
}

void GeLayer::RebuildScreen() {
    if (layer.IsNull())
        return;
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Push(kRebuildColour, kGeLayerPath, 0, "Sp::GeLayer::RebuildScreen");
    const CellRect& want = wantedRect;
    // Both screens are packed row by row from y0 with no gaps. The offsets from OutsideSegments()
    // and the walk in RebuildDL() depend on that order.
    u32 i = 0;
    for (s32 y = want.y0; y < want.y1; ++y)
        for (s32 x = want.x0; x < want.x1; ++x)
            backScreen[i++] = CellAt(x, y, wantedFlags);

    // Cells both screens cover keep their matrices only while the wrap flags
    // stay: a change of flags can change any cell, so then every cell of the
    // new screen is counted in and every cell of the old one out.
    const CellRect none{0, 0, 0, 0};
    const bool sameFlags = wantedFlags == builtFlags;
    const CellRect& keptOfBuilt = sameFlags ? builtRect : none;
    const CellRect& keptOfWanted = sameFlags ? wantedRect : none;
    // New cells are counted in before old ones are counted out, so a matrix that leaves one cell
    // and enters another is not without users in between.
    OutsideSegments(want, keptOfBuilt,
                    [&](u32 offset, u32 count) { tileset->MapMatrices(backScreen + offset, count); });
    // Has to come before the swap below: the offsets belong to builtRect, and screen still holds
    // the ids of that rectangle.
    OutsideSegments(builtRect, keptOfWanted,
                    [&](u32 offset, u32 count) { tileset->UnmapMatrices(screen + offset, count); });
    tileset->SwapMatrixVram();

    u16* t = screen;
    screen = backScreen;
    backScreen = t;
    builtRect = wantedRect;
    builtFlags = wantedFlags;
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Pop(kGeLayerPath, 0, "Sp::GeLayer::RebuildScreen");
}

// The vertex words lie between commands and texture coordinates, so the gaps are uneven. A
// 256-colour slot lacks the palette word, which puts everything after the texture word one place
// earlier.
void GeLayer::WriteSlotVertices(u32* slot, const u32 vertices[4]) const {
    const u32 base = SlotWords() == kSlotWords16 ? 8 : 7;
    slot[base] = vertices[0];
    slot[base + 2] = vertices[1];
    slot[base + 5] = vertices[2];
    slot[base + 7] = vertices[3];
}

void GeLayer::RebuildDL() {
    if (layer.IsNull())
        return;
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Push(kRebuildColour, kGeLayerPath, 0, "Sp::GeLayer::RebuildDL");
    const CellRect& r = builtRect;
    // Vertices are stored relative to the middle cell, which keeps them small enough for 16 bits.
    // Draw() works out the same middle from builtRect and adds it back, so the two formulas must
    // stay the same.
    const s32 cx = r.x0 + (s32(r.Width()) >> 1), cy = r.y0 + (s32(r.Height()) >> 1);
    const u32 slotWords = SlotWords();
    const bool sixteen = slotWords == kSlotWords16;

    // The vertex function's corners, each computed once per rebuild: a byte a
    // corner telling whether it is known, then its vertex word.
    const u32 cornersWide = r.Width() + 1;
    const u64 corners = u64(cornersWide) * (r.Height() + 1);
    u8* known = nullptr;
    u32* cornerWords = nullptr;
    unsigned long value = 0x00FFFFFF;
    if (vertexFunction) {
        // The flags are rounded up to a multiple of 4 so that the words behind them are aligned. A
        // view of 18 x 14 cells has 19 x 15 = 285 corners: 288 flag bytes and 1140 bytes of words.
        // The buffer is a shared one, so the vertex function must not use it while the list is
        // built.
        const u64 flagBytes = (corners + 3) & ~u64(3);
        if (flagBytes + 4 * corners > kSharedTempBufferSize)
            Panicf("3D layer \"%s\": a view of %u x %u cells has %llu corners, more than the vertex cache holds",
                   layer.Name(), r.Width(), r.Height(), static_cast<unsigned long long>(corners));
        known = g_sharedTempBuffer;
        std::memset(known, 0, size_t(flagBytes));
        cornerWords = reinterpret_cast<u32*>(g_sharedTempBuffer + flagBytes);
    }
    // Neighbouring cells take a shared corner from the cache, so the function runs once for it and
    // the quads meet without a gap.
    auto corner = [&](s32 x, s32 y) -> u32 {
        const u32 index = u32(y - r.y0) * cornersWide + u32(x - r.x0);
        if (!known[index]) {
            Vec2D pos{fx32(u32(x) << 16), fx32(u32(y) << 16)};
            vertexFunction(vertexFunctionArg, pos, value);
            // A vertex step is one pixel here, so the shift drops the 12 fraction bits. A corner
            // two cells right of the middle that the function leaves alone gives (2 << 16) >> 12 =
            // 32, the same as the plain path below.
            const s32 vx = s32(u32(pos.x) - (u32(cx) << 16)) >> 12, vy = s32(u32(pos.y) - (u32(cy) << 16)) >> 12;
            cornerWords[index] = Vertex(vx, vy);
            known[index] = 1;
        }
        return cornerWords[index];
    };

    u32* slot = m_pDL;
    u32 i = 0;
    for (s32 y = r.y0; y < r.y1; ++y) {
        for (s32 x = r.x0; x < r.x1; ++x) {
            // i moves on for empty cells too, while slot does not: ids are found by position, but
            // the used slots are packed at the front of the list.
            const u16 id = screen[i++];
            if (id == 0)
                continue;
            const bool flagged = tileset->MatrixIs256(id);
            // The texture address is fixed into the slot, so the tileset must already have this
            // matrix mapped, which RebuildScreen() has seen to.
            slot[2] = (tileset->TexAddr(id) >> 3) | (flagged ? 0x30900000u : 0x2C900000u);
            if (sixteen) {
                // The top four bits of the matrix's entry choose one of 16 palettes. A 16-colour
                // palette is 32 bytes, two steps of the palette base, so palette 3 adds 6.
                const u32 p = ReadLE32(tileset->m_tilesetRef.Bytes() + 520 + 16 * id) >> 28;
                slot[3] = flagged ? paletteBase : paletteBase + 2 * p;
            }
            u32 v[4];
            if (vertexFunction) {
                v[0] = corner(x, y + 1);
                v[1] = corner(x + 1, y + 1);
                v[2] = corner(x + 1, y);
                v[3] = corner(x, y);
            } else {
                const s32 left = (x - cx) * 16, bottom = (y - cy) * 16;
                v[0] = Vertex(left, bottom + 16);
                v[1] = Vertex(left + 16, bottom + 16);
                v[2] = Vertex(left + 16, bottom);
                v[3] = Vertex(left, bottom);
            }
            WriteSlotVertices(slot, v);
            slot += slotWords;
        }
    }
    // Covers only the slots written this time; older ones may remain behind them and are not part
    // of the call.
    m_dlSize = u32(slot - m_pDL);
    // Kept: a view whose every cell is non-empty fills the list exactly and
    // stops the game here; callers size capacity above the non-empty cells
    // that can be in view, and nothing is written past the list.
    PanicUnless(m_dlSize < m_dlMaxSize, kGeLayerPath, 900, "m_dlSize < m_dlMaxSize");
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Pop(kGeLayerPath, 0, "Sp::GeLayer::RebuildDL");
}

void GeLayer::Draw(fx32 depth, u32 paletteAddr, u32 colour, u32 polygonId, u32, u32 alpha) {
    // The hardware would draw alpha 0 as a wire frame. Leaving here also means that a fully
    // transparent layer does not help the rebuild queue along.
    if (alpha == 0)
        return;
    // Comes before the size test because the rebuild may be this layer's own first one, which
    // gives it something to draw.
    CycleRebuildQueue();
    if (m_dlSize == 0)
        return;
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Push(kDrawColour, kGeLayerPath, 0, "Sp::GeLayer::Draw");
    if (SlotWords() == kSlotWords16 && (paletteAddr >> 4) != paletteBase) {
        // Adding the difference keeps each slot's own palette offset. Going from 0x20 to 0x18
        // wraps to a huge unsigned delta, yet the addition wraps back: 0x26 becomes 0x1E. Slots
        // past m_dlSize need no change, as RebuildDL() writes their palette word afresh before
        // they are used.
        const u32 delta = (paletteAddr >> 4) - paletteBase;
        for (u32 at = 0; at < m_dlSize; at += kSlotWords16)
            m_pDL[at + 3] += delta;
        paletteBase = paletteAddr >> 4;
    }
    const CellRect& r = builtRect;
    const s32 cx = r.x0 + (s32(r.Width()) >> 1), cy = r.y0 + (s32(r.Height()) >> 1);
    const fx32 qx = fx32(u32(cx) << 16), qy = fx32(u32(cy) << 16);
    // Puts the middle cell's place, taken through the matrix, into the translation, since the
    // vertices are relative to that cell.
    const fx32 px = position.x + FX_MulFunc(matrix._00, qx) + FX_MulFunc(matrix._10, qy);
    const fx32 py = position.y + FX_MulFunc(matrix._01, qx) + FX_MulFunc(matrix._11, qy);
    const u32 colour555 = (colour >> 19) | ((colour >> 6) & 0x3E0) | ((colour << 7) & 0x7C00);
    // Unlike a frame's matrix, this one is not shifted by 5: a cell is 16 vertex steps, which the
    // scale by 128 turns into half a unit, and that is already 16 pixels at 32 pixels a unit. Only
    // the position needs the shift. The last six words push again, scale and start the quads that
    // the slots continue.
    const u32 block[24] = {0x00171110,
                           1,
                           u32(matrix._00),
                           u32(matrix._01),
                           0,
                           u32(matrix._10),
                           u32(matrix._11),
                           0,
                           0,
                           0,
                           4096,
                           u32(px >> 5),
                           u32(py >> 5),
                           u32(depth),
                           0x002B2029,
                           polygonId << 24 | 0xC0 | alpha << 16,
                           colour555,
                           paletteAddr >> 4,
                           0x401B1110,
                           1,
                           0x80000,
                           0x80000,
                           0,
                           1};
    AppendInline(block, 24);
    AppendCall(m_dlHandle, m_dlSize);
    // Ends the vertices and pops both matrices pushed by the block. Here the pushes and the pop
    // all stand in the command list, so the called list can be cut to any number of slots.
    const u32 tail[2] = {0x1241, 2};
    AppendInline(tail, 2);
    if (ColorBarProfiler::g_bProfiling)
        ColorBarProfiler::Pop(kGeLayerPath, 0, "Sp::GeLayer::Draw");
}

}  // namespace Sp
