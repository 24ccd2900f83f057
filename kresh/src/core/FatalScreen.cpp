#include "FatalScreen.h"

#include <cstdlib>
#include <cstring>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "BgFont.h"
#include "BgText.h"
#include "PlatformPump.h"
#include "TempBuffer.h"

namespace {

// The handheld's screen is a 16-colour BG0 with colour 0 blue and the other
// colours white. The layer renderer draws 256-colour tiles whose colour 0 is
// transparent over a white frame, so the font is converted on its way in:
// font colour 0 becomes layer colour 1 (the blue, opaque) and font colour v
// becomes v + 1 (white). Tiles 0 to 511 hold the font and blank blue tiles
// after it (characters 234 to 255 name tiles past the font's 442), from 0 to
// 32 KB; the map follows at 32 KB, two blocks wide so that the screen right
// of column 32 shows the empty (blue) tile instead of the map again.
const u16 kBlue = 0x4800;  // BGR555, blue 18 of 31
const u16 kWhite = 0x7FFF;
const u32 kTiles = 512;
const u32 kScreenBlock = 16;  // 2 KB units: 32 KB
const u32 kMapBytes = 2048;
const u32 kMessageBytes = kSharedTempBufferSize - kMapBytes;

bool s_showing = false;
char s_message[kMessageBytes];

u16 DisplayForm(u16 bgr555) {
    return static_cast<u16>((bgr555 & 31) << 11 | ((bgr555 >> 5) & 31) << 6 | ((bgr555 >> 10) & 31) << 1 | 1);
}

void SetUpDisplay() {
    GX_SetGraphicsMode(GX_DISPMODE_GRAPHICS, GX_BGMODE_0, GX_BG0_AS_2D);
    GXS_SetGraphicsMode(GX_BGMODE_0);
    GX_DispOff();
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) & ~kDispCntModeMask);
    GXx_SetZadaduBrightness_(HW_RegAddr(REG_ZADADU_BRIGHT_OFFSET), 0);
    GXx_SetZadaduBrightness_(HW_RegAddr(REG_SUB_OFFSET + REG_ZADADU_BRIGHT_OFFSET), 0);

    GX_ResetBankForOBJ();
    GX_ResetBankForBG();
    GX_ResetBankForBGExtPltt();
    GX_ResetBankForOBJExtPltt();
    GX_ResetBankForClearImage();
    GX_ResetBankForTex();
    GX_ResetBankForTexPltt();
    GX_ResetBankForSubOBJ();
    GX_ResetBankForSubBG();
    GX_ResetBankForSubBGExtPltt();
    GX_ResetBankForSubOBJExtPltt();
    GX_ResetBankForARM7();
    GX_SetBankForBG(GX_VRAM_BG_128_A);
}

void SetBackgroundRegisters() {
    HW_RegWrite16(REG_POWCNT_OFFSET, static_cast<u16>(HW_RegRead16(REG_POWCNT_OFFSET) | 0x8000));
    u16 palette[256];
    palette[0] = DisplayForm(kBlue);
    for (u32 i = 1; i < 256; ++i)
        palette[i] = DisplayForm(kWhite);
    GX_LoadBGPltt(palette, 0, sizeof palette);
    GXS_LoadBGPltt(palette, 0, sizeof palette);
    G2x_SetBlendBrightness_(HW_RegAddr(REG_BLDCNT_OFFSET), 0x3F, 0);
    // BG0: tiles at 0, 256 colours, map at 32 KB, 512 x 256, priority 0, its
    // mosaic bit kept. BG1 gets the same places, so that no write of the font
    // starts inside a map range of BG1.
    const u16 mosaic = HW_RegRead16(REG_BG0CNT_OFFSET) & 0x40;
    const u16 control = static_cast<u16>(mosaic | 0x80 | kScreenBlock << 8 | GX_BG_SCRSIZE_TEXT_512x256 << 14);
    HW_RegWrite16(REG_BG0CNT_OFFSET, control);
    HW_RegWrite16(REG_BG1CNT_OFFSET, control);
    HW_RegWrite32(REG_BG0OFS_OFFSET, 0);
}

void LoadFont() {
    u16 layerPalette[256];
    layerPalette[0] = kBlue;  // never drawn
    layerPalette[1] = kBlue;
    for (u32 i = 2; i < 256; ++i)
        layerPalette[i] = kWhite;
    QDT_SetLayerPalette(0, layerPalette);
    QDT_SetLayerTileSize(0, kTiles, 1);
    u8 tile[64];
    for (u32 t = 0; t < kTiles; ++t) {
        for (u32 i = 0; i < 64; ++i) {
            u8 v = 0;
            if (t < kFonts16CharTiles) {
                const u8 b = fonts16_Char[t * kFonts16CharTileBytes + i / 2];
                v = (i & 1) ? (b >> 4) : (b & 15);
            }
            tile[i] = static_cast<u8>(v + 1);
        }
        transferBGVRAM(tile, t * 64, sizeof tile);
    }
}

void LoadMap() {
    u16* map = GetTempBuffer<u16>();
    memset(map, 0, kMapBytes);
    Text::SmallDraw(s_message, 0, 0, 0, map, 32, 32);
    const u32 base = kScreenBlock * 2048;
    transferBGVRAM(map, base, kMapBytes);
    memset(map, 0, kMapBytes);
    transferBGVRAM(map, base + kMapBytes, kMapBytes);  // the right-hand block: empty
}

void ShowBackgroundZeroAlone() {
    u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    dispcnt &= ~(0x1F00u | 0x3F000000u);  // display enables and both VRAM offsets
    HW_RegWrite32(REG_DISPCNT_OFFSET, dispcnt | 0x0100);
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) & ~0x1F00u);
    GX_DispOn();
    HW_RegWrite32(REG_DB_DISPCNT_OFFSET, HW_RegRead32(REG_DB_DISPCNT_OFFSET) | kDispCntGraphicsMode);
    GXx_SetZadaduBrightness_(HW_RegAddr(REG_ZADADU_BRIGHT_OFFSET), 0);
    GXx_SetZadaduBrightness_(HW_RegAddr(REG_SUB_OFFSET + REG_ZADADU_BRIGHT_OFFSET), 0);
}

}  // namespace

void FatalScreenShow(const char* message) {
    if (s_showing || !g_ABGManager || !g_AOBJManager || glesDisplay == EGL_NO_DISPLAY)
        return;
    if (!PlatformEnterFatalLoop())
        return;  // no platform running a title: nothing to show the screen on
    s_showing = true;
    // The message may live in the scratch buffer that the map is built in.
    strncpy(s_message, message ? message : "", sizeof s_message - 1);
    s_message[sizeof s_message - 1] = '\0';

    SetUpDisplay();
    SetBackgroundRegisters();
    LoadFont();
    // One frame a tick until the platform ends the run.
    do {
        SetBackgroundRegisters();
        LoadMap();
        ShowBackgroundZeroAlone();
        renderARenderers();
    } while (PlatformPumpTick());
    std::_Exit(kPlatformFatalExitStatus);
}
