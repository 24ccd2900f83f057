// The emulated display hardware and the display functions over it (GX_, G2_,
// GXS_, G2S_), under the handheld SDK's names.
//
// Registers and memories are plain zeroed global arrays. Writing a register has
// no effect by itself: the port's own functions and the renderers read the
// arrays. Each frame only the main engine's BG0, BG1 and sprites are drawn; the
// sub engine, BG2/BG3, blending, windows, master brightness and the display-mode
// bits are stored and never shown.
#pragma once
#include <cstring>

#include "AmbrelTypes.h"

// ---- Emulated memories ----------------------------------------------------

enum : u32 {
    HW_IOREG_SIZE = 0x1100,
    HW_BG_VRAM_SIZE = 262144,
    HW_OBJ_VRAM_SIZE = 131072,
    HW_OAM_SIZE = 8192,
    HW_DB_OAM_SIZE = 8192,
    HW_BG_PLTT_SIZE = 512,
    HW_OBJ_PLTT_SIZE = 512,
    HW_DB_BG_PLTT_SIZE = 512,
    HW_DB_OBJ_PLTT_SIZE = 512,
    HW_PLTT_SIZE = 2048,  // all four palettes
    HW_DB_BG_VRAM_SIZE = 32,
    HW_DB_OBJ_VRAM_SIZE = 32,
    HW_DTCM_SIZE = 32768,
};

// Main engine and system registers from 0, sub-engine display registers from
// 0x1000.
extern u8 HW_IOREG[HW_IOREG_SIZE];
extern u8 HW_BG_VRAM[HW_BG_VRAM_SIZE];
extern u8 HW_OBJ_VRAM[HW_OBJ_VRAM_SIZE];
extern u8 HW_OAM[HW_OAM_SIZE];
extern u8 HW_DB_OAM[HW_DB_OAM_SIZE];
// The sub engine's VRAM is not emulated; these only give its names a home.
extern u8 HW_DB_BG_VRAM[HW_DB_BG_VRAM_SIZE];
extern u8 HW_DB_OBJ_VRAM[HW_DB_OBJ_VRAM_SIZE];
// Stands in for the handheld's fast data memory; only the interrupt check word
// at 0x3FF8 is used.
extern u8 SDK_AUTOLOAD_DTCM_START[HW_DTCM_SIZE];

// The four palettes (256 RGBA5551 colours each) are one block, in this order,
// so that one 2048-byte write can fill all of them.
extern u8 HW_PLTT[HW_PLTT_SIZE];
constexpr u8* HW_BG_PLTT = HW_PLTT;
constexpr u8* HW_OBJ_PLTT = HW_PLTT + 512;
constexpr u8* HW_DB_BG_PLTT = HW_PLTT + 1024;
constexpr u8* HW_DB_OBJ_PLTT = HW_PLTT + 1536;

// ---- Register offsets in HW_IOREG ----------------------------------------

enum : u32 {
    REG_DISPCNT_OFFSET = 0x000,   // 32
    REG_DISPSTAT_OFFSET = 0x004,  // 16
    REG_BG0CNT_OFFSET = 0x008,    // 16 each, BG0 to BG3
    REG_BG1CNT_OFFSET = 0x00A,
    REG_BG2CNT_OFFSET = 0x00C,
    REG_BG3CNT_OFFSET = 0x00E,
    REG_BG0OFS_OFFSET = 0x010,  // 32 each: HOFS low half, VOFS high half
    REG_BG1OFS_OFFSET = 0x014,
    REG_BG2OFS_OFFSET = 0x018,
    REG_BG3OFS_OFFSET = 0x01C,
    REG_BG2PA_OFFSET = 0x020,  // PA, PB, PC, PD (16), X, Y (32)
    REG_BG2X_OFFSET = 0x028,
    REG_BG2Y_OFFSET = 0x02C,
    REG_BG3PA_OFFSET = 0x030,
    REG_BG3X_OFFSET = 0x038,
    REG_BG3Y_OFFSET = 0x03C,
    REG_WIN0H_OFFSET = 0x040,  // WIN0H, WIN1H, WIN0V, WIN1V, WININ, WINOUT
    REG_MOSAIC_OFFSET = 0x04C,
    REG_BLDCNT_OFFSET = 0x050,
    REG_BLDALPHA_OFFSET = 0x052,
    REG_BLDY_OFFSET = 0x054,
    REG_DISP3DCNT_OFFSET = 0x060,      // 16
    REG_DISPCAPCNT_OFFSET = 0x064,     // 32
    REG_ZADADU_BRIGHT_OFFSET = 0x06C,  // 16: level bits 0-4, mode bits 14-15
    REG_IME_OFFSET = 0x208,
    REG_IE_OFFSET = 0x210,
    REG_IF_OFFSET = 0x214,
    REG_VRAMCNT_A_OFFSET = 0x240,  // A to G at 0x240-0x246
    REG_VRAMCNT_H_OFFSET = 0x248,
    REG_VRAMCNT_I_OFFSET = 0x249,
    REG_POWCNT_OFFSET = 0x304,
    REG_SUB_OFFSET = 0x1000,  // add to a main display register for the sub one
    REG_DB_DISPCNT_OFFSET = 0x1000,
};

// Register and emulated-memory access. The arrays are bytes; reading and
// writing through these keeps wider accesses well defined.
inline u8 HW_RegRead8(u32 offset) { return HW_IOREG[offset]; }
inline u16 HW_RegRead16(u32 offset) {
    u16 v;
    std::memcpy(&v, HW_IOREG + offset, sizeof v);
    return v;
}
inline u32 HW_RegRead32(u32 offset) {
    u32 v;
    std::memcpy(&v, HW_IOREG + offset, sizeof v);
    return v;
}
inline u64 HW_RegRead64(u32 offset) {
    u64 v;
    std::memcpy(&v, HW_IOREG + offset, sizeof v);
    return v;
}
inline void HW_RegWrite8(u32 offset, u8 v) { HW_IOREG[offset] = v; }
inline void HW_RegWrite16(u32 offset, u16 v) { std::memcpy(HW_IOREG + offset, &v, sizeof v); }
inline void HW_RegWrite32(u32 offset, u32 v) { std::memcpy(HW_IOREG + offset, &v, sizeof v); }
inline void HW_RegWrite64(u32 offset, u64 v) { std::memcpy(HW_IOREG + offset, &v, sizeof v); }
inline void* HW_RegAddr(u32 offset) { return HW_IOREG + offset; }

inline u16 HW_Load16(const void* p) {
    u16 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline u32 HW_Load32(const void* p) {
    u32 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void HW_Store16(void* p, u16 v) { std::memcpy(p, &v, sizeof v); }
inline void HW_Store32(void* p, u32 v) { std::memcpy(p, &v, sizeof v); }

// ---- Types ----------------------------------------------------------------

// Sprite attribute entry, 8 bytes.
struct GXOamAttr {
    u16 attr0;  // bits 0-7 y, bit 8 affine, bit 9 double size / hidden, 14-15 shape
    u16 attr1;  // bits 0-8 x, 9-13 affine slot, 14-15 size
    u16 attr2;  // character name, priority (bits 10-11), palette
    u16 attr3;  // affine parameter
};

typedef enum {
    GX_DISPMODE_OFF = 0,
    GX_DISPMODE_GRAPHICS = 1,
    GX_DISPMODE_VRAM_A = 2,
    GX_DISPMODE_MMEM = 3,
} GXDispMode;

// The display-mode field of a display-control register (bits 16-17, a
// GXDispMode). The sub engine's register has only the field's low bit,
// graphics: cleared, that screen shows nothing.
constexpr u32 kDispCntModeShift = 16;
constexpr u32 kDispCntModeMask = 0x30000u;
constexpr u32 kDispCntGraphicsMode = 0x10000u;

typedef enum {
    GX_BGMODE_0 = 0,
    GX_BGMODE_1 = 1,
    GX_BGMODE_2 = 2,
    GX_BGMODE_3 = 3,
    GX_BGMODE_4 = 4,
    GX_BGMODE_5 = 5,
    GX_BGMODE_6 = 6,
} GXBGMode;

typedef enum {
    GX_BG0_AS_2D = 0,
    GX_BG0_AS_3D = 1,
} GXBG0As;

typedef enum {
    GX_BG_SCRSIZE_TEXT_256x256 = 0,
    GX_BG_SCRSIZE_TEXT_512x256 = 1,
    GX_BG_SCRSIZE_TEXT_256x512 = 2,
    GX_BG_SCRSIZE_TEXT_512x512 = 3,
} GXBGScrSizeText;

typedef enum {
    GX_BG_SCRSIZE_AFFINE_128x128 = 0,
    GX_BG_SCRSIZE_AFFINE_256x256 = 1,
    GX_BG_SCRSIZE_AFFINE_512x512 = 2,
    GX_BG_SCRSIZE_AFFINE_1024x1024 = 3,
} GXBGScrSizeAffine;

typedef enum {
    GX_BG_COLORMODE_16 = 0,
    GX_BG_COLORMODE_256 = 1,
} GXBGColorMode;

typedef enum {
    GX_BG_EXTPLTT_01 = 0,
    GX_BG_EXTPLTT_23 = 1,
} GXBGExtPltt;

typedef enum {
    GX_BG_AREAOVER_XLU = 0,
    GX_BG_AREAOVER_REPEAT = 1,
} GXBGAreaOver;

// Bank masks: A 0x001, B 0x002, C 0x004, D 0x008 (128 KB each), E 0x010
// (64 KB), F 0x020, G 0x040 (16 KB each), H 0x080 (32 KB), I 0x100 (16 KB).
// Each purpose has its own type so that overloads can tell them apart (a bare
// mask needs a cast); the assignment functions record masks they do not know
// without programming a bank for them.
enum : u16 {
    GX_VRAM_A = 0x001,
    GX_VRAM_B = 0x002,
    GX_VRAM_C = 0x004,
    GX_VRAM_D = 0x008,
    GX_VRAM_E = 0x010,
    GX_VRAM_F = 0x020,
    GX_VRAM_G = 0x040,
    GX_VRAM_H = 0x080,
    GX_VRAM_I = 0x100,
    GX_VRAM_ALL = 0x1FF,
};

typedef enum : u16 { GX_VRAM_LCDC_NONE = 0, GX_VRAM_LCDC_ALL = 0x1FF } GXVRamLCDC;
typedef enum : u16 {
    GX_VRAM_BG_NONE = 0,
    GX_VRAM_BG_16_F = 0x20,
    GX_VRAM_BG_16_G = 0x40,
    GX_VRAM_BG_32_FG = 0x60,
    GX_VRAM_BG_64_E = 0x10,
    GX_VRAM_BG_80_EF = 0x30,
    GX_VRAM_BG_80_EG = 0x50,
    GX_VRAM_BG_96_EFG = 0x70,
    GX_VRAM_BG_128_A = 0x1,
    GX_VRAM_BG_128_B = 0x2,
    GX_VRAM_BG_128_C = 0x4,
    GX_VRAM_BG_128_D = 0x8,
    GX_VRAM_BG_256_AB = 0x3,
    GX_VRAM_BG_256_BC = 0x6,
    GX_VRAM_BG_256_CD = 0xC,
    GX_VRAM_BG_384_ABC = 0x7,
    GX_VRAM_BG_384_BCD = 0xE,
    GX_VRAM_BG_512_ABCD = 0xF,
    GX_VRAM_BG_256_AC = 0x5,
    GX_VRAM_BG_256_AD = 0x9,
    GX_VRAM_BG_256_BD = 0xA,
    GX_VRAM_BG_384_ABD = 0xB,
    GX_VRAM_BG_384_ACD = 0xD,
} GXVRamBG;
typedef enum : u16 {
    GX_VRAM_OBJ_NONE = 0,
    GX_VRAM_OBJ_16_F = 0x20,
    GX_VRAM_OBJ_16_G = 0x40,
    GX_VRAM_OBJ_32_FG = 0x60,
    GX_VRAM_OBJ_64_E = 0x10,
    GX_VRAM_OBJ_80_EF = 0x30,
    GX_VRAM_OBJ_80_EG = 0x50,
    GX_VRAM_OBJ_96_EFG = 0x70,
    GX_VRAM_OBJ_128_A = 0x1,
    GX_VRAM_OBJ_128_B = 0x2,
    GX_VRAM_OBJ_256_AB = 0x3,
} GXVRamOBJ;
typedef enum : u16 {
    GX_VRAM_ARM7_NONE = 0,
    GX_VRAM_ARM7_128_C = 0x4,
    GX_VRAM_ARM7_128_D = 0x8,
    GX_VRAM_ARM7_256_CD = 0xC,
} GXVRamARM7;
typedef enum : u16 {
    GX_VRAM_TEX_NONE = 0,
    GX_VRAM_TEX_0_A = 0x1,
    GX_VRAM_TEX_0_B = 0x2,
    GX_VRAM_TEX_0_C = 0x4,
    GX_VRAM_TEX_0_D = 0x8,
    GX_VRAM_TEX_01_AB = 0x3,
    GX_VRAM_TEX_01_BC = 0x6,
    GX_VRAM_TEX_01_CD = 0xC,
    GX_VRAM_TEX_012_ABC = 0x7,
    GX_VRAM_TEX_012_BCD = 0xE,
    GX_VRAM_TEX_0123_ABCD = 0xF,
} GXVRamTex;
typedef enum : u16 {
    GX_VRAM_TEXPLTT_NONE = 0,
    GX_VRAM_TEXPLTT_0_F = 0x20,
    GX_VRAM_TEXPLTT_0_G = 0x40,
    GX_VRAM_TEXPLTT_01_FG = 0x60,
    GX_VRAM_TEXPLTT_0123_E = 0x10,
    GX_VRAM_TEXPLTT_01234_EF = 0x30,
    GX_VRAM_TEXPLTT_012345_EFG = 0x70,
} GXVRamTexPltt;
typedef enum : u16 {
    GX_VRAM_CLEARIMAGE_NONE = 0,
    GX_VRAM_CLEARDEPTH_A = 0x1,
    GX_VRAM_CLEARDEPTH_B = 0x2,
    GX_VRAM_CLEARDEPTH_C = 0x4,
    GX_VRAM_CLEARDEPTH_D = 0x8,
    GX_VRAM_CLEARIMAGE_256_AB = 0x3,
    GX_VRAM_CLEARIMAGE_256_CD = 0xC,
} GXVRamClearImage;
typedef enum : u16 {
    GX_VRAM_BGEXTPLTT_NONE = 0,
    GX_VRAM_BGEXTPLTT_0123_E = 0x10,
    GX_VRAM_BGEXTPLTT_01_F = 0x20,
    GX_VRAM_BGEXTPLTT_23_G = 0x40,
    GX_VRAM_BGEXTPLTT_0123_FG = 0x60,
} GXVRamBGExtPltt;
typedef enum : u16 {
    GX_VRAM_OBJEXTPLTT_NONE = 0,
    GX_VRAM_OBJEXTPLTT_0_F = 0x20,
    GX_VRAM_OBJEXTPLTT_0_G = 0x40,
} GXVRamOBJExtPltt;
typedef enum : u16 {
    GX_VRAM_SUB_BG_NONE = 0,
    GX_VRAM_SUB_BG_128_C = 0x4,
    GX_VRAM_SUB_BG_32_H = 0x80,
    GX_VRAM_SUB_BG_48_HI = 0x180,
} GXVRamSubBG;
typedef enum : u16 {
    GX_VRAM_SUB_OBJ_NONE = 0,
    GX_VRAM_SUB_OBJ_128_D = 0x8,
    GX_VRAM_SUB_OBJ_16_I = 0x100,
} GXVRamSubOBJ;
typedef enum : u16 { GX_VRAM_SUB_BGEXTPLTT_NONE = 0, GX_VRAM_SUB_BGEXTPLTT_0123_H = 0x80 } GXVRamSubBGExtPltt;
typedef enum : u16 { GX_VRAM_SUB_OBJEXTPLTT_NONE = 0, GX_VRAM_SUB_OBJEXTPLTT_0_I = 0x100 } GXVRamSubOBJExtPltt;

// The bank bookkeeping: which banks each purpose holds.
struct GXState {
    u16 lcdc, bg, obj, arm7, tex, texPltt, clrImg, bgExtPltt, objExtPltt;
    u16 sub_bg, sub_obj, sub_bgExtPltt, sub_objExtPltt;
};
extern GXState gGXState;
extern u32 GXi_DmaId;       // 3; all bits set would mean processor copies
extern u16 GXi_VRamLockId;  // taken by GX_Init

// ---- Start-up and registers ----------------------------------------------

void GX_Init();

void GX_SetVCountEqVal(s32 line);
// Set or clear the interrupt enable; return the bit's old value (masked).
s32 GX_VBlankIntr(BOOL enable);
s32 GX_HBlankIntr(BOOL enable);

BOOL GX_IsDispOn();
void GX_DispOff();
void GX_DispOn();
void GX_SetGraphicsMode(GXDispMode dispMode, GXBGMode bgMode, GXBG0As bg0As3d);
void GXS_SetGraphicsMode(GXBGMode bgMode);

// reg is the address of a master brightness register; level runs -16 to 16.
void GXx_SetZadaduBrightness_(void* reg, int level);
int GXx_GetZadaduBrightness_(const void* reg);

// reg (or state) is the address of a BLDCNT register.
void G2x_SetBlendAlpha_(void* reg, int plane1, int plane2, int ev1, int ev2);
void G2x_SetBlendBrightness_(void* state, int planes, int level);
void G2x_SetBlendBrightnessExt_(void* reg, int plane1, int plane2, int ev1, int ev2, int level);
void G2x_ChangeBlendBrightness_(void* state, int level);

struct MtxFx22;
// reg is the address of a BG2PA or BG3PA register.
void G2x_SetBGyAffine_(void* reg, const MtxFx22* mtx, int centerX, int centerY, int x, int y);

// ---- Addresses in the emulated memory (null when there is none) -----------
//
// A place computed from the registers that lies outside HW_BG_VRAM gives null.

void* G2_GetBG0ScrPtr();
void* G2_GetBG1ScrPtr();
void* G2_GetBG2ScrPtr();
void* G2_GetBG3ScrPtr();
void* G2_GetBG0CharPtr();
void* G2_GetBG1CharPtr();
void* G2_GetBG2CharPtr();
void* G2_GetBG3CharPtr();
// The sub engine's VRAM is not emulated: always null.
void* G2S_GetBG0ScrPtr();
void* G2S_GetBG1ScrPtr();
void* G2S_GetBG2ScrPtr();
void* G2S_GetBG3ScrPtr();
void* G2S_GetBG0CharPtr();
void* G2S_GetBG1CharPtr();
void* G2S_GetBG2CharPtr();
void* G2S_GetBG3CharPtr();

// ---- VRAM bank assignment --------------------------------------------------

void GX_InitGXState();

void GX_SetBankForLCDC(int mask);
BOOL GX_TrySetBankForLCDC(int mask);
u32 GX_DisableBankForLCDC();
u32 GX_GetBankForLCDC();

#define AMBREL_GX_DECLARE_BANK_PURPOSE(X, T) \
    void GX_SetBankFor##X(T mask);           \
    BOOL GX_TrySetBankFor##X(T mask);        \
    u32 GX_ResetBankFor##X();                \
    u32 GX_DisableBankFor##X();              \
    u32 GX_GetBankFor##X();                  \
    u32 GX_GetSizeOf##X();

AMBREL_GX_DECLARE_BANK_PURPOSE(BG, GXVRamBG)
AMBREL_GX_DECLARE_BANK_PURPOSE(OBJ, GXVRamOBJ)
AMBREL_GX_DECLARE_BANK_PURPOSE(ARM7, GXVRamARM7)
AMBREL_GX_DECLARE_BANK_PURPOSE(Tex, GXVRamTex)
AMBREL_GX_DECLARE_BANK_PURPOSE(TexPltt, GXVRamTexPltt)
AMBREL_GX_DECLARE_BANK_PURPOSE(ClearImage, GXVRamClearImage)
AMBREL_GX_DECLARE_BANK_PURPOSE(BGExtPltt, GXVRamBGExtPltt)
AMBREL_GX_DECLARE_BANK_PURPOSE(OBJExtPltt, GXVRamOBJExtPltt)
AMBREL_GX_DECLARE_BANK_PURPOSE(SubBG, GXVRamSubBG)
AMBREL_GX_DECLARE_BANK_PURPOSE(SubOBJ, GXVRamSubOBJ)
AMBREL_GX_DECLARE_BANK_PURPOSE(SubBGExtPltt, GXVRamSubBGExtPltt)
AMBREL_GX_DECLARE_BANK_PURPOSE(SubOBJExtPltt, GXVRamSubOBJExtPltt)
#undef AMBREL_GX_DECLARE_BANK_PURPOSE

// Both groups at once: maskEFG as one of BG's E-G masks, maskABCD (1 to 14)
// placed after it.
void GX_SetBankForBGEx(GXVRamBG maskEFG, GXVRamBG maskABCD);
BOOL GX_TrySetBankForBGEx(GXVRamBG maskEFG, GXVRamBG maskABCD);

// Returns the old channel.
u32 GX_SetDefaultDMA(u32 dmaNo);

// ---- Loads (source, destination offset, byte size) --------------------------
//
// The data is in place when the call returns. A load whose destination range
// does not lie wholly inside its emulated memory copies nothing.

void GX_LoadBGPltt(const void* src, u32 offset, u32 size);
void GX_LoadOBJPltt(const void* src, u32 offset, u32 size);
void GXS_LoadBGPltt(const void* src, u32 offset, u32 size);
void GXS_LoadOBJPltt(const void* src, u32 offset, u32 size);
void GX_LoadOAM(const void* src, u32 offset, u32 size);
void GXS_LoadOAM(const void* src, u32 offset, u32 size);
void GX_LoadBG0Scr(const void* src, u32 offset, u32 size);
void GX_LoadBG1Scr(const void* src, u32 offset, u32 size);
void GX_LoadBG2Scr(const void* src, u32 offset, u32 size);
void GX_LoadBG3Scr(const void* src, u32 offset, u32 size);
void GX_LoadBG0Char(const void* src, u32 offset, u32 size);
void GX_LoadBG1Char(const void* src, u32 offset, u32 size);
void GX_LoadBG2Char(const void* src, u32 offset, u32 size);
void GX_LoadBG3Char(const void* src, u32 offset, u32 size);
// Copies into HW_OBJ_VRAM, then hands the same bytes to the sprite renderer.
void GX_LoadOBJ(const void* src, u32 offset, u32 size);
// Copies nothing: the sub engine's sprite characters only feed the renderer.
void GXS_LoadOBJ(const void* src, u32 offset, u32 size);

// Memories that are not emulated: Begin takes the kind's banks away and
// remembers them, Load transfers nothing, End gives the banks back.
void GX_BeginLoadTex();
void GX_LoadTex(const void* src, u32 destSlotAddr, u32 size);
void GX_LoadTexEx(const void* src, u32 destSlotAddr, u32 size, u32 dmaNo);
void GX_EndLoadTex();
void GX_BeginLoadTexPltt();
void GX_LoadTexPltt(const void* src, u32 destSlotAddr, u32 size);
void GX_LoadTexPlttEx(const void* src, u32 destSlotAddr, u32 size, u32 dmaNo);
void GX_EndLoadTexPltt();
void GX_BeginLoadClearImage();
void GX_LoadClearImageColor(const void* src, u32 size);
void GX_LoadClearImageDepth(const void* src, u32 size);
void GX_EndLoadClearImage();
u32 GX_BeginLoadBGExtPltt();
void GX_LoadBGExtPltt(const void* src, u32 destSlotAddr, u32 size);
void GX_EndLoadBGExtPltt();
u32 GX_BeginLoadOBJExtPltt();
void GX_LoadOBJExtPltt(const void* src, u32 destSlotAddr, u32 size);
void GX_EndLoadOBJExtPltt();
u32 GXS_BeginLoadBGExtPltt();
void GXS_LoadBGExtPltt(const void* src, u32 destSlotAddr, u32 size);
void GXS_EndLoadBGExtPltt();
u32 GXS_BeginLoadOBJExtPltt();
void GXS_LoadOBJExtPltt(const void* src, u32 destSlotAddr, u32 size);
void GXS_EndLoadOBJExtPltt();
