// Emulated display hardware: registers, memories, display functions, VRAM
// bank bookkeeping and the loads into the emulated memories.
#include "AmbrelGX.h"

#include "AmbrelFX.h"
#include "AmbrelGlue.h"
#include "AmbrelMI.h"
#include "AmbrelOS.h"
#include "AmbrelOSi.h"
#include "AmbrelOSl.h"

// Stores the display hardware's registers and memories in byte arrays and gives the GX, GXS, G2
// and G2S calls their effect by reading and writing those arrays. Nothing keeps a parsed copy of
// the layer setup: background addresses are worked out from DISPCNT and BGxCNT at each call, so
// those registers must be set before a load or pointer lookup. gGXState records which VRAM banks
// serve which purpose, and bank changes update it together with the control bytes under the lock
// ID that GX_Init obtains. Loads then pass a range check and go by DMA or CPU copy, depending on
// GXi_DmaId and size.
alignas(32) u8 HW_IOREG[HW_IOREG_SIZE];
alignas(32) u8 HW_BG_VRAM[HW_BG_VRAM_SIZE];
alignas(32) u8 HW_OBJ_VRAM[HW_OBJ_VRAM_SIZE];
alignas(32) u8 HW_OAM[HW_OAM_SIZE];
alignas(32) u8 HW_DB_OAM[HW_DB_OAM_SIZE];
alignas(32) u8 HW_DB_BG_VRAM[HW_DB_BG_VRAM_SIZE];
alignas(32) u8 HW_DB_OBJ_VRAM[HW_DB_OBJ_VRAM_SIZE];
alignas(32) u8 SDK_AUTOLOAD_DTCM_START[HW_DTCM_SIZE];
alignas(32) u8 HW_PLTT[HW_PLTT_SIZE];

// Holds one bank mask per purpose plus one for LCDC. Bit 0 is bank A and bit 8 is bank I, so a
// mask needs nine bits.
GXState gGXState;
// DMA channel for the copies below; 0xFFFFFFFF means no channel, and the CPU copies instead.
u32 GXi_DmaId = 3;
// Owner ID handed to the VRAM lock calls. It stays 0 until GX_Init gets an ID, so the bank
// functions need GX_Init to have run first.
u16 GXi_VRamLockId;

// Whether the main display is on. While it is 0, the chosen display mode waits in sDispMode and
// DISPCNT holds mode 0.
static u16 sIsDispOn = 1;
static u16 sDispMode = 0;

namespace {

// These four helpers are plain read-modify-write sequences on HW_IOREG and leave the other bits of
// the register as they were.
void Or16(u32 off, u16 bits) { HW_RegWrite16(off, HW_RegRead16(off) | bits); }
void Clear16(u32 off, u16 bits) { HW_RegWrite16(off, HW_RegRead16(off) & ~bits); }
void Or32(u32 off, u32 bits) { HW_RegWrite32(off, HW_RegRead32(off) | bits); }
void Clear32(u32 off, u32 bits) { HW_RegWrite32(off, HW_RegRead32(off) & ~bits); }

// Zeroes one engine's display registers and makes its affine matrices the
// identity. base is 0 for the main engine, 0x1000 for the sub engine.
void ResetEngineRegisters(u32 base, bool main) {
    if (main) {
        HW_RegWrite16(REG_DISPSTAT_OFFSET, 0);
        HW_RegWrite32(REG_DISPCAPCNT_OFFSET, 0);
    }
    HW_RegWrite32(base + REG_DISPCNT_OFFSET, 0);
    // The bound adds 3 because the last scroll register is four bytes wide, and the loop clears
    // single bytes.
    for (u32 off = REG_BG0CNT_OFFSET; off <= REG_BG3OFS_OFFSET + 3; ++off)
        HW_RegWrite8(base + off, 0);  // BGxCNT and every scroll register
    // Matrix entries have 8 fraction bits, so 0x100 is 1.0. An all-zero matrix would map the whole
    // layer to a single texel, which is why these registers are not just cleared.
    static const u32 kAffine[] = {REG_BG2PA_OFFSET, REG_BG3PA_OFFSET};
    for (u32 pa : kAffine) {
        HW_RegWrite16(base + pa + 0, 0x100);  // PA
        HW_RegWrite16(base + pa + 2, 0);      // PB
        HW_RegWrite16(base + pa + 4, 0);      // PC
        HW_RegWrite16(base + pa + 6, 0x100);  // PD
        HW_RegWrite32(base + pa + 8, 0);      // X
        HW_RegWrite32(base + pa + 12, 0);     // Y
    }
    for (u32 off = REG_WIN0H_OFFSET; off <= REG_BLDY_OFFSET + 1; ++off)
        HW_RegWrite8(base + off, 0);  // windows, mosaic, blending
    HW_RegWrite16(base + REG_ZADADU_BRIGHT_OFFSET, 0);
}

}  // namespace

// ---- Start-up and registers ----------------------------------------------

void GX_Init() {
    // Bits are switched on in three steps. Starting from 0 the register goes 0x8000, 0x820E,
    // 0x820F; the mask 0xFDF1 clears just the bits that 0x20E sets again.
    Or16(REG_POWCNT_OFFSET, 0x8000);
    HW_RegWrite16(REG_POWCNT_OFFSET, (HW_RegRead16(REG_POWCNT_OFFSET) & 0xFDF1) | 0x20E);
    Or16(REG_POWCNT_OFFSET, 0x0001);

    GX_InitGXState();

    // An ID of 0 means "none yet", so the loop asks again if 0 comes back. An ID kept from an
    // earlier call is reused, because the loop is then skipped.
    while (GXi_VRamLockId == 0) {
        s32 id = OS_GetLockID();
        if (id == OS_LOCK_ID_ERROR)
            OS_Terminate();
        GXi_VRamLockId = (u16)id;
    }

    // The main engine is done with main = true because DISPSTAT and DISPCAPCNT exist once and have
    // no counterpart at the sub engine's base.
    ResetEngineRegisters(0, true);
    ResetEngineRegisters(REG_SUB_OFFSET, false);

    initARenderers();
}

void GX_SetVCountEqVal(s32 line) {
    u16 stat = HW_RegRead16(REG_DISPSTAT_OFFSET);
    HW_RegWrite16(REG_DISPSTAT_OFFSET, (u16)(((stat & 0x3F) + ((line & 0xFF) << 8)) | ((line & 0x100) >> 1)));
}

// Returns the previous state as the masked bit, not as 0 or 1: GX_VBlankIntr yields 0 or 8,
// GX_HBlankIntr 0 or 0x10.
static s32 SetDispStatBit(u16 bit, BOOL enable) {
    s32 old = HW_RegRead16(REG_DISPSTAT_OFFSET) & bit;
    if (enable)
        Or16(REG_DISPSTAT_OFFSET, bit);
    else
        Clear16(REG_DISPSTAT_OFFSET, bit);
    return old;
}

s32 GX_VBlankIntr(BOOL enable) { return SetDispStatBit(0x0008, enable); }
s32 GX_HBlankIntr(BOOL enable) { return SetDispStatBit(0x0010, enable); }

BOOL GX_IsDispOn() { return sIsDispOn; }

void GX_DispOff() {
    u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    sIsDispOn = 0;
    // The mode must be saved before it is cleared below, since GX_DispOn takes it from here.
    sDispMode = (u16)((dispcnt & kDispCntModeMask) >> kDispCntModeShift);
    HW_RegWrite32(REG_DISPCNT_OFFSET, dispcnt & ~kDispCntModeMask);
}

void GX_DispOn() {
    sIsDispOn = 1;
    u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    // A saved mode of 0 means there is nothing to return to, so plain graphics mode is chosen.
    if (sDispMode != 0)
        dispcnt = (dispcnt & ~kDispCntModeMask) | ((u32)sDispMode << kDispCntModeShift);
    else
        dispcnt |= kDispCntGraphicsMode;
    HW_RegWrite32(REG_DISPCNT_OFFSET, dispcnt);
}

// While the display is off, the new mode is stored but written to DISPCNT as 0; GX_DispOn brings
// it into force later. The BG mode and the BG0 2D/3D choice take effect at once in either case.
void GX_SetGraphicsMode(GXDispMode dispMode, GXBGMode bgMode, GXBG0As bg0As3d) {
    u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    sDispMode = (u16)dispMode;
    u32 shown = sIsDispOn ? (u32)dispMode : 0u;
    // Clears bits 0-3 and 16-19 so that old mode bits do not mix with the new ones ORed in next.
    dispcnt &= ~0x000F000Fu;
    dispcnt |= (u32)bgMode | ((u32)bg0As3d << 3) | (shown << kDispCntModeShift);
    HW_RegWrite32(REG_DISPCNT_OFFSET, dispcnt);
    // Choosing mode 0 counts as switching the display off. A later call with another mode is then
    // just remembered until GX_DispOn.
    if (dispMode == 0)
        sIsDispOn = 0;
}

void GXS_SetGraphicsMode(GXBGMode bgMode) {
    u32 dispcnt = HW_RegRead32(REG_DB_DISPCNT_OFFSET);
    // Touches the three BG mode bits alone; the display mode and layer bits of the sub engine stay
    // as they are.
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, (dispcnt & ~7u) | ((u32)bgMode & 7u));
}

// The sign of level becomes a mode in the top two bits and its size goes in the low bits: 5 gives
// 0x4005, -5 gives 0x8005, and 0 turns the effect off. The level is not clamped here.
void GXx_SetZadaduBrightness_(void* reg, int level) {
    u16 v = 0;
    if (level > 0)
        v = (u16)(level | 0x4000);
    else if (level < 0)
        v = (u16)(-level | 0x8000);
    HW_Store16(reg, v);
}

int GXx_GetZadaduBrightness_(const void* reg) {
    u16 v = HW_Load16(reg);
    // Reverses the encoding above: 0x8005 >> 14 is 2, so the result is -5. Top bits 0 and 3 both
    // read as no brightness change.
    switch (v >> 14) {
    case 1:
        return v & 0x1F;
    case 2:
        return -(v & 0x1F);
    default:
        return 0;
    }
}

// BLDCNT at reg, BLDALPHA at reg + 2, BLDY at reg + 4.
void G2x_SetBlendAlpha_(void* reg, int plane1, int plane2, int ev1, int ev2) {
    // Builds BLDCNT and BLDALPHA as one 32-bit value so that a single store sets both. 0x40
    // selects alpha blending. With plane1 = 1, plane2 = 4, ev1 = ev2 = 8, low is 0x0441, high is
    // 0x0808 and the stored word is 0x08080441.
    u32 low = (u32)(plane1 | (plane2 << 8) | 0x40) & 0xFFFF;
    u32 high = (u32)(ev1 | (ev2 << 8)) & 0xFFFF;
    HW_Store32(reg, low | (high << 16));
}

// The sign of level picks the effect, 0xC0 toward black or 0x80 toward white, and BLDY gets the
// magnitude. Level 0 takes the white branch with strength 0. The second-target planes become 0,
// and BLDALPHA is left alone.
void G2x_SetBlendBrightness_(void* state, int planes, int level) {
    u8* p = static_cast<u8*>(state);
    if (level < 0) {
        HW_Store16(p, (u16)(planes | 0xC0));
        HW_Store16(p + 4, (u16)-level);
    } else {
        HW_Store16(p, (u16)(planes | 0x80));
        HW_Store16(p + 4, (u16)level);
    }
}

// Sets a brightness effect and the alpha factors together. The second-target planes and BLDALPHA
// matter here for pixels that blend by alpha on their own, such as semi-transparent sprites.
void G2x_SetBlendBrightnessExt_(void* reg, int plane1, int plane2, int ev1, int ev2, int level) {
    u8* p = static_cast<u8*>(reg);
    HW_Store16(p + 2, (u16)(ev1 | (ev2 << 8)));
    HW_Store16(p, (u16)(plane1 | (plane2 << 8) | (level < 0 ? 0xC0 : 0x80)));
    HW_Store16(p + 4, (u16)(level < 0 ? -level : level));
}

// Adjusts the strength of a blend already set up and keeps its planes. With BLDCNT = 0x00C1 and
// level 4, BLDCNT becomes 0x0081 and BLDY 4. If BLDCNT selects alpha or no effect, it keeps that
// setting and BLDY alone is written.
void G2x_ChangeBlendBrightness_(void* state, int level) {
    u8* p = static_cast<u8*>(state);
    u16 cnt = HW_Load16(p);
    if (cnt & 0x80)  // a brightness blend, toward white or black
        HW_Store16(p, (u16)((cnt & ~0xC0) | (level < 0 ? 0xC0 : 0x80)));
    HW_Store16(p + 4, (u16)(level < 0 ? -level : level));
}

// Matrix entries arrive with 12 fraction bits and the registers take 8, hence the shifts by 4:
// 0x1000 (1.0) becomes 0x100.
void G2x_SetBGyAffine_(void* reg, const MtxFx22* mtx, int centerX, int centerY, int x, int y) {
    u8* p = static_cast<u8*>(reg);
    HW_Store16(p + 0, (u16)(mtx->_00 >> 4));
    HW_Store16(p + 2, (u16)(mtx->_01 >> 4));
    HW_Store16(p + 4, (u16)(mtx->_10 >> 4));
    HW_Store16(p + 6, (u16)(mtx->_11 >> 4));
    s64 dx = x - centerX;
    s64 dy = y - centerY;
    // The reference point is the centre plus the matrix applied to the offset from it, so the
    // centre stays fixed under scaling or rotation. With centerX = 128, x = 0, _00 = 0x2000 and
    // _01 = 0, the sum is 524288 - 1048576 = -524288, and >> 4 gives -32768, which is -128.0. The
    // 64-bit terms keep large products from overflowing.
    s64 px = ((s64)centerX * 4096 + mtx->_00 * dx + mtx->_01 * dy) >> 4;
    s64 py = ((s64)centerY * 4096 + mtx->_10 * dx + mtx->_11 * dy) >> 4;
    HW_Store32(p + 8, (u32)px);
    HW_Store32(p + 12, (u32)py);
}

// ---- Addresses -------------------------------------------------------------
//
// The registers can name places up to 0x7F800 bytes into the engine's BG
// VRAM, beyond the 256 KB emulated; such a place has no address here.

namespace {

u32 BgCnt(int bg) { return HW_RegRead16(REG_BG0CNT_OFFSET + 2 * bg); }
u32 BgMode() { return HW_RegRead32(REG_DISPCNT_OFFSET) & 7; }

// DISPCNT bits 27-29 choose a 64 KB block and BGxCNT bits 8-12 a 2 KB step within it. A screen
// base of 3 with block 1 gives 0x10000 + 0x1800 = 0x11800.
u32 TextScrOffset(int bg) {
    u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    return ((dispcnt >> 27) & 7) * 0x10000 + ((BgCnt(bg) >> 8) & 0x1F) * 0x800;
}
// Characters use DISPCNT bits 24-26 and 16 KB steps from BGxCNT bits 2-5. The largest result is
// 0x70000 + 0x3C000 = 0xAC000, so callers must check it against the array size.
u32 TextCharOffset(int bg) {
    u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    return ((dispcnt >> 24) & 7) * 0x10000 + ((BgCnt(bg) >> 2) & 0xF) * 0x4000;
}
// BG2 in mode 5 and BG3 in modes 3-5: a bitmap has no DISPCNT offset.
u32 ExtScrOffset(int bg) {
    // Bit 7 marks a bitmap layer, whose screen base counts in 16 KB steps instead of 2 KB. Without
    // the bit, the layer still uses a tile map and the text formula applies.
    if (BgCnt(bg) & 0x80)
        return ((BgCnt(bg) >> 8) & 0x1F) * 0x4000;
    return TextScrOffset(bg);
}

// Larger than any offset inside HW_BG_VRAM, so BgVramAt turns it into a null pointer without a
// special case.
constexpr u32 kNone = 0xFFFFFFFFu;

// Offsets into HW_BG_VRAM, or kNone where the mode gives no address.
u32 ScrOffset(int bg) {
    // What a layer is depends on the BG mode, so the same BGxCNT value can give different
    // addresses. BG0 and BG1 use the text formula in each mode; BG2 and BG3 need the mode checks
    // below.
    u32 mode = BgMode();
    switch (bg) {
    case 0:
    case 1:
        return TextScrOffset(bg);
    case 2:
        if (mode == 7)
            return kNone;
        // In mode 6 BG2 is one large bitmap that starts at the beginning of BG VRAM, so its base
        // bits are not consulted.
        if (mode == 6)
            return 0;
        if (mode == 5)
            return ExtScrOffset(2);
        return TextScrOffset(2);
    default:
        if (mode >= 6)
            return kNone;
        if (mode >= 3)
            return ExtScrOffset(3);
        return TextScrOffset(3);
    }
}

// A bitmap layer has no character data, so BG2 and BG3 give kNone when their mode allows bitmaps
// and bit 7 is set. BG3 has no address at all in modes 6 and 7.
u32 CharOffset(int bg) {
    u32 mode = BgMode();
    if (bg == 2 && mode >= 5 && (BgCnt(2) & 0x80))
        return kNone;
    if (bg == 3) {
        if (mode >= 6)
            return kNone;
        if (mode >= 3 && (BgCnt(3) & 0x80))
            return kNone;
    }
    return TextCharOffset(bg);
}

// Tests just the starting offset. A non-null result says nothing about how many bytes follow
// before the array ends.
void* BgVramAt(u32 offset) { return offset < HW_BG_VRAM_SIZE ? HW_BG_VRAM + offset : nullptr; }

}  // namespace

void* G2_GetBG0ScrPtr() { return BgVramAt(ScrOffset(0)); }
void* G2_GetBG1ScrPtr() { return BgVramAt(ScrOffset(1)); }
void* G2_GetBG2ScrPtr() { return BgVramAt(ScrOffset(2)); }
void* G2_GetBG3ScrPtr() { return BgVramAt(ScrOffset(3)); }
void* G2_GetBG0CharPtr() { return BgVramAt(CharOffset(0)); }
void* G2_GetBG1CharPtr() { return BgVramAt(CharOffset(1)); }
void* G2_GetBG2CharPtr() { return BgVramAt(CharOffset(2)); }
void* G2_GetBG3CharPtr() { return BgVramAt(CharOffset(3)); }

// The sub engine has only 32-byte placeholders, and every place its registers
// name lies outside them.
void* G2S_GetBG0ScrPtr() { return nullptr; }
void* G2S_GetBG1ScrPtr() { return nullptr; }
void* G2S_GetBG2ScrPtr() { return nullptr; }
void* G2S_GetBG3ScrPtr() { return nullptr; }
void* G2S_GetBG0CharPtr() { return nullptr; }
void* G2S_GetBG1CharPtr() { return nullptr; }
void* G2S_GetBG2CharPtr() { return nullptr; }
void* G2S_GetBG3CharPtr() { return nullptr; }

// ---- VRAM banks -------------------------------------------------------------

namespace {

// Each value stands for one mask field of gGXState. LCDC is not among them, because it is where
// banks rest when no purpose holds them, and it has its own functions.
enum Purpose {
    P_BG,
    P_OBJ,
    P_ARM7,
    P_TEX,
    P_TEXPLTT,
    P_CLEARIMAGE,
    P_BGEXTPLTT,
    P_OBJEXTPLTT,
    P_SUBBG,
    P_SUBOBJ,
    P_SUBBGEXTPLTT,
    P_SUBOBJEXTPLTT,
};

// Returns a reference so that callers can both read and replace the mask. The default case serves
// P_SUBOBJEXTPLTT.
u16& MaskOf(Purpose p) {
    switch (p) {
    case P_BG:
        return gGXState.bg;
    case P_OBJ:
        return gGXState.obj;
    case P_ARM7:
        return gGXState.arm7;
    case P_TEX:
        return gGXState.tex;
    case P_TEXPLTT:
        return gGXState.texPltt;
    case P_CLEARIMAGE:
        return gGXState.clrImg;
    case P_BGEXTPLTT:
        return gGXState.bgExtPltt;
    case P_OBJEXTPLTT:
        return gGXState.objExtPltt;
    case P_SUBBG:
        return gGXState.sub_bg;
    case P_SUBOBJ:
        return gGXState.sub_obj;
    case P_SUBBGEXTPLTT:
        return gGXState.sub_bgExtPltt;
    default:
        return gGXState.sub_objExtPltt;
    }
}

constexpr int kBanks = 9;

u32 CntOffset(int bank) { return bank < 7 ? REG_VRAMCNT_A_OFFSET + bank : REG_VRAMCNT_H_OFFSET + (bank - 7); }

// Gives the same byte to each bank in mask. The callers use 0x80, which enables a bank for LCDC
// access, and 0, which switches it off.
void WriteCnt(u32 mask, u8 value) {
    for (int b = 0; b < kBanks; ++b)
        if (mask & (1u << b))
            HW_RegWrite8(CntOffset(b), value);
}

// Trailing banks left out of an initializer become 0. That works as a "not part" marker because
// each real control byte in the tables has bit 7 set.
struct BankByte {
    u16 mask;
    u8 bytes[kBanks];  // A..I; 0 = not part of the mask
};

// Control bytes of each accepted mask. A..D combinations of BG and Tex are
// generated (the chosen banks in the order A..D take successive offsets).
// clang-format off
const BankByte kOBJ[] = {
    {0x01, {0x82}}, {0x02, {0, 0x82}}, {0x03, {0x82, 0x8A}},
    {0x10, {0, 0, 0, 0, 0x82}}, {0x20, {0, 0, 0, 0, 0, 0x82}}, {0x30, {0, 0, 0, 0, 0x82, 0x92}},
    {0x40, {0, 0, 0, 0, 0, 0, 0x82}}, {0x50, {0, 0, 0, 0, 0x82, 0, 0x92}},
    {0x60, {0, 0, 0, 0, 0, 0x82, 0x8A}}, {0x70, {0, 0, 0, 0, 0x82, 0x92, 0x9A}},
};
// clang-format on
// clang-format off
const BankByte kBG_EFG[] = {
    {0x10, {0, 0, 0, 0, 0x81}}, {0x20, {0, 0, 0, 0, 0, 0x81}}, {0x30, {0, 0, 0, 0, 0x81, 0x91}},
    {0x40, {0, 0, 0, 0, 0, 0, 0x81}}, {0x50, {0, 0, 0, 0, 0x81, 0, 0x91}},
    {0x60, {0, 0, 0, 0, 0, 0x81, 0x89}}, {0x70, {0, 0, 0, 0, 0x81, 0x91, 0x99}},
};
// clang-format on
const BankByte kARM7[] = {{0x04, {0, 0, 0x82}}, {0x08, {0, 0, 0, 0x82}}, {0x0C, {0, 0, 0x82, 0x8A}}};
// clang-format off
const BankByte kTEXPLTT[] = {
    {0x10, {0, 0, 0, 0, 0x83}}, {0x20, {0, 0, 0, 0, 0, 0x83}}, {0x30, {0, 0, 0, 0, 0x83, 0x93}},
    {0x40, {0, 0, 0, 0, 0, 0, 0x83}}, {0x60, {0, 0, 0, 0, 0, 0x83, 0x8B}},
    {0x70, {0, 0, 0, 0, 0x83, 0x93, 0x9B}},
};
// clang-format on
const BankByte kCLEARIMAGE[] = {
    {0x01, {0x9B}},       {0x02, {0, 0x9B}},       {0x03, {0x93, 0x9B}},
    {0x04, {0, 0, 0x9B}}, {0x08, {0, 0, 0, 0x9B}}, {0x0C, {0, 0, 0x93, 0x9B}},
};
// A bank's byte can depend on the group: F and G together (0x60) get 0x84 and 0x8C. Combinations
// not listed, such as E with F (0x30), are refused by WriteFromTable.
const BankByte kBGEXTPLTT[] = {
    {0x10, {0, 0, 0, 0, 0x84}},
    {0x20, {0, 0, 0, 0, 0, 0x84}},
    {0x40, {0, 0, 0, 0, 0, 0, 0x8C}},
    {0x60, {0, 0, 0, 0, 0, 0x84, 0x8C}},
};
const BankByte kOBJEXTPLTT[] = {{0x20, {0, 0, 0, 0, 0, 0x85}}, {0x40, {0, 0, 0, 0, 0, 0, 0x85}}};
const BankByte kSUBBG[] = {
    {0x004, {0, 0, 0x84}},
    {0x080, {0, 0, 0, 0, 0, 0, 0, 0x81}},
    {0x180, {0, 0, 0, 0, 0, 0, 0, 0x81, 0x81}},
};
const BankByte kSUBOBJ[] = {{0x008, {0, 0, 0, 0x84}}, {0x100, {0, 0, 0, 0, 0, 0, 0, 0, 0x82}}};
const BankByte kSUBBGEXTPLTT[] = {{0x080, {0, 0, 0, 0, 0, 0, 0, 0x82}}};
const BankByte kSUBOBJEXTPLTT[] = {{0x100, {0, 0, 0, 0, 0, 0, 0, 0, 0x83}}};

// Looks for an exact match. A mask that is absent, including 0, writes nothing and returns false,
// which SetBank uses to leave enable bits alone.
template <size_t N>
bool WriteFromTable(const BankByte (&table)[N], u32 mask) {
    for (const BankByte& e : table) {
        if (e.mask != mask)
            continue;
        for (int b = 0; b < kBanks; ++b)
            if (e.bytes[b])
                HW_RegWrite8(CntOffset(b), e.bytes[b]);
        return true;
    }
    return false;
}

// Banks A..D of mask, in that order, get first, first + 8, first + 16, ...
// At most `slots` banks are accepted.
bool WriteABCD(u32 mask, u8 first, int slots) {
    // Refusing 0 and anything beyond bank D lets P_BG try this first and then fall back to the E-G
    // table.
    if (mask == 0 || (mask & ~0xFu))
        return false;
    int n = 0;
    // Counted before the first write so that a refused mask leaves no bank half programmed.
    for (int b = 0; b < 4; ++b)
        if (mask & (1u << b))
            ++n;
    if (n > slots)
        return false;
    // With mask 0x0A and first 0x81, B gets 0x81 and D gets 0x89. Skipped banks use up no step, so
    // the chosen ones are contiguous in the target memory.
    u8 v = first;
    for (int b = 0; b < 4; ++b) {
        if (!(mask & (1u << b)))
            continue;
        HW_RegWrite8(CntOffset(b), v);
        v = (u8)(v + 8);
    }
    return true;
}

// Writes the control bytes of an accepted mask; false for any other mask.
bool WriteControlBytes(Purpose p, u32 mask) {
    // For P_BG, A-D and E-G are alternatives. A mix such as 0x11 fails both tests and returns
    // false; GX_SetBankForBGEx handles mixed groups.
    switch (p) {
    case P_BG:
        return WriteABCD(mask, 0x81, 4) || WriteFromTable(kBG_EFG, mask);
    case P_OBJ:
        return WriteFromTable(kOBJ, mask);
    case P_ARM7:
        return WriteFromTable(kARM7, mask);
    case P_TEX:
        return WriteABCD(mask, 0x83, 4);
    case P_TEXPLTT:
        return WriteFromTable(kTEXPLTT, mask);
    case P_CLEARIMAGE:
        return WriteFromTable(kCLEARIMAGE, mask);
    case P_BGEXTPLTT:
        return WriteFromTable(kBGEXTPLTT, mask);
    case P_OBJEXTPLTT:
        return WriteFromTable(kOBJEXTPLTT, mask);
    case P_SUBBG:
        return WriteFromTable(kSUBBG, mask);
    case P_SUBOBJ:
        return WriteFromTable(kSUBOBJ, mask);
    case P_SUBBGEXTPLTT:
        return WriteFromTable(kSUBBGEXTPLTT, mask);
    default:
        return WriteFromTable(kSUBOBJEXTPLTT, mask);
    }
}

// Used by the Set functions, for which a failed lock ends the program. The Try functions report
// FALSE instead.
void LockOrTerminate(u32 mask) {
    if (!OSi_TryLockVram((u16)mask, GXi_VRamLockId))
        OS_Terminate();
}

// Switches the extended palette enable in DISPCNT: bit 30 for backgrounds and bit 31 for sprites,
// on the engine concerned. Other purposes return without effect, so callers need not check the
// purpose first.
void ExtPlttBit(Purpose p, bool set) {
    u32 off;
    u32 bit;
    switch (p) {
    case P_BGEXTPLTT:
        off = REG_DISPCNT_OFFSET;
        bit = 1u << 30;
        break;
    case P_OBJEXTPLTT:
        off = REG_DISPCNT_OFFSET;
        bit = 1u << 31;
        break;
    case P_SUBBGEXTPLTT:
        off = REG_DB_DISPCNT_OFFSET;
        bit = 1u << 30;
        break;
    case P_SUBOBJEXTPLTT:
        off = REG_DB_DISPCNT_OFFSET;
        bit = 1u << 31;
        break;
    default:
        return;
    }
    if (set)
        Or32(off, bit);
    else
        Clear32(off, bit);
}

// The assignment itself, after the lock check.
void SetBank(Purpose p, u32 mask) {
    u16& cur = MaskOf(p);
    // Banks this purpose gives up fall back to LCDC, and requested banks leave LCDC. With lcdc =
    // 0x10, an old mask of 0x03 and a new mask of 0x10, lcdc becomes 0x03. This must be computed
    // before cur is overwritten. Masks of other purposes are not changed.
    u32 lcdc = (gGXState.lcdc | cur) & ~mask;
    gGXState.lcdc = (u16)lcdc;
    cur = (u16)mask;
    // False means the mask was recorded without any control byte being written.
    bool listed = WriteControlBytes(p, mask);

    if (p == P_TEX) {
        // Bit 0 of DISP3DCNT enables texture mapping and follows whether any texture bank is
        // assigned, without looking at listed.
        if (mask) {
            Or16(REG_DISP3DCNT_OFFSET, 0x0001);
            Clear16(REG_DISP3DCNT_OFFSET, 0x3000);
        } else {
            Clear16(REG_DISP3DCNT_OFFSET, 0x3001);
        }
    } else if (p == P_CLEARIMAGE) {
        // Bit 14 enables the clear image. A nonzero mask that is not in the table leaves the bit
        // as it was, as the extended palette branches below also do.
        if (mask == 0)
            Clear16(REG_DISP3DCNT_OFFSET, 0x4000);
        else if (listed)
            Or16(REG_DISP3DCNT_OFFSET, 0x4000);
    } else if (mask == 0) {
        ExtPlttBit(p, false);
    } else if (listed) {
        ExtPlttBit(p, true);
    }

    // lcdc has no bank in common with mask, so this does not overwrite the bytes just written for
    // the purpose.
    WriteCnt(lcdc, 0x80);
}

// Takes the banks from their purpose but keeps them enabled, now in LCDC, and does not unlock
// them. The returned mask is what the EndLoad functions later assign again.
u32 ResetBank(Purpose p) {
    u16& cur = MaskOf(p);
    ExtPlttBit(p, false);
    u32 old = cur;
    cur = 0;
    gGXState.lcdc = (u16)(gGXState.lcdc | old);
    WriteCnt(old, 0x80);
    return old;
}

// Unlike ResetBank, this turns the banks off, keeps them out of lcdc and releases their lock. The
// old mask must be saved before cur is cleared, because both later steps need it.
u32 DisableBank(Purpose p) {
    u16& cur = MaskOf(p);
    ExtPlttBit(p, false);
    u32 old = cur;
    cur = 0;
    WriteCnt(old, 0);
    OSi_UnlockVram((u16)old, GXi_VRamLockId);
    return old;
}

// Adds the bank sizes in bytes: mask 0x70 (E, F, G) gives 65536 + 16384 + 16384 = 98304. An empty
// mask gives 0.
u32 SizeOfMask(u32 mask) {
    static const u32 kSize[kBanks] = {131072, 131072, 131072, 131072, 65536, 16384, 16384, 32768, 16384};
    u32 total = 0;
    for (int b = 0; b < kBanks; ++b)
        if (mask & (1u << b))
            total += kSize[b];
    return total;
}

}  // namespace

// Clears the bookkeeping and the control bytes together so that they agree. It neither takes nor
// releases VRAM locks.
void GX_InitGXState() {
    gGXState = GXState{};
    for (int b = 0; b < kBanks; ++b)
        HW_RegWrite8(CntOffset(b), 0);
}

void GX_SetBankForLCDC(int mask) {
    LockOrTerminate((u32)mask);
    // Adds to the LCDC set instead of replacing it, unlike the per-purpose Set functions: 0x01
    // followed by 0x02 leaves 0x03.
    gGXState.lcdc = (u16)(gGXState.lcdc | mask);
    WriteCnt((u32)mask, 0x80);
}

BOOL GX_TrySetBankForLCDC(int mask) {
    if (!OSi_TryLockVram((u16)mask, GXi_VRamLockId))
        return FALSE;
    gGXState.lcdc = (u16)(gGXState.lcdc | mask);
    WriteCnt((u32)mask, 0x80);
    return TRUE;
}

// Switches off the banks now in LCDC, whichever call put them there, and unlocks them. Returns
// their mask.
u32 GX_DisableBankForLCDC() {
    u32 old = gGXState.lcdc;
    gGXState.lcdc = 0;
    WriteCnt(old, 0);
    OSi_UnlockVram((u16)old, GXi_VRamLockId);
    return old;
}

u32 GX_GetBankForLCDC() { return gGXState.lcdc; }

// Generates the six bank functions of one purpose: X ends the function names, T is the mask type
// and P selects the field. Set and TrySet differ only when the lock fails: one terminates, the
// other changes nothing and returns FALSE. Reset and Disable return the previous mask, but also 0
// when the lock fails, so 0 does not prove that no bank was assigned.
#define AMBREL_GX_DEFINE_BANK_PURPOSE(X, T, P)           \
    void GX_SetBankFor##X(T mask) {                      \
        LockOrTerminate((u32)mask);                      \
        SetBank(P, (u32)mask);                           \
    }                                                    \
    BOOL GX_TrySetBankFor##X(T mask) {                   \
        if (!OSi_TryLockVram((u16)mask, GXi_VRamLockId)) \
            return FALSE;                                \
        SetBank(P, (u32)mask);                           \
        return TRUE;                                     \
    }                                                    \
    u32 GX_ResetBankFor##X() {                           \
        if (!OSi_TryLockVram(MaskOf(P), GXi_VRamLockId)) \
            return 0;                                    \
        return ResetBank(P);                             \
    }                                                    \
    u32 GX_DisableBankFor##X() {                         \
        if (!OSi_TryLockVram(MaskOf(P), GXi_VRamLockId)) \
            return 0;                                    \
        return DisableBank(P);                           \
    }                                                    \
    u32 GX_GetBankFor##X() { return MaskOf(P); }         \
    u32 GX_GetSizeOf##X() { return SizeOfMask(MaskOf(P)); }

AMBREL_GX_DEFINE_BANK_PURPOSE(BG, GXVRamBG, P_BG)
AMBREL_GX_DEFINE_BANK_PURPOSE(OBJ, GXVRamOBJ, P_OBJ)
AMBREL_GX_DEFINE_BANK_PURPOSE(ARM7, GXVRamARM7, P_ARM7)
AMBREL_GX_DEFINE_BANK_PURPOSE(Tex, GXVRamTex, P_TEX)
AMBREL_GX_DEFINE_BANK_PURPOSE(TexPltt, GXVRamTexPltt, P_TEXPLTT)
AMBREL_GX_DEFINE_BANK_PURPOSE(ClearImage, GXVRamClearImage, P_CLEARIMAGE)
AMBREL_GX_DEFINE_BANK_PURPOSE(BGExtPltt, GXVRamBGExtPltt, P_BGEXTPLTT)
AMBREL_GX_DEFINE_BANK_PURPOSE(OBJExtPltt, GXVRamOBJExtPltt, P_OBJEXTPLTT)
AMBREL_GX_DEFINE_BANK_PURPOSE(SubBG, GXVRamSubBG, P_SUBBG)
AMBREL_GX_DEFINE_BANK_PURPOSE(SubOBJ, GXVRamSubOBJ, P_SUBOBJ)
AMBREL_GX_DEFINE_BANK_PURPOSE(SubBGExtPltt, GXVRamSubBGExtPltt, P_SUBBGEXTPLTT)
AMBREL_GX_DEFINE_BANK_PURPOSE(SubOBJExtPltt, GXVRamSubOBJExtPltt, P_SUBOBJEXTPLTT)
#undef AMBREL_GX_DEFINE_BANK_PURPOSE

static void SetBankBGEx(u32 maskEFG, u32 maskABCD) {
    // BG VRAM is built here from both groups at once. E-G keep their usual bytes, and A-D start at
    // 0x89 instead of 0x81, one step higher, which leaves the first step to the smaller banks.
    u32 mask = maskEFG | maskABCD;
    u32 lcdc = (gGXState.lcdc | gGXState.bg) & ~mask;
    gGXState.lcdc = (u16)lcdc;
    gGXState.bg = (u16)mask;
    // The banks are programmed only when both groups are ones this
    // assignment knows; any other pair is recorded alone.
    bool efgKnown = false;
    // The test comes before any write because WriteFromTable writes as soon as it finds a match. A
    // maskEFG of 0 is not in the table, so A-D alone are not programmed here.
    for (const BankByte& e : kBG_EFG)
        if (e.mask == maskEFG)
            efgKnown = true;
    // 15 is left out because four banks would need four steps and one is taken by E-G. With
    // maskABCD = 5, A gets 0x89 and C gets 0x91.
    if (efgKnown && maskABCD >= 1 && maskABCD <= 14) {
        WriteFromTable(kBG_EFG, maskEFG);
        WriteABCD(maskABCD, 0x89, 3);
    }
    WriteCnt(lcdc, 0x80);
}

void GX_SetBankForBGEx(GXVRamBG maskEFG, GXVRamBG maskABCD) {
    // Both groups are locked in one call, before the bookkeeping changes.
    LockOrTerminate((u32)maskEFG | (u32)maskABCD);
    SetBankBGEx(maskEFG, maskABCD);
}

BOOL GX_TrySetBankForBGEx(GXVRamBG maskEFG, GXVRamBG maskABCD) {
    if (!OSi_TryLockVram((u16)(maskEFG | maskABCD), GXi_VRamLockId))
        return FALSE;
    SetBankBGEx(maskEFG, maskABCD);
    return TRUE;
}

// Waits for the old channel to finish before changing it, since later waits look at the new
// channel and would miss a running transfer. Returns the old value so that a caller can restore
// it.
u32 GX_SetDefaultDMA(u32 dmaNo) {
    u32 old = GXi_DmaId;
    if (old != 0xFFFFFFFFu)
        MI_WaitDma(old);
    OSIntrMode saved = OS_DisableInterrupts();
    GXi_DmaId = dmaNo;
    OS_RestoreInterrupts(saved);
    return old;
}

// ---- Loads ------------------------------------------------------------------

namespace {

// True when [offset, offset + size) lies inside an array of arraySize bytes.
bool Fits(u64 offset, u64 size, u64 arraySize) { return offset <= arraySize && size <= arraySize - offset; }

// DMA is used above 28 bytes, so a 28-byte copy still goes through the CPU and a 30-byte copy uses
// DMA if a channel is set.
void Copy16(const void* src, void* dest, u32 size) {
    if (GXi_DmaId != 0xFFFFFFFFu && size > 28)
        MI_DmaCopy16(GXi_DmaId, src, dest, size);
    else
        MIi_CpuCopy16(src, dest, size);
}

// Same choice as Copy16 in 32-bit units, with the limit at 48 bytes.
void Copy32(const void* src, void* dest, u32 size) {
    if (GXi_DmaId != 0xFFFFFFFFu && size > 48)
        MI_DmaCopy32(GXi_DmaId, src, dest, size);
    else
        MIi_CpuCopy32(src, dest, size);
}

// A load that does not fit is dropped whole, with no partial copy and no report to the caller.
// Fits compares size with the space left instead of adding offset and size, so large values cannot
// wrap around.
void Load16(u8* array, u32 arraySize, const void* src, u32 offset, u32 size) {
    if (Fits(offset, size, arraySize))
        Copy16(src, array + offset, size);
}

void Load32(u8* array, u32 arraySize, const void* src, u32 offset, u32 size) {
    if (Fits(offset, size, arraySize))
        Copy32(src, array + offset, size);
}

// base is an offset into HW_BG_VRAM from the address functions, or none.
void LoadBg16(u32 base, const void* src, u32 offset, u32 size) {
    // The sum is formed in 64 bits so that base + offset cannot wrap back into range. In a
    // 0x40000-byte array, a start of 0x3F000 accepts 0x1000 bytes and rejects 0x1001.
    if (base != kNone && Fits((u64)base + offset, size, HW_BG_VRAM_SIZE))
        Copy16(src, HW_BG_VRAM + base + offset, size);
}

void LoadBg32(u32 base, const void* src, u32 offset, u32 size) {
    if (base != kNone && Fits((u64)base + offset, size, HW_BG_VRAM_SIZE))
        Copy32(src, HW_BG_VRAM + base + offset, size);
}

}  // namespace

// Palette loads use 16-bit units, matching the two-byte colours, while the OAM loads below use
// 32-bit units.
void GX_LoadBGPltt(const void* src, u32 offset, u32 size) { Load16(HW_BG_PLTT, HW_BG_PLTT_SIZE, src, offset, size); }
void GX_LoadOBJPltt(const void* src, u32 offset, u32 size) { Load16(HW_OBJ_PLTT, HW_OBJ_PLTT_SIZE, src, offset, size); }
void GXS_LoadBGPltt(const void* src, u32 offset, u32 size) {
    Load16(HW_DB_BG_PLTT, HW_DB_BG_PLTT_SIZE, src, offset, size);
}
void GXS_LoadOBJPltt(const void* src, u32 offset, u32 size) {
    Load16(HW_DB_OBJ_PLTT, HW_DB_OBJ_PLTT_SIZE, src, offset, size);
}
void GX_LoadOAM(const void* src, u32 offset, u32 size) { Load32(HW_OAM, HW_OAM_SIZE, src, offset, size); }
void GXS_LoadOAM(const void* src, u32 offset, u32 size) { Load32(HW_DB_OAM, HW_DB_OAM_SIZE, src, offset, size); }

// The destination comes from the registers as they stand at the time of the call. Changing the BG
// mode or a base afterwards does not move data already loaded.
void GX_LoadBG0Scr(const void* src, u32 offset, u32 size) { LoadBg16(ScrOffset(0), src, offset, size); }
void GX_LoadBG1Scr(const void* src, u32 offset, u32 size) { LoadBg16(ScrOffset(1), src, offset, size); }
void GX_LoadBG2Scr(const void* src, u32 offset, u32 size) { LoadBg16(ScrOffset(2), src, offset, size); }
void GX_LoadBG3Scr(const void* src, u32 offset, u32 size) { LoadBg16(ScrOffset(3), src, offset, size); }
// Character loads go in 32-bit units, screen loads in 16-bit units. For a bitmap layer CharOffset
// gives kNone and nothing is copied; its pixels go through the Scr load.
void GX_LoadBG0Char(const void* src, u32 offset, u32 size) { LoadBg32(CharOffset(0), src, offset, size); }
void GX_LoadBG1Char(const void* src, u32 offset, u32 size) { LoadBg32(CharOffset(1), src, offset, size); }
void GX_LoadBG2Char(const void* src, u32 offset, u32 size) { LoadBg32(CharOffset(2), src, offset, size); }
void GX_LoadBG3Char(const void* src, u32 offset, u32 size) { LoadBg32(CharOffset(3), src, offset, size); }

void GX_LoadOBJ(const void* src, u32 offset, u32 size) {
    // The renderer converts what is in sprite VRAM; a load that cannot land
    // there must not reach it either.
    if (!Fits(offset, size, HW_OBJ_VRAM_SIZE))
        return;
    // The array is filled before the renderer is told, so both hold the same data once the call
    // returns.
    Copy32(src, HW_OBJ_VRAM + offset, size);
    transferOBJVRAM(src, offset, size);
}

// Hands the data straight to the renderer; HW_DB_OBJ_VRAM is not written.
void GXS_LoadOBJ(const void* src, u32 offset, u32 size) { transferOBJVRAM(src, offset, size); }

// ---- Loads into memory that is not emulated ---------------------------------
//
// Begin computes where the data would be visible to the processor on the
// handheld (its LCDC addresses); no memory exists there, so the loads transfer
// nothing and the addresses are only kept with the load state.

namespace {

// Each bank begins where the one before it ends, in agreement with the sizes in SizeOfMask: F at
// 0x06890000 plus 16 KB is G at 0x06894000.
const u32 kLcdcAddr[kBanks] = {0x06800000, 0x06820000, 0x06840000, 0x06860000, 0x06880000,
                               0x06890000, 0x06894000, 0x06898000, 0x068A0000};

// First bank of mask, or 0.
u32 FirstBankAddr(u32 mask) {
    // Takes the lowest bank of the mask: 0x60 (F and G) gives 0x06890000.
    for (int b = 0; b < kBanks; ++b)
        if (mask & (1u << b))
            return kLcdcAddr[b];
    return 0;
}

// banks is the mask the End function assigns again. The palette and clear image loads fill in
// banks and firstBlock; the other two fields are used for textures.
struct TexLoadState {
    u32 banks;
    u32 firstBlock, secondBlock, firstSize;  // textures: one or two runs of A-D
};

TexLoadState sTex, sTexPltt, sClearImage;
u32 sBgExtPltt, sObjExtPltt, sSubBgExtPltt, sSubObjExtPltt;
u32 sBgExtPlttAddr, sObjExtPlttAddr, sSubBgExtPlttAddr, sSubObjExtPlttAddr;

}  // namespace

// Moves the texture banks to LCDC for the time between Begin and End, so the texture mask is 0
// meanwhile. DISP3DCNT is not touched until End.
void GX_BeginLoadTex() {
    sTex = TexLoadState{};
    sTex.banks = GX_ResetBankForTex();
    // A-D masks split into at most two runs of adjacent banks.
    int b = 0;
    // Finds the first run, measures it, then looks for a second. Mask 0x0B (A, B, D) gives
    // firstBlock 0x06800000, firstSize 0x40000 and secondBlock 0x06860000. Mask 0 leaves these
    // fields zero.
    while (b < 4 && !(sTex.banks & (1u << b)))
        ++b;
    if (b < 4) {
        sTex.firstBlock = kLcdcAddr[b];
        while (b < 4 && (sTex.banks & (1u << b))) {
            sTex.firstSize += 0x20000;
            ++b;
        }
        while (b < 4 && !(sTex.banks & (1u << b)))
            ++b;
        if (b < 4)
            sTex.secondBlock = kLcdcAddr[b];
    }
}
void GX_LoadTex(const void*, u32, u32) {}
void GX_LoadTexEx(const void*, u32, u32, u32) {}
void GX_EndLoadTex() {
    // Waits first so that no transfer is still running when the banks change hands.
    MI_WaitDma(GXi_DmaId);
    // Gives the banks back to textures through the normal Set function, so a failed lock
    // terminates here too. If Begin found no banks, this assigns 0, which turns texture mapping
    // off.
    GX_SetBankForTex((GXVRamTex)sTex.banks);
    sTex = TexLoadState{};
}

void GX_BeginLoadTexPltt() {
    sTexPltt = TexLoadState{};
    sTexPltt.banks = GX_ResetBankForTexPltt();
    // 0x70 keeps E, F and G, the banks that occur in the texture palette table.
    sTexPltt.firstBlock = FirstBankAddr(sTexPltt.banks & 0x70);
}
void GX_LoadTexPltt(const void*, u32, u32) {}
void GX_LoadTexPlttEx(const void*, u32, u32, u32) {}
void GX_EndLoadTexPltt() {
    MI_WaitDma(GXi_DmaId);
    GX_SetBankForTexPltt((GXVRamTexPltt)sTexPltt.banks);
    sTexPltt = TexLoadState{};
}

void GX_BeginLoadClearImage() {
    sClearImage = TexLoadState{};
    sClearImage.banks = GX_ResetBankForClearImage();
    // One address is enough here, in contrast to textures: just the lowest bank is looked up, even
    // when two are assigned.
    sClearImage.firstBlock = FirstBankAddr(sClearImage.banks);
}
void GX_LoadClearImageColor(const void*, u32) {}
void GX_LoadClearImageDepth(const void*, u32) {}
void GX_EndLoadClearImage() {
    // Assigning a listed mask again also sets the clear image enable bit, while a mask of 0 clears
    // it.
    MI_WaitDma(GXi_DmaId);
    GX_SetBankForClearImage((GXVRamClearImage)sClearImage.banks);
    sClearImage = TexLoadState{};
}

// Resetting the banks also turns extended background palettes off in DISPCNT, and End turns them
// on again with a listed mask. Returns the mask taken, or 0 if there was none or the lock failed.
u32 GX_BeginLoadBGExtPltt() {
    sBgExtPltt = GX_ResetBankForBGExtPltt();
    sBgExtPlttAddr = FirstBankAddr(sBgExtPltt);
    return sBgExtPltt;
}
void GX_LoadBGExtPltt(const void*, u32, u32) {}
void GX_EndLoadBGExtPltt() {
    MI_WaitDma(GXi_DmaId);
    GX_SetBankForBGExtPltt((GXVRamBGExtPltt)sBgExtPltt);
    // Begin and End must come in pairs: another End without a Begin would assign this 0, sending
    // the banks to LCDC and switching the extended palettes off.
    sBgExtPltt = 0;
    sBgExtPlttAddr = 0;
}

// Sprite counterpart of the load above, working on DISPCNT bit 31. With bank G (0x40) it returns
// 0x40 and records 0x06894000.
u32 GX_BeginLoadOBJExtPltt() {
    sObjExtPltt = GX_ResetBankForOBJExtPltt();
    sObjExtPlttAddr = FirstBankAddr(sObjExtPltt);
    return sObjExtPltt;
}
void GX_LoadOBJExtPltt(const void*, u32, u32) {}
void GX_EndLoadOBJExtPltt() {
    MI_WaitDma(GXi_DmaId);
    // Must run before the saved mask is cleared below, as that mask is the sole record of which
    // banks to hand back.
    GX_SetBankForOBJExtPltt((GXVRamOBJExtPltt)sObjExtPltt);
    sObjExtPltt = 0;
    sObjExtPlttAddr = 0;
}

// Works on the sub engine's DISPCNT, so main engine palettes stay enabled during this load. Bank H
// (0x80) gives the address 0x06898000.
u32 GXS_BeginLoadBGExtPltt() {
    sSubBgExtPltt = GX_ResetBankForSubBGExtPltt();
    sSubBgExtPlttAddr = FirstBankAddr(sSubBgExtPltt);
    return sSubBgExtPltt;
}
void GXS_LoadBGExtPltt(const void*, u32, u32) {}
void GXS_EndLoadBGExtPltt() {
    MI_WaitDma(GXi_DmaId);
    // Writes H's control byte again and sets bit 30 of the sub DISPCNT, undoing what the reset in
    // Begin did.
    GX_SetBankForSubBGExtPltt((GXVRamSubBGExtPltt)sSubBgExtPltt);
    sSubBgExtPltt = 0;
    sSubBgExtPlttAddr = 0;
}

// The same sequence for sub engine sprites, with bank I (0x100) at 0x068A0000 and bit 31 of the
// sub DISPCNT.
u32 GXS_BeginLoadOBJExtPltt() {
    sSubObjExtPltt = GX_ResetBankForSubOBJExtPltt();
    sSubObjExtPlttAddr = FirstBankAddr(sSubObjExtPltt);
    return sSubObjExtPltt;
}
void GXS_LoadOBJExtPltt(const void*, u32, u32) {}
void GXS_EndLoadOBJExtPltt() {
    MI_WaitDma(GXi_DmaId);
    GX_SetBankForSubOBJExtPltt((GXVRamSubOBJExtPltt)sSubObjExtPltt);
    sSubObjExtPltt = 0;
    sSubObjExtPlttAddr = 0;
}
