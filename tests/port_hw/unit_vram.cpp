// VRAM bank bookkeeping: masks, control bytes, sizes, reset and disable, and
// the purpose flags in the display registers.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "AmbrelGX.h"
#include "HwTestSupport.h"

namespace {

using Bytes = std::array<u8, 9>;  // control bytes of banks A..I

Bytes ControlBytes() {
    static const u32 kOffsets[9] = {0x240, 0x241, 0x242, 0x243, 0x244, 0x245, 0x246, 0x248, 0x249};
    Bytes b;
    for (int i = 0; i < 9; ++i)
        b[i] = HW_IOREG[kOffsets[i]];
    return b;
}

// Turns the nine bytes into text such as "A=81 B=00 ...", so that a failed comparison names the
// bank at fault. One entry is five characters, which fits the buffer with its terminator.
std::string Show(const Bytes& b) {
    std::string s;
    char buf[8];
    for (int i = 0; i < 9; ++i) {
        std::snprintf(buf, sizeof buf, "%c=%02X ", 'A' + i, b[i]);
        s += buf;
    }
    return s;
}

// Gives the functions of one purpose a common shape so that a single loop can test them all. Masks
// are passed as plain u32 here, whatever enum the real setter takes.
struct Purpose {
    const char* name;
    void (*set)(u32);
    u32 (*get)();
    u32 (*size)();
    u32 (*reset)();
    u32 (*disable)();
};

// Builds the function names from X, so PURPOSE(BG, GXVRamBG) refers to GX_SetBankForBG,
// GX_GetBankForBG and so on. The setter is wrapped in a lambda because it needs the cast to T,
// while the others already have the right signature. The first field is X as text.
#define PURPOSE(X, T)                                                                                     \
    Purpose {                                                                                             \
#X, [](u32 m) { GX_SetBankFor##X((T)m); }, GX_GetBankFor##X, GX_GetSizeOf##X, GX_ResetBankFor##X, \
                                                GX_DisableBankFor##X                                      \
    }

const Purpose kBG = PURPOSE(BG, GXVRamBG);
const Purpose kOBJ = PURPOSE(OBJ, GXVRamOBJ);
const Purpose kARM7 = PURPOSE(ARM7, GXVRamARM7);
const Purpose kTex = PURPOSE(Tex, GXVRamTex);
const Purpose kTexPltt = PURPOSE(TexPltt, GXVRamTexPltt);
const Purpose kClearImage = PURPOSE(ClearImage, GXVRamClearImage);
const Purpose kBGExtPltt = PURPOSE(BGExtPltt, GXVRamBGExtPltt);
const Purpose kOBJExtPltt = PURPOSE(OBJExtPltt, GXVRamOBJExtPltt);
const Purpose kSubBG = PURPOSE(SubBG, GXVRamSubBG);
const Purpose kSubOBJ = PURPOSE(SubOBJ, GXVRamSubOBJ);
const Purpose kSubBGExtPltt = PURPOSE(SubBGExtPltt, GXVRamSubBGExtPltt);
const Purpose kSubOBJExtPltt = PURPOSE(SubOBJExtPltt, GXVRamSubOBJExtPltt);

constexpr u32 K = 1024;

// One mask with its expected effect. Bit 0 of the mask is bank A and bit 8 is bank I. In a control
// byte bit 7 switches the bank on, the low three bits select the use, and the bits from 3 up give
// the position. BG mask 0x0D is A, C and D, placed one after another as 0x81, 0x89 and 0x91, with
// B left at 0.
struct BankCase {
    const Purpose* purpose;
    u32 mask;
    Bytes bytes;  // after assigning mask on a fresh machine
    // The sum over the banks in the mask: A to D count 128 KB each, E 64, H 32, and F, G and I 16
    // each. Mask 0x11 is 128 + 64 = 192 KB, although it is not an accepted combination.
    u32 size;
};

//                                       A     B     C     D     E     F     G     H     I
// clang-format off
const BankCase kBankCases[] = {
    {&kBG, 0x01, {0x81, 0, 0, 0, 0, 0, 0, 0, 0}, 128 * K},
    {&kBG, 0x0D, {0x81, 0, 0x89, 0x91, 0, 0, 0, 0, 0}, 384 * K},
    {&kBG, 0x0F, {0x81, 0x89, 0x91, 0x99, 0, 0, 0, 0, 0}, 512 * K},
    {&kBG, 0x06, {0, 0x81, 0x89, 0, 0, 0, 0, 0, 0}, 256 * K},
    {&kBG, 0x10, {0, 0, 0, 0, 0x81, 0, 0, 0, 0}, 64 * K},
    {&kBG, 0x30, {0, 0, 0, 0, 0x81, 0x91, 0, 0, 0}, 80 * K},
    {&kBG, 0x50, {0, 0, 0, 0, 0x81, 0, 0x91, 0, 0}, 80 * K},
    {&kBG, 0x60, {0, 0, 0, 0, 0, 0x81, 0x89, 0, 0}, 32 * K},
    {&kBG, 0x70, {0, 0, 0, 0, 0x81, 0x91, 0x99, 0, 0}, 96 * K},
    {&kOBJ, 0x01, {0x82, 0, 0, 0, 0, 0, 0, 0, 0}, 128 * K},
    {&kOBJ, 0x03, {0x82, 0x8A, 0, 0, 0, 0, 0, 0, 0}, 256 * K},
    {&kOBJ, 0x30, {0, 0, 0, 0, 0x82, 0x92, 0, 0, 0}, 80 * K},
    {&kOBJ, 0x60, {0, 0, 0, 0, 0, 0x82, 0x8A, 0, 0}, 32 * K},
    {&kOBJ, 0x70, {0, 0, 0, 0, 0x82, 0x92, 0x9A, 0, 0}, 96 * K},
    {&kARM7, 0x0C, {0, 0, 0x82, 0x8A, 0, 0, 0, 0, 0}, 256 * K},
    {&kTex, 0x0B, {0x83, 0x8B, 0, 0x93, 0, 0, 0, 0, 0}, 384 * K},
    {&kTex, 0x08, {0, 0, 0, 0x83, 0, 0, 0, 0, 0}, 128 * K},
    {&kTexPltt, 0x70, {0, 0, 0, 0, 0x83, 0x93, 0x9B, 0, 0}, 96 * K},
    {&kTexPltt, 0x60, {0, 0, 0, 0, 0, 0x83, 0x8B, 0, 0}, 32 * K},
    {&kClearImage, 0x03, {0x93, 0x9B, 0, 0, 0, 0, 0, 0, 0}, 256 * K},
    {&kClearImage, 0x08, {0, 0, 0, 0x9B, 0, 0, 0, 0, 0}, 128 * K},
    {&kBGExtPltt, 0x40, {0, 0, 0, 0, 0, 0, 0x8C, 0, 0}, 16 * K},
    {&kBGExtPltt, 0x60, {0, 0, 0, 0, 0, 0x84, 0x8C, 0, 0}, 32 * K},
    {&kOBJExtPltt, 0x20, {0, 0, 0, 0, 0, 0x85, 0, 0, 0}, 16 * K},
    {&kSubBG, 0x004, {0, 0, 0x84, 0, 0, 0, 0, 0, 0}, 128 * K},
    {&kSubBG, 0x180, {0, 0, 0, 0, 0, 0, 0, 0x81, 0x81}, 48 * K},
    {&kSubOBJ, 0x008, {0, 0, 0, 0x84, 0, 0, 0, 0, 0}, 128 * K},
    {&kSubOBJ, 0x100, {0, 0, 0, 0, 0, 0, 0, 0, 0x82}, 16 * K},
    {&kSubBGExtPltt, 0x080, {0, 0, 0, 0, 0, 0, 0, 0x82, 0}, 32 * K},
    {&kSubOBJExtPltt, 0x100, {0, 0, 0, 0, 0, 0, 0, 0, 0x83}, 16 * K},
    // Masks outside the table: recorded (and sized), no control byte.
    {&kBG, 0x11, {}, 192 * K},
    {&kOBJ, 0x04, {}, 128 * K},
    {&kTexPltt, 0x50, {}, 80 * K},
    {&kBGExtPltt, 0x30, {}, 80 * K},
    {&kSubBG, 0x100, {}, 16 * K},
};
// clang-format on

TEST(VramBanks, MasksGiveTheControlBytesAndSizes) {
    for (const BankCase& c : kBankCases) {
        SCOPED_TRACE(std::string(c.purpose->name) + " mask " + std::to_string(c.mask));
        // Needed for each case, because banks held from the previous one would move to LCDC and
        // add control bytes of their own.
        hwtest::ResetMachine();
        c.purpose->set(c.mask);
        // The getter returns the mask as it was passed in, even for combinations that set no
        // control byte.
        EXPECT_EQ(c.purpose->get(), c.mask);
        EXPECT_EQ(Show(ControlBytes()), Show(c.bytes));
        EXPECT_EQ(c.purpose->size(), c.size);
        // Nothing was assigned before the call, so no bank is left over for LCDC to take.
        EXPECT_EQ(GX_GetBankForLCDC(), 0u);
    }
}

// Replacing an assignment does not switch off the banks that drop out of it; they are handed to
// LCDC.
TEST(VramBanks, BanksLeftBehindGoToLcdc) {
    hwtest::ResetMachine();
    GX_SetBankForBG(GX_VRAM_BG_256_AB);
    GX_SetBankForBG(GX_VRAM_BG_384_ACD);
    // Going from A and B to A, C and D leaves B over, which is mask 0x02. Its control byte becomes
    // 0x80, switched on with use 0.
    EXPECT_EQ(GX_GetBankForLCDC(), 0x02u);
    EXPECT_EQ(Show(ControlBytes()), Show({0x81, 0x80, 0x89, 0x91, 0, 0, 0, 0, 0}));
    // Taking a bank from LCDC removes it there.
    GX_SetBankForOBJ(GX_VRAM_OBJ_128_B);
    EXPECT_EQ(GX_GetBankForLCDC(), 0u);
    // Bank B is now on for sprites at position 0, and because it has left LCDC no bank is counted
    // for two uses.
    EXPECT_EQ(ControlBytes()[1], 0x82);
}

TEST(VramBanks, BothGroupsAtOnce) {
    hwtest::ResetMachine();
    // E comes first in the address space and A and B move up behind it: E gets 0x81, while A and B
    // get 0x89 and 0x91 instead of the 0x81 and 0x89 they have alone. The recorded mask is both
    // groups together, 0x10 | 0x03 = 0x13.
    GX_SetBankForBGEx(GX_VRAM_BG_64_E, GX_VRAM_BG_256_AB);
    EXPECT_EQ(GX_GetBankForBG(), 0x13u);
    EXPECT_EQ(Show(ControlBytes()), Show({0x89, 0x91, 0, 0, 0x81, 0, 0, 0, 0}));
}

// Reset and disable both empty the purpose and return the mask it held. They differ in where the
// banks go: reset passes them to LCDC with 0x80, disable writes 0 and gives them to nobody.
TEST(VramBanks, ResetGivesBanksToLcdcDisableSwitchesThemOff) {
    hwtest::ResetMachine();
    GX_SetBankForOBJ(GX_VRAM_OBJ_256_AB);
    EXPECT_EQ(GX_ResetBankForOBJ(), 0x03u);
    EXPECT_EQ(GX_GetBankForOBJ(), 0u);
    EXPECT_EQ(GX_GetBankForLCDC(), 0x03u);
    EXPECT_EQ(Show(ControlBytes()), Show({0x80, 0x80, 0, 0, 0, 0, 0, 0, 0}));

    hwtest::ResetMachine();
    GX_SetBankForOBJ(GX_VRAM_OBJ_256_AB);
    EXPECT_EQ(GX_DisableBankForOBJ(), 0x03u);
    EXPECT_EQ(GX_GetBankForOBJ(), 0u);
    EXPECT_EQ(GX_GetBankForLCDC(), 0u);
    // The empty braces make an array of nine zeros, so this expects all banks to be off.
    EXPECT_EQ(Show(ControlBytes()), Show({}));
    // A second call finds no bank assigned and returns 0.
    EXPECT_EQ(GX_DisableBankForOBJ(), 0u);

    // Start-up: every bank to LCDC, then all taken away again.
    hwtest::ResetMachine();
    // 0x1FF has one bit for each of the nine banks.
    GX_SetBankForLCDC(0x1FF);
    EXPECT_EQ(Show(ControlBytes()), Show({0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80}));
    EXPECT_EQ(GX_DisableBankForLCDC(), 0x1FFu);
    EXPECT_EQ(GX_GetBankForLCDC(), 0u);
    EXPECT_EQ(Show(ControlBytes()), Show({}));
}

// Assigning banks also switches the matching feature in a display register: listed masks turn its
// bit on, mask 0 turns it off, and a mask outside the table leaves it as it was.
TEST(VramBanks, PurposeFlags) {
    struct Case {
        const char* name;
        u32 offset;  // register holding the flag
        u32 before;  // its value before the call
        void (*call)();
        // The whole register is compared, so neighbouring bits count too. Switching the background
        // palettes off turns 0xC0000000 into 0x80000000, with the sprite bit kept. The texture
        // cases also expect bits 12 and 13 to be written as 0: 0x3011 becomes 0x0010.
        u32 after;
    } cases[] = {
        {"BG ext palettes on", REG_DISPCNT_OFFSET, 0, [] { GX_SetBankForBGExtPltt(GX_VRAM_BGEXTPLTT_23_G); }, 1u << 30},
        {"BG ext palettes off with mask 0", REG_DISPCNT_OFFSET, 0xC0000000u,
         [] { GX_SetBankForBGExtPltt(GX_VRAM_BGEXTPLTT_NONE); }, 1u << 31},
        {"unlisted mask leaves the bit set", REG_DISPCNT_OFFSET, 1u << 30,
         [] { GX_SetBankForBGExtPltt((GXVRamBGExtPltt)0x30); }, 1u << 30},
        {"unlisted mask leaves the bit clear", REG_DISPCNT_OFFSET, 0,
         [] { GX_SetBankForBGExtPltt((GXVRamBGExtPltt)0x30); }, 0},
        {"reset clears the bit", REG_DISPCNT_OFFSET, 1u << 30, [] { GX_ResetBankForBGExtPltt(); }, 0},
        {"OBJ ext palettes on", REG_DISPCNT_OFFSET, 0, [] { GX_SetBankForOBJExtPltt(GX_VRAM_OBJEXTPLTT_0_F); },
         1u << 31},
        {"sub BG ext palettes on", REG_DB_DISPCNT_OFFSET, 0,
         [] { GX_SetBankForSubBGExtPltt(GX_VRAM_SUB_BGEXTPLTT_0123_H); }, 1u << 30},
        {"sub OBJ ext palettes off on disable", REG_DB_DISPCNT_OFFSET, 1u << 31,
         [] { GX_DisableBankForSubOBJExtPltt(); }, 0},
        {"textures on", REG_DISP3DCNT_OFFSET, 0x3000, [] { GX_SetBankForTex(GX_VRAM_TEX_0_A); }, 0x0001},
        {"textures off", REG_DISP3DCNT_OFFSET, 0x3011, [] { GX_SetBankForTex(GX_VRAM_TEX_NONE); }, 0x0010},
        {"clear image on", REG_DISP3DCNT_OFFSET, 0, [] { GX_SetBankForClearImage(GX_VRAM_CLEARDEPTH_C); }, 0x4000},
        {"clear image off", REG_DISP3DCNT_OFFSET, 0x4001, [] { GX_SetBankForClearImage(GX_VRAM_CLEARIMAGE_NONE); },
         0x0001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hwtest::ResetMachine();
        // Set after the reset and before the call, since the functions change single bits of
        // whatever the register holds.
        HW_RegWrite32(c.offset, c.before);
        c.call();
        // Read as 32 bits even for the 3D control register, so a stray write to the halfword after
        // it would show up as well.
        EXPECT_EQ(HW_RegRead32(c.offset), c.after);
    }
}

}  // namespace
