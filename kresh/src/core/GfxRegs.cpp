/*
 * Describes each picture of the two 2D engines in a work shadow and copies the finished one to the
 * emulated display registers in the vertical blank. The drawing calls fill the buffer at
 * s_workIndex; EndFrame checks it, makes it the render shadow and opens the other buffer for the
 * next frame. VBlank then commits the render shadow, but only while g_bFrameEndVBlank is set.
 * Display mode, brightness and screen selection are read directly at the commit, while the blend
 * settings are latched by EndFrame. A background must be requested again in each frame to stay
 * visible.
 */
#include "GfxRegs.h"

#include <cstring>

#include "AmbrelG3.h"
#include "Graphics3D.h"
#include "Panic.h"
#include "StdAssert.h"

namespace {

const char* const kPath = "kresh/src/GfxRegs.cpp";

// The backgrounds that may be affine in each BG mode: BG3 in modes 3 and 4,
// BG2 and BG3 in mode 5, none otherwise.
const u32 g_bgModeAffineMasks[7] = {0, 0, 0, 8, 8, 12, 0};

// Held in the form the registers take, with 8 fraction bits: a scale of 1.0 is 256.
struct BgAffine {
    s16 pa, pb, pc, pd;
    s32 x, y;
};

// One frame's description.
struct FrameShadow {
    u8 blanked[2];
    u16 blankColour[2];
    // In both masks bit n stands for background n, so BG2 and BG3 together are 12.
    u32 affineMask[2];
    u32 visibleMask[2];
    u32 bgControl[2][4];
    // Horizontal scroll in the low half, vertical in the high half, as one 32-bit register write
    // takes them.
    u32 bgScroll[2][4];
    BgAffine bgAffine[2][4];
    u8 priority3D;
    u8 xOffset3D;
};

// Both engines blanked in both buffers until the first Init, as after it.
FrameShadow s_buffers[2] = {{{1, 1}, {0, 0}, {0, 0}, {0, 0}, {}, {}, {}, 0, 0},
                            {{1, 1}, {0, 0}, {0, 0}, {0, 0}, {}, {}, {}, 0, 0}};
// The two indices always differ, so drawing calls never touch the picture being committed. Only
// EndFrame moves them.
u32 s_workIndex = 1;
u32 s_renderIndex = 0;

// Single-copy settings.
u32 s_dispSelect = 1;
GXDispMode s_dispMode = GX_DISPMODE_GRAPHICS;
GXBGMode s_bgMode[2] = {GX_BGMODE_0, GX_BGMODE_0};
u32 s_bg0As3D = 0;
u32 s_sortMode = 0;
u32 s_bufferMode = 0;
s8 s_brightness[2] = {0, 0};
// The defaults select alpha blending with weights 5 and 11, which add up to 16, but with no source
// planes. EndFrame packs them as 0x2F40 for the control and 0x0B05 for the weights.
u32 s_blendType[2] = {0x40, 0x40};
u32 s_blendPlanes1[2] = {0, 0};
u32 s_blendPlanes2[2] = {0x2F, 0x2F};
u32 s_blendValue1[2] = {5, 5};
u32 s_blendValue2[2] = {11, 11};
u32 s_blendY[2] = {0, 0};
// Copies taken by EndFrame, so a blend change made after it waits for the next frame's commit.
u16 s_latchedBldCnt[2];
u16 s_latchedBldAlpha[2];
u16 s_latchedBldY[2];
u32 s_extPalettes[2][4];

void StdAssert(bool condition, const char* expression, int line, const char* function) {
    StdAssertUnless(condition, expression, kPath, unsigned(line), function);
}

const u32 kSwapBuffersOffset = 0x540;
// Both engines have the same register layout; adding this base to a main-engine offset gives the
// sub engine's register.
const u32 kEngineRegBase[2] = {0, REG_SUB_OFFSET};

// Control registers lie 2 bytes apart and scroll registers 4, so BG3 uses offsets 6 and 12 from
// those of BG0.
void CommitBackground(const FrameShadow& f, u32 engine, u32 bg) {
    u32 base = kEngineRegBase[engine];
    HW_RegWrite16(base + REG_BG0CNT_OFFSET + 2 * bg, u16(f.bgControl[engine][bg]));
    HW_RegWrite32(base + REG_BG0OFS_OFFSET + 4 * bg, f.bgScroll[engine][bg]);
}

// Only BG2 and BG3 have affine registers; any bg other than 2 would select those of BG3.
void CommitAffine(const FrameShadow& f, u32 engine, u32 bg) {
    u32 reg = kEngineRegBase[engine] + (bg == 2 ? REG_BG2PA_OFFSET : REG_BG3PA_OFFSET);
    const BgAffine& a = f.bgAffine[engine][bg];
    HW_RegWrite16(reg + 0, u16(a.pa));
    HW_RegWrite16(reg + 2, u16(a.pb));
    HW_RegWrite16(reg + 4, u16(a.pc));
    HW_RegWrite16(reg + 6, u16(a.pd));
    HW_RegWrite32(reg + 8, u32(a.x));
    HW_RegWrite32(reg + 12, u32(a.y));
}

// Replaces only bits 8 to 12 of the display control: BG0 to BG3, then sprites. BG1 and BG2 with
// sprites are 0x16, written as 0x1600; the mode and blanking bits survive.
void SetDisplayEnable(u32 engine, u32 bits) {
    u32 reg = kEngineRegBase[engine] + REG_DISPCNT_OFFSET;
    HW_RegWrite32(reg, (HW_RegRead32(reg) & ~0x1F00u) | ((bits & 0x1F) << 8));
}

}  // namespace

// ---- Per-frame description --------------------------------------------------

void GfxRegs::DisplayBg(u32 engine, u32 bg, u32 priority, s32 x, s32 y, GXBGScrSizeText size, GXBGColorMode colorMode,
                        u32 screenBase, u32 charBase, GXBGExtPltt) {
    FrameShadow& f = s_buffers[s_workIndex];
    // Bases become unit numbers: a screenBase of 0x1800 is block 3 (0x300) and a charBase of
    // 0x8000 is block 2 (0x08). The fields are not masked one by one, so a priority above 3 would
    // spill into the character base.
    f.bgControl[engine][bg] =
        (u32(colorMode) << 7 | u32(size) << 14 | (screenBase >> 11) << 8 | priority | (charBase >> 14) << 2) & 0xFFFF;
    // Scroll wraps at 512 pixels, so negative positions work: -8 is stored as 0x1F8.
    f.bgScroll[engine][bg] = (u32(x) & 0x1FF) | (u32(y) & 0x1FF) << 16;
    // The last request for a background in a frame decides its kind; a leftover affine bit would
    // make EndFrame check it against the BG mode.
    f.affineMask[engine] &= ~(1u << bg);
    f.visibleMask[engine] |= 1u << bg;
}

void GfxRegs::DisplayBgAffine(u32 engine, u32 bg, u32 priority, const MtxFx22& m, fx32 centreX, fx32 centreY, fx32 x,
                              fx32 y, GXBGScrSizeAffine size, GXBGAreaOver areaOver, u32 screenBase, u32 charBase) {
    FrameShadow& f = s_buffers[s_workIndex];
    f.bgControl[engine][bg] =
        (u32(areaOver) << 13 | u32(size) << 14 | (screenBase >> 11) << 8 | priority | (charBase >> 14) << 2) & 0xFFFF;
    f.bgScroll[engine][bg] = 0;
    BgAffine& a = f.bgAffine[engine][bg];
    // fx32 has 12 fraction bits and the registers 8, so 1.0 goes from 4096 to 256.
    a.pa = s16(m._00 >> 4);
    a.pb = s16(m._01 >> 4);
    a.pc = s16(m._10 >> 4);
    a.pd = s16(m._11 >> 4);
    // The start point is centre + m * (position - centre), which keeps the centre fixed under
    // scaling and rotation. With a centre of 128, position 0 and a scale of 2 it is 128 - 256 =
    // -128. The sums are done in u32 so that overflow wraps instead of being undefined.
    fx32 dx = fx32(u32(x) - u32(centreX));
    fx32 dy = fx32(u32(y) - u32(centreY));
    a.x = fx32(u32(centreX) + u32(FX_Mul(m._00, dx)) + u32(FX_Mul(m._01, dy))) >> 4;
    a.y = fx32(u32(centreY) + u32(FX_Mul(m._10, dx)) + u32(FX_Mul(m._11, dy))) >> 4;
    f.affineMask[engine] |= 1u << bg;
    f.visibleMask[engine] |= 1u << bg;
}

// Goes into the work shadow, so IsBlanked reports it only after the next EndFrame. Game::Loop
// relies on this delay to hold a state switch until the blank frame is finished.
void GfxRegs::Blank(u32 engine, u16 colour) {
    FrameShadow& f = s_buffers[s_workIndex];
    f.blanked[engine] = 1;
    f.blankColour[engine] = colour;
}

bool GfxRegs::IsBlanked(u32 engine) { return s_buffers[s_renderIndex].blanked[engine] != 0; }

// Needed in every frame that wants values other than 0, because EndFrame clears both for the next
// one. The priority must be 0 to 3: VBlank ORs it into the low two bits of BG0's control.
void GfxRegs::Set3DAttribs(u32 priority, u32 xOffset) {
    FrameShadow& f = s_buffers[s_workIndex];
    f.priority3D = u8(priority);
    f.xOffset3D = u8(xOffset);
}

// ---- Immediate settings -----------------------------------------------------

void GfxRegs::SetBrightness(u32 engine, s32 level) { s_brightness[engine] = s8(level); }
s32 GfxRegs::GetBrightness(u32 engine) { return s_brightness[engine]; }
void GfxRegs::SetDispMode(GXDispMode mode) { s_dispMode = mode; }
void GfxRegs::SetBgMode(u32 engine, GXBGMode mode) { s_bgMode[engine] = mode; }
void GfxRegs::Enable3D() { s_bg0As3D = 1; }
void GfxRegs::Disable3D() { s_bg0As3D = 0; }
void GfxRegs::Set3DSwapMode(u32 sortMode, u32 bufferMode) {
    s_sortMode = sortMode;
    s_bufferMode = bufferMode;
}

// Only bit 0 reaches the hardware. The value is the number of the engine on the bottom screen, so
// the default 1 puts the main engine on top; the top and bottom setters expect engine 0 or 1.
void GfxRegs::SetDispSelect(u32 sel) { s_dispSelect = sel; }
void GfxRegs::ToggleDispSelect() { s_dispSelect ^= 1; }
u32 GfxRegs::GetDispSelect() { return s_dispSelect; }
void GfxRegs::SetTopEngine(u32 engine) { s_dispSelect = engine ^ 1; }
u32 GfxRegs::GetTopEngine() { return s_dispSelect ^ 1; }
void GfxRegs::SetBottomEngine(u32 engine) { s_dispSelect = engine; }
u32 GfxRegs::GetBottomEngine() { return s_dispSelect; }

void GfxRegs::Set2DBlendSrc(u32 engine, u32 planes) { s_blendPlanes1[engine] = planes; }
void GfxRegs::Set2DBlendDest(u32 engine, u32 planes) { s_blendPlanes2[engine] = planes; }

// Leaves the plane masks alone, so a later alpha or brightness call works on the planes chosen
// before.
void GfxRegs::Set2DBlendNone(u32 engine) {
    s_blendType[engine] = 0;
    s_blendValue1[engine] = 0;
    s_blendValue2[engine] = 0;
    s_blendY[engine] = 0;
}

void GfxRegs::Set2DBlendAlpha(u32 engine, u32 srcBlend, u32 destBlend) {
    StdAssert(srcBlend <= 31, "srcBlend <= 31", 170, "static void GfxRegs::Set2DBlendAlpha(u32, u32, u32)");
    StdAssert(destBlend <= 31, "destBlend <= 31", 171, "static void GfxRegs::Set2DBlendAlpha(u32, u32, u32)");
    s_blendType[engine] = 0x40;
    s_blendValue1[engine] = srcBlend;
    s_blendValue2[engine] = destBlend;
    s_blendY[engine] = 0;
}

void GfxRegs::Set2DBlendAlpha(u32 engine, u32 alpha) {
    StdAssert(alpha <= 31, "alpha <= 31", 179, "static void GfxRegs::Set2DBlendAlpha(u32, u32)");
    s_blendType[engine] = 0x40;
    s_blendValue1[engine] = alpha;
    // The weights add up to 16: alpha 5 gives 11. Above 16 the destination weight stays 0, where a
    // plain subtraction would wrap around.
    s_blendValue2[engine] = 16 - (alpha < 16 ? alpha : 16);
    s_blendY[engine] = 0;
}

void GfxRegs::Set2DBlendBrightness(u32 engine, s32 brightness) {
    StdAssert(brightness <= 31 && brightness >= -31, "brightness <= 31", 187,
              "static void GfxRegs::Set2DBlendBrightness(u32, s32)");
    // The sign picks the effect and the register takes the magnitude: -8 becomes darkening (0xC0)
    // by 8, and 8 becomes brightening (0x80) by 8.
    if (brightness < 0) {
        s_blendType[engine] = 0xC0;
        s_blendY[engine] = u32(-brightness);
    } else {
        s_blendType[engine] = 0x80;
        s_blendY[engine] = u32(brightness);
    }
    s_blendValue1[engine] = 0;
    s_blendValue2[engine] = 0;
}

// ---- Frame hooks --------------------------------------------------------------

void GfxRegs::Init() {
    s_dispSelect = 1;
    s_dispMode = GX_DISPMODE_GRAPHICS;
    s_bgMode[0] = s_bgMode[1] = GX_BGMODE_0;
    s_bg0As3D = 0;
    s_sortMode = 0;
    s_bufferMode = 0;
    for (u32 e = 0; e < 2; ++e) {
        s_brightness[e] = 0;
        s_blendType[e] = 0x40;
        s_blendPlanes1[e] = 0;
        s_blendPlanes2[e] = 0x2F;
        s_blendValue1[e] = 5;
        s_blendValue2[e] = 11;
        s_blendY[e] = 0;
        for (u32 i = 0; i < 4; ++i)
            s_extPalettes[e][i] = 0;
    }
    // Both buffers blanked: the first frame after start-up or a state switch
    // is shown blank, whatever the new screen sets up in it. The buffer
    // indices stay as they are.
    for (FrameShadow& f : s_buffers) {
        // This also drops anything already described in the current frame, so a new screen must
        // make its requests after Init.
        std::memset(&f, 0, sizeof f);
        f.blanked[0] = f.blanked[1] = 1;
    }

    u32 disp3d = HW_RegRead16(REG_DISP3DCNT_OFFSET);
    disp3d &= 0xCFDF;
    disp3d = (disp3d & 0xCFFF) | 0x08;
    HW_RegWrite16(REG_DISP3DCNT_OFFSET, u16(disp3d));
    G3X_Init();
    G3X_InitMtxStack();
    // Read again because the G3X calls in between may have changed the register; only the bits
    // named here are then altered.
    disp3d = HW_RegRead16(REG_DISP3DCNT_OFFSET);
    disp3d &= 0xCFFD;
    disp3d = (disp3d & 0xCFFF) | 0x10;
    HW_RegWrite16(REG_DISP3DCNT_OFFSET, u16(disp3d));
    Graphics3D::Init();
}

void GfxRegs::EndFrame() {
    FrameShadow& work = s_buffers[s_workIndex];
    for (u32 e = 0; e < 2; ++e) {
        // Only visible backgrounds count. An affine BG3 in mode 0 gives affine 8 and allowed 0,
        // which panics; in mode 3 both are 8.
        u32 affine = work.visibleMask[e] & work.affineMask[e];
        u32 allowed = affine & g_bgModeAffineMasks[s_bgMode[e]];
        if (affine != allowed)
            Panicf("Illegal affine bg setup for GX_BGMODE_%c on Engine%c", char('0' + s_bgMode[e]), char('A' + e));
    }
    for (u32 e = 0; e < 2; ++e) {
        s_latchedBldCnt[e] = u16(s_blendType[e] | s_blendPlanes1[e] | s_blendPlanes2[e] << 8);
        s_latchedBldAlpha[e] = u16(s_blendValue1[e] | s_blendValue2[e] << 8);
        s_latchedBldY[e] = u16(s_blendY[e]);
    }
    // The swap comes after the check and the latching, so VBlank finds the shadow and the blend
    // values of the same frame.
    s_renderIndex = s_workIndex;
    s_workIndex ^= 1;
    // A background is shown in a frame only if that frame asks for it; its
    // control, scroll and affine values stay for the next request.
    FrameShadow& next = s_buffers[s_workIndex];
    for (u32 e = 0; e < 2; ++e) {
        next.affineMask[e] = 0;
        next.visibleMask[e] = 0;
        next.blanked[e] = 0;
    }
    next.priority3D = 0;
    next.xOffset3D = 0;
}

void GfxRegs::HackSwap() { HW_RegWrite32(kSwapBuffersOffset, s_sortMode | s_bufferMode << 1); }

// Outside the loop's end-of-frame wait nothing is written, so a half-described frame never reaches
// the registers.
void GfxRegs::VBlank() {
    if (!g_bFrameEndVBlank)
        return;
    const FrameShadow& f = s_buffers[s_renderIndex];

    GX_SetGraphicsMode(s_dispMode, s_bgMode[0], GXBG0As(s_bg0As3D));
    GXS_SetGraphicsMode(s_bgMode[1]);
    // Brightness is written before the blanking below, which may override it with -16. Since it is
    // rewritten at each commit, the chosen level returns with the first frame that is not blanked.
    GXx_SetZadaduBrightness_(HW_RegAddr(REG_ZADADU_BRIGHT_OFFSET), s_brightness[0]);
    GXx_SetZadaduBrightness_(HW_RegAddr(REG_SUB_OFFSET + REG_ZADADU_BRIGHT_OFFSET), s_brightness[1]);

    u16 powcnt = HW_RegRead16(REG_POWCNT_OFFSET);
    HW_RegWrite16(REG_POWCNT_OFFSET, u16((powcnt & ~0x8000u) | (s_dispSelect & 1) << 15));

    for (u32 e = 0; e < 2; ++e) {
        u32 reg = kEngineRegBase[e] + REG_DISPCNT_OFFSET;
        if (f.blanked[e]) {
            HW_RegWrite32(reg, HW_RegRead32(reg) | 0x80);
            // Forced blank alone shows white on this hardware, so black also needs the lowest
            // brightness.
            if (f.blankColour[e] == 0)
                GXx_SetZadaduBrightness_(HW_RegAddr(kEngineRegBase[e] + REG_ZADADU_BRIGHT_OFFSET), -16);
        } else {
            HW_RegWrite32(reg, HW_RegRead32(reg) & ~0x80u);
        }
    }

    for (u32 e = 0; e < 2; ++e) {
        HW_RegWrite16(kEngineRegBase[e] + REG_BLDCNT_OFFSET, s_latchedBldCnt[e]);
        HW_RegWrite16(kEngineRegBase[e] + REG_BLDALPHA_OFFSET, s_latchedBldAlpha[e]);
        HW_RegWrite16(kEngineRegBase[e] + REG_BLDY_OFFSET, s_latchedBldY[e]);
    }

    // Main engine.
    if (s_bg0As3D) {
        // With 3D on, BG0's stored control and scroll are skipped: only its priority bits change,
        // and the 3D offset replaces the scroll.
        u16 cnt = HW_RegRead16(REG_BG0CNT_OFFSET);
        HW_RegWrite16(REG_BG0CNT_OFFSET, u16((cnt & ~3u) | f.priority3D));
        G3X_SetHOffset(f.xOffset3D);
    } else {
        CommitBackground(f, 0, 0);
    }
    for (u32 bg = 1; bg < 4; ++bg)
        CommitBackground(f, 0, bg);
    CommitAffine(f, 0, 2);
    CommitAffine(f, 0, 3);
    // Sprites (0x10) are enabled whatever the frame requested, and BG0 is forced on while it
    // carries the 3D picture.
    SetDisplayEnable(0, f.visibleMask[0] | 0x10 | (s_bg0As3D ? 1u : 0u));

    // Sub engine.
    for (u32 bg = 0; bg < 4; ++bg)
        CommitBackground(f, 1, bg);
    CommitAffine(f, 1, 2);
    CommitAffine(f, 1, 3);
    SetDisplayEnable(1, f.visibleMask[1] | 0x10);
}
