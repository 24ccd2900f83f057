/*
 * Shows a tile map layer on a hardware background. Init reads the layer file, loads its tileset
 * and reserves screen memory. A screen-resident layer writes its whole map there once; for others
 * SetTransform works out which rect of characters is in view and builds it as 32-bit logical
 * entries, which BuildPhysical turns into the 16-bit words of the hardware. With a dynamically
 * loading tileset a changed layer waits in g_changedBgLayers until EndEngineFrame has mapped its
 * tiles; otherwise it is presented at once. Draw passes on the scroll and matrix SetTransform
 * left.
 */
#include "SpBgLayer.h"

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "GfxRegs.h"
#include "IntrusiveList.h"
#include "Memory.h"
#include "Panic.h"
#include "VRamBank.h"

namespace Sp {

namespace {

const u32 kScreenSlotBytes = 2048;
const s32 kScreenW = 320, kScreenH = 240;

// Layers whose new rect waits for EndEngineFrame. The links live in the layers themselves, so a
// layer can be in the list once and must leave it before it is destroyed.
IntrusiveList<BgLayer, &BgLayer::changedNext, &BgLayer::changedPrev> g_changedBgLayers;

// Rounds up to whole slots of 2 bytes per entry: a 64 x 32 screen has 2048 entries, 4096 bytes, 2
// slots.
u32 ScreenSlots(u32 entries) { return (entries * 2 + kScreenSlotBytes - 1) / kScreenSlotBytes; }

// Floor and ceiling of an fx32 pixel value in 8-pixel characters.
s32 FloorChars(s64 v) { return static_cast<s32>(v >> 15); }
// An fx32 has 12 fraction bits and a character 8 pixels, hence the shift by 15. One pixel, 4096,
// gives floor 0 and ceiling 1; minus one pixel gives -1 and 0.
s32 CeilChars(s64 v) { return static_cast<s32>((v + 32767) >> 15); }
// C++ division rounds towards zero, which would put -1 / 32 in submap 0; this gives -1. b must be
// positive.
s32 FloorDiv(s32 a, s32 b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
s32 CeilDiv(s32 a, s32 b) { return -FloorDiv(-a, b); }
// Brings a negative index into 0 to n - 1 as well: -1 with n = 4 gives 3.
s32 Wrap(s32 a, s32 n) { return ((a % n) + n) % n; }
s32 EvenDown(s32 v) { return v & ~1; }
s32 EvenUp(s32 v) { return (v + 1) & ~1; }

bool IsIdentity(const MtxFx22& m) { return (m._00 ^ ((m._00 ^ m._11) | m._01 | m._10)) == FX32_ONE; }

// Divides v by the squared length of the row (a, b), rounding the 24-bit fraction of the squares
// back to 12 bits. A row (2.0, 0) has 4.0, so its 2.0 becomes 0.5: a layer drawn twice as large is
// stepped through at half speed. A row whose square rounds to 0 gives 0 instead of a division by
// zero.
fx32 RowScale(fx32 a, fx32 b, fx32 v) {
    const s64 sum = (static_cast<s64>(a) * a + static_cast<s64>(b) * b + 2048) >> 12;
    return sum == 0 ? 0 : FX_Div(v, static_cast<fx32>(sum));
}

// x1 and y1 lie just outside the rect, so equal edges mean an empty one.
struct Rect {
    s32 x0, y0, x1, y1;
};

}  // namespace

BgLayer::BgLayer() { Clear(); }

// Clear has to come before Init, because Init starts with Shutdown, which looks at entries and
// frees the pointers.
BgLayer::BgLayer(u32 engine, u32 bg, const FileRef<LAYER>& file, u32 flags, u32 maxVisibleTiles) {
    Clear();
    Init(engine, bg, file, flags, maxVisibleTiles);
}

BgLayer::BgLayer(u32 engine, u32 bg, const char* fileName, u32 flags, u32 maxVisibleTiles) {
    Clear();
    Init(engine, bg, FileManager::MakeRef<LAYER>(fileName), flags, maxVisibleTiles);
}

BgLayer::~BgLayer() { Shutdown(); }

// Sets the fields without releasing anything, so it is meant for a layer that owns nothing yet;
// file is left as it is.
void BgLayer::Clear() {
    engine = bg = flags = 0;
    submapBlocks = nullptr;
    cellWords = nullptr;
    matrixIdMask = 0;
    originX = originY = 0;
    tileset = nullptr;
    matrices = nullptr;
    widthLog2 = heightLog2 = width = height = entries = 0;
    physicalScreen = nullptr;
    screenBase = screenSizeBits = 0;
    shownX0 = shownY0 = shownX1 = shownY1 = 0;
    shownRepeatFlags = 0;
    currentLogicalScreen = nullptr;
    rectX0 = rectY0 = rectX1 = rectY1 = 0;
    repeatFlags = 0;
    nextLogicalScreen = nullptr;
    hardwareMatrix = MtxFx22{FX32_ONE, 0, 0, FX32_ONE};
    hardwareScrollX = hardwareScrollY = 0;
    changedNext = changedPrev = nullptr;
    m_info = LayerInfo();
    m_queued = false;
}

void BgLayer::Init(u32 engine, u32 bg, const FileRef<LAYER>& file, u32 flags, u32 maxVisibleTiles) {
    const FileRef<LAYER> keep(file);  // may be our own file, which Shutdown releases
    Shutdown();
    this->engine = engine;
    this->bg = bg;
    this->flags = flags;
    // When the parameter is this layer's own file, Shutdown has just emptied it. This assignment
    // fills it again, so it has to stand before the first use of file below.
    this->file = keep;
    m_info = LayerInfo::Read(file);
    // Both pointers go straight into the cached file, which the reference in this->file keeps in
    // memory.
    submapBlocks = file.Bytes() + m_info.submapBlocksAt;
    cellWords = file.Bytes() + m_info.cellsAt;
    matrixIdMask = m_info.MatrixIdMask();
    originX = originY = 0;

    const FileRef<TILESET> tilesetFile = FileManager::MakeRef<TILESET>(LayerNamedFile(file, m_info.tileset, "tileset"));
    tileset = BgTileset::Load(bg, tilesetFile, maxVisibleTiles);
    // Borrowed from the tileset, so Shutdown clears it together with the tileset.
    matrices = tileset->Matrices();

    const bool affine = (flags & kAffine) != 0;
    const bool resident = (flags & kScreenResident) != 0;
    if (affine && !tileset->is8Bit)
        Panicf("Cannot display affine layer with 4-bit tileset \"%s\" - must be 8-bit", tileset->file.Name());
    if (affine && bg <= 1)
        Panicf("Bg%u cannot be used in affine mode.  Only bg2 and bg3", bg);
    if (resident && tileset->IsDynamicallyLoading())
        Panic("kScreenResident may not be used with dynamic tilesets");

    const u32 w = m_info.width, h = m_info.height;
    // A submap is 32 characters wide and high, so 1, 2 or 4 submaps give 2^5, 2^6 or 2^7
    // characters. The map must match a screen size exactly, as it is written once and never moved.
    if (resident && affine) {
        if (w == 1 && h == 1) {
            widthLog2 = heightLog2 = 5;
            screenSizeBits = 1;
        } else if (w == 2 && h == 2) {
            widthLog2 = heightLog2 = 6;
            screenSizeBits = 2;
        } else if (w == 4 && h == 4) {
            widthLog2 = heightLog2 = 7;
            screenSizeBits = 3;
        } else {
            Panicf(
                "Layer \"%s\" has illegal submap dimensions (%d x %d) for affine screen-resident.  Must be 1x1, "
                "2x2, or 4x4",
                file.Name(), static_cast<int>(w), static_cast<int>(h));
        }
    } else if (resident) {
        if (w <= 2 && h <= 2) {
            widthLog2 = w == 1 ? 5 : 6;
            heightLog2 = h == 1 ? 5 : 6;
            // Bit 0 doubles the width and bit 1 the height: 1 x 2 submaps give 32 x 64 characters
            // and the value 2.
            screenSizeBits = (w == 2 ? 1 : 0) | (h == 2 ? 2 : 0);
        } else {
            Panicf(
                "Layer \"%s\" has illegal submap dimensions (%d x %d) for text screen-resident.  Must be 1x1, "
                "1x2, 2x1, or 2x2",
                file.Name(), static_cast<int>(w), static_cast<int>(h));
        }
    } else if (affine) {
        widthLog2 = heightLog2 = (flags & kLargeAffine) ? 7 : 6;
        screenSizeBits = (flags & kLargeAffine) ? 3 : 2;
    } else {
        // 64 x 32 characters hold any unscaled view: 320 x 240 pixels are 40 x 30 characters, and
        // widening to even edges adds at most 2 each way.
        widthLog2 = 6;
        heightLog2 = 5;
        screenSizeBits = 1;
    }
    width = 1u << widthLog2;
    height = 1u << heightLog2;
    entries = width * height;

    QDT_SetLayerScreenSize(static_cast<int>(bg), static_cast<int>(entries * 2));
    screenBase = static_cast<u32>(BgVram::AllocScreenSlots(engine, ScreenSlots(entries))) * kScreenSlotBytes;
    BgVram::Dump(engine);
    if (bg <= 1) {
        const u32 reg = bg == 0 ? REG_BG0CNT_OFFSET : REG_BG1CNT_OFFSET;
        u16 cnt = HW_RegRead16(reg);
        // Replaces the size in bits 14-15 and the slot number in bits 8-12, and keeps the other
        // bits. Slot 5 with size 1 puts in 0x4500.
        cnt = static_cast<u16>((cnt & ~0xDF00u) | screenSizeBits << 14 | ((screenBase / kScreenSlotBytes) & 31) << 8);
        HW_RegWrite16(reg, cnt);
    }

    // An empty shown rect makes the first real view count as a change, and means the uncleared
    // currentLogicalScreen is not read before Present has swapped in a built one.
    shownX0 = shownY0 = shownX1 = shownY1 = 0;
    shownRepeatFlags = 0;
    if (resident) {
        WriteResidentMap();
        return;
    }
    physicalScreen = static_cast<u16*>(Memory::Alloc(entries * 2));
    Memory::SetPtrDescription(physicalScreen, "Physical screen");
    for (u32 i = 0; i < entries; ++i)
        physicalScreen[i] = 0;
    currentLogicalScreen = static_cast<u32*>(Memory::Alloc(entries * 4));
    Memory::SetPtrDescription(currentLogicalScreen, "Logical screen");
    // Two logical screens are kept because MapBands needs the entries being left as well as the
    // new ones.
    nextLogicalScreen = static_cast<u32*>(Memory::Alloc(entries * 4));
    Memory::SetPtrDescription(nextLogicalScreen, "Logical screen");
}

// The whole map of a screen-resident layer is written once, here: its size
// equals the screen buffer's, so no view ever needs another part of it.
void BgLayer::WriteResidentMap() {
    const s32 w = 32 * m_info.width, h = 32 * m_info.height;
    u32* logical = static_cast<u32*>(Memory::Alloc(static_cast<u32>(w * h) * 4));
    BuildLogical(logical, 0, 0, w, h, 0);
    // BuildPhysical and WritePhysical work on the member, so it is set for the length of this call
    // and nulled afterwards, which keeps Shutdown from freeing it again.
    physicalScreen = static_cast<u16*>(Memory::Alloc(entries * 2));
    BuildPhysical(logical, w, h);
    WritePhysical();
    Memory::Free(physicalScreen);
    physicalScreen = nullptr;
    Memory::Free(logical);
}

void BgLayer::Shutdown() {
    Memory::Free(physicalScreen);
    physicalScreen = nullptr;
    // entries tells whether slots are held. It gives the number to free, so it is zeroed after the
    // call, and a second Shutdown then skips this.
    if (entries) {
        BgVram::FreeScreenSlots(engine, screenBase / kScreenSlotBytes, ScreenSlots(entries));
        entries = 0;
        if (!file.IsNull())
            BgVram::Dump(engine);
    }
    Memory::Free(currentLogicalScreen);
    currentLogicalScreen = nullptr;
    Memory::Free(nextLogicalScreen);
    nextLogicalScreen = nullptr;
    // Has to happen before the tileset goes, since EndEngineFrame uses the tileset of every queued
    // layer.
    Dequeue();
    BgTileset::Release(tileset);
    tileset = nullptr;
    matrices = nullptr;
    // With file empty, SetTransform and Draw return at once, so the pointers into the file left in
    // submapBlocks and cellWords are not followed.
    file.Reset();
}

// A layer point p appears on screen at (p - origin) * matrix + position; this works backwards from
// the screen to the part of the layer in view. position and origin are fx32 pixels, while the rect
// is in characters.
void BgLayer::SetTransform(const MtxFx22& matrix, const Vec2D& position, u32 repeatFlags) {
    if (file.IsNull())
        return;

    // The visible region in layer space.
    s64 minX, minY, maxX, maxY, cornerX, cornerY;
    if (IsIdentity(matrix)) {
        // Without scale or turn, the layer point at the screen's top left is origin - position. 64
        // bits keep the difference and the added screen size from overflowing.
        cornerX = static_cast<s64>(originX) - position.x;
        cornerY = static_cast<s64>(originY) - position.y;
        minX = cornerX;
        minY = cornerY;
        maxX = cornerX + (static_cast<s64>(kScreenW) << 12);
        maxY = cornerY + (static_cast<s64>(kScreenH) << 12);
    } else {
        MtxFx22 inverse;
        // No member has been changed yet, so the layer keeps its last view.
        if (MTX_Inverse22(&matrix, &inverse) != 0)
            return;  // a singular matrix shows nothing new
        // Where the layer's point (0, 0) lands on screen. With scale 2, origin 10 and position 100
        // it is 100 - 20 = 80, so screen x 0 maps back to (0 - 80) / 2 = -40.
        const fx32 p0x = position.x + FX_Mul(-originX, matrix._00) + FX_Mul(-originY, matrix._10);
        const fx32 p0y = position.y + FX_Mul(-originX, matrix._01) + FX_Mul(-originY, matrix._11);
        const s32 corners[4][2] = {{0, 0}, {kScreenW, 0}, {kScreenW, kScreenH}, {0, kScreenH}};
        for (int i = 0; i < 4; ++i) {
            const fx32 dx = (corners[i][0] << 12) - p0x, dy = (corners[i][1] << 12) - p0y;
            const s64 x = FX_Mul(dx, inverse._00) + FX_Mul(dy, inverse._10);
            const s64 y = FX_Mul(dx, inverse._01) + FX_Mul(dy, inverse._11);
            // Corner 0 is the screen's top left and becomes the scroll position; the box around
            // all four corners decides which characters are needed.
            if (i == 0) {
                minX = maxX = cornerX = x;
                minY = maxY = cornerY = y;
            } else {
                minX = x < minX ? x : minX;
                maxX = x > maxX ? x : maxX;
                minY = y < minY ? y : minY;
                maxY = y > maxY ? y : maxY;
            }
        }
    }

    // The rect in characters, even on every side, cut to the buffer.
    s32 x0 = EvenDown(FloorChars(minX)), y0 = EvenDown(FloorChars(minY));
    s32 x1 = EvenUp(CeilChars(maxX)), y1 = EvenUp(CeilChars(maxY));
    // A view wider than the buffer loses the same amount on both sides, so its middle stays. 0 to
    // 70 in 64 characters has 6 too many and becomes 3 to 67.
    const s32 ex = (x1 - x0) - static_cast<s32>(width);
    if (ex > 0) {
        x0 += ex / 2;
        x1 -= ex / 2 + (ex & 1);
    }
    const s32 ey = (y1 - y0) - static_cast<s32>(height);
    if (ey > 0) {
        y0 += ey / 2;
        y1 -= ey / 2 + (ey & 1);
    }
    // The cut can leave odd edges. Rounding inwards, 3 to 67 becomes 4 to 66, restores whole 2 x 2
    // cells without outgrowing the buffer again.
    x0 = EvenUp(x0);
    y0 = EvenUp(y0);
    x1 = EvenDown(x1);
    y1 = EvenDown(y1);

    hardwareMatrix._00 = RowScale(matrix._00, matrix._01, matrix._00);
    hardwareMatrix._01 = RowScale(matrix._00, matrix._01, matrix._01);
    hardwareMatrix._10 = RowScale(matrix._10, matrix._11, matrix._10);
    hardwareMatrix._11 = RowScale(matrix._10, matrix._11, matrix._11);

    if (flags & kScreenResident) {
        // The whole map is in the buffer from its origin on.
        hardwareScrollX = static_cast<fx32>(cornerX);
        hardwareScrollY = static_cast<fx32>(cornerY);
        return;
    }
    // The rect's first character sits at the buffer's origin, so the scroll is measured from
    // there. A corner at 100 pixels has x0 = 12, which is 96 pixels, and leaves a scroll of 4. It
    // is set before the comparison below because it can change while the rect does not.
    hardwareScrollX = static_cast<fx32>(cornerX - static_cast<s64>(x0) * 32768);
    hardwareScrollY = static_cast<fx32>(cornerY - static_cast<s64>(y0) * 32768);

    rectX0 = x0;
    rectY0 = y0;
    rectX1 = x1;
    rectY1 = y1;
    this->repeatFlags = repeatFlags;
    if (x0 == shownX0 && y0 == shownY0 && x1 == shownX1 && y1 == shownY1 && repeatFlags == shownRepeatFlags) {
        // An earlier call of this frame may have queued another rect: this
        // call wins, and the shown map stays.
        Dequeue();
        return;
    }

    // Goes into the spare screen, so the current one still describes what is shown. A second call
    // before the frame ends simply overwrites it, and Enqueue then finds the layer already queued.
    BuildLogical(nextLogicalScreen, x0, y0, x1, y1, repeatFlags);
    if (tileset->IsDynamicallyLoading())
        Enqueue();
    else
        Present();
}

// A cell or a matrix entry is checked where a view shows it, so that a file
// keeping stale entries in parts no view reaches still loads; what is shown
// never reads past the tileset's matrices or characters.
const u8* BgLayer::ShownMatrix(u32 cell) const {
    const u32 id = ReadLE16(cellWords + 2 * cell) & matrixIdMask;
    if (id >= tileset->MatrixCount())
        Panicf("Layer \"%s\": cell %u names matrix %u, tileset \"%s\" has %u", file.Name(), cell, id,
               tileset->file.Name(), tileset->MatrixCount());
    return matrices + kTilesetMatrixBytes * id;
}

// Bits 16-25 of an entry must be clear as well: both screen builds take the
// flip and palette bits from above them.
u32 BgLayer::ShownCharacter(const u8* matrix, u32 k) const {
    // k picks one character of the 2 x 2 cell: 0 and 1 are the upper pair, 2 and 3 the lower.
    const u32 entry = ReadLE32(matrix + 4 * k);
    const u32 character = entry & 0x3FFFFFF;
    if (character >= tileset->CharCount())
        Panicf("Tileset \"%s\": matrix %u names character %u of %u", tileset->file.Name(),
               static_cast<u32>((matrix - matrices) / kTilesetMatrixBytes), character, tileset->CharCount());
    return entry;
}

// Fills out with the rect's entries, row by row at the rect's own width; all edges are in
// characters and must be even. What lies outside the map without a repeat flag stays 0.
void BgLayer::BuildLogical(u32* out, s32 x0, s32 y0, s32 x1, s32 y1, u32 repeat) const {
    const s32 rowLength = x1 - x0;
    const s32 w = m_info.width, h = m_info.height;
    for (s32 i = 0; i < rowLength * (y1 - y0); ++i)
        out[i] = 0;
    // Visits the submap rows the rect touches. For y from -2 to 30 these are -1 and 0; with
    // kRepeatY and h = 4, row -1 shows submap row 3.
    for (s32 sy = FloorDiv(y0, 32); sy < CeilDiv(y1, 32); ++sy) {
        if (!(repeat & kRepeatY) && (sy < 0 || sy >= h))
            continue;
        const s32 ry = Wrap(sy, h);
        // r0 and r1 bound the rows of 2 x 2 cells, 16 to a submap, that lie in the rect. For y0 =
        // -2 and sy = -1, r0 is -1 + 16 = 15, so just the last cell row is taken, and it lands on
        // output row 0.
        const s32 r0 = y0 / 2 - 16 * sy > 0 ? y0 / 2 - 16 * sy : 0;
        const s32 r1 = y1 / 2 - 16 * sy < 16 ? y1 / 2 - 16 * sy : 16;
        for (s32 sx = FloorDiv(x0, 32); sx < CeilDiv(x1, 32); ++sx) {
            if (!(repeat & kRepeatX) && (sx < 0 || sx >= w))
                continue;
            const s32 rx = Wrap(sx, w);
            const u32 block = ReadLE16(submapBlocks + 2 * (ry * w + rx));
            const s32 c0 = x0 / 2 - 16 * sx > 0 ? x0 / 2 - 16 * sx : 0;
            const s32 c1 = x1 / 2 - 16 * sx < 16 ? x1 / 2 - 16 * sx : 16;
            for (s32 r = r0; r < r1; ++r) {
                const s32 ly = 2 * (16 * sy + r) - y0;
                for (s32 c = c0; c < c1; ++c) {
                    u32* at = out + ly * rowLength + (2 * (16 * sx + c) - x0);
                    const u8* matrix = ShownMatrix(block * kBlockCells + r * 16 + c);
                    at[0] = ShownCharacter(matrix, 0);
                    at[1] = ShownCharacter(matrix, 1);
                    // The lower pair goes one output row down, which stays inside out only because
                    // the rect has even edges.
                    at[rowLength] = ShownCharacter(matrix, 2);
                    at[rowLength + 1] = ShownCharacter(matrix, 3);
                }
            }
        }
    }
}

// Places the rect at the buffer's origin, whatever part of the layer it shows; it must not be
// larger than width x height.
void BgLayer::BuildPhysical(const u32* logical, s32 rectWidth, s32 rectHeight) {
    const bool affine = (flags & kAffine) != 0;
    const bool streaming = tileset->IsDynamicallyLoading();
    const u32 blocksPerRow = width / 32;
    for (s32 y = 0; y < rectHeight; ++y) {
        for (s32 x = 0; x < rectWidth; ++x) {
            const u32 e = logical[y * rectWidth + x];
            // The flip and palette bits, from bit 26 up, move down to bits 10-15 beside the
            // character number: 0x04000005 becomes 0x0405. With streaming, the number is first
            // looked up in the tileset's table, so its tiles must have been mapped before.
            const u16 hw = streaming ? static_cast<u16>(tileset->logicalToPhysical[e & 0xFFFFF] | e >> 16)
                                     : static_cast<u16>(e | e >> 16);
            const u32 at =
                affine ? y * width + x : ((y / 32) * blocksPerRow + x / 32) * 1024 + (y % 32) * 32 + (x % 32);
            // An affine screen is one plain grid. A text screen is made of 32 x 32 blocks of 1024
            // entries: in a 64-wide one, x = 40, y = 3 lies in block 1 at 1024 + 96 + 8 = 1128.
            physicalScreen[at] = hw;
        }
    }
}

void BgLayer::WritePhysical() { BgVram::Write(engine, screenBase, physicalScreen, entries * 2); }

// Makes the wanted rect the shown one and writes it out. Swapping the pointers turns the old
// screen into the scratch buffer for the next build, so MapBands must have unmapped its tiles by
// then.
void BgLayer::Present() {
    u32* t = currentLogicalScreen;
    currentLogicalScreen = nextLogicalScreen;
    nextLogicalScreen = t;
    shownX0 = rectX0;
    shownY0 = rectY0;
    shownX1 = rectX1;
    shownY1 = rectY1;
    shownRepeatFlags = repeatFlags;
    BuildPhysical(currentLogicalScreen, shownX1 - shownX0, shownY1 - shownY0);
    WritePhysical();
}

void BgLayer::Enqueue() {
    // Appending a layer twice would break the links it carries.
    if (m_queued)
        return;
    g_changedBgLayers.Append(this);
    m_queued = true;
}

void BgLayer::Dequeue() {
    if (!m_queued)
        return;
    g_changedBgLayers.Remove(this);
    m_queued = false;
}

// map: the entries of the wanted rect outside the shown one, from the next
// logical screen; otherwise the entries of the shown rect outside the wanted
// one, from the current logical screen. Bands in order: rows above, then the
// left and right columns of the rows that overlap, then rows below.
void BgLayer::MapBands(bool map) {
    // n is the rect whose entries are visited and o the one left out. Moving from columns 0-41 to
    // 2-43 maps columns 42 and 43, and the second pass unmaps columns 0 and 1.
    Rect n = map ? Rect{rectX0, rectY0, rectX1, rectY1} : Rect{shownX0, shownY0, shownX1, shownY1};
    Rect o = map ? Rect{shownX0, shownY0, shownX1, shownY1} : Rect{rectX0, rectY0, rectX1, rectY1};
    // With other repeat flags the overlap may show other cells: every entry
    // then counts as entering (and every shown one as leaving).
    if (repeatFlags != shownRepeatFlags)
        o = Rect{0, 0, 0, 0};
    const u32* source = map ? nextLogicalScreen : currentLogicalScreen;
    const s32 rowLength = n.x1 - n.x0;
    auto span = [&](s32 y, s32 xa, s32 xb) {
        if (xb <= xa)
            return;
        // The source screen was built for n, so its row length and origin come from n, not from o.
        const u32* at = source + (y - n.y0) * rowLength + (xa - n.x0);
        if (map)
            tileset->MapTiles(at, static_cast<u32>(xb - xa));
        else
            tileset->UnmapTiles(at, static_cast<u32>(xb - xa));
    };
    // If n ends above o, all its rows are handled here and the later loops find none.
    const s32 aboveEnd = n.y1 < o.y0 ? n.y1 : o.y0;
    for (s32 y = n.y0; y < aboveEnd; ++y)
        span(y, n.x0, n.x1);
    const s32 midStart = n.y0 > o.y0 ? n.y0 : o.y0, midEnd = n.y1 < o.y1 ? n.y1 : o.y1;
    for (s32 y = midStart; y < midEnd; ++y) {
        span(y, n.x0, n.x1 < o.x0 ? n.x1 : o.x0);
        span(y, n.x0 > o.x1 ? n.x0 : o.x1, n.x1);
    }
    const s32 belowStart = n.y0 > o.y1 ? n.y0 : o.y1;
    // Starting no earlier than aboveEnd keeps a row from being counted twice.
    for (s32 y = belowStart > aboveEnd ? belowStart : aboveEnd; y < n.y1; ++y)
        span(y, n.x0, n.x1);
}

void BgLayer::Draw(u32 priority, u32) const {
    if (file.IsNull())
        return;
    if (flags & kAffine) {
        GfxRegs::DisplayBgAffine(engine, bg, priority, hardwareMatrix, hardwareScrollX, hardwareScrollY,
                                 hardwareScrollX, hardwareScrollY, static_cast<GXBGScrSizeAffine>(screenSizeBits),
                                 static_cast<GXBGAreaOver>(0), screenBase, tileset->charBase);
    } else {
        // Text mode scrolls by whole pixels, so the 12 fraction bits are dropped, and the matrix
        // has no effect here.
        GfxRegs::DisplayBg(engine, bg, priority, hardwareScrollX >> 12, hardwareScrollY >> 12,
                           static_cast<GXBGScrSizeText>(screenSizeBits), static_cast<GXBGColorMode>(tileset->is8Bit),
                           screenBase, tileset->charBase, static_cast<GXBGExtPltt>(0));
    }
}

// Gives the rect last presented, not one still queued; for a screen-resident layer it stays empty.
void BgLayer::GetShownRect(s32& x0, s32& y0, s32& x1, s32& y1) const {
    x0 = shownX0;
    y0 = shownY0;
    x1 = shownX1;
    y1 = shownY1;
}

void BgLayer::BeginEngineFrame() {}

// Brings all queued layers up to date in separate passes. Every layer maps its entering tiles
// before any unmaps its leaving ones, so a tile doing both is mapped before it is unmapped.
// Present comes last: it replaces the shown rect and swaps the screens that both MapBands passes
// read, and its BuildPhysical needs the tile numbers settled.
void BgLayer::EndEngineFrame() {
    for (BgLayer* l = g_changedBgLayers.head; l; l = l->changedNext)
        l->MapBands(true);
    for (BgLayer* l = g_changedBgLayers.head; l; l = l->changedNext)
        l->MapBands(false);
    for (BgLayer* l = g_changedBgLayers.head; l; l = l->changedNext)
        l->tileset->SwapPhysicalTiles();
    while (BgLayer* l = g_changedBgLayers.head) {
        // Taking the layer out first moves the head on, which is what ends the loop.
        l->Dequeue();
        l->Present();
    }
}

}  // namespace Sp
