#include "AmbrelGlue.h"

#include <GLES/gl.h>

#include "AmbrelABGLayer.h"
#include "AmbrelAOBJ.h"
#include "AmbrelGX.h"

ABGManager* g_ABGManager = nullptr;
AOBJManager* g_AOBJManager = nullptr;
u8 g_fontR[16];
u8 g_fontG[16];
u8 g_fontB[16];
bool gUseHW_OBJ_PLTT;
EGLDisplay glesDisplay = EGL_NO_DISPLAY;
EGLSurface glesSurface = EGL_NO_SURFACE;

void initARenderers() {
    g_ABGManager = new ABGManager();
    g_AOBJManager = new AOBJManager();
}

void killARenderers() {
    delete g_ABGManager;
    g_ABGManager = nullptr;
    delete g_AOBJManager;
    g_AOBJManager = nullptr;
}

void renderARenderers() {
    glClearColorx(0xFFFF, 0xFFFF, 0xFFFF, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glDisable(GL_CULL_FACE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    // Colour 0 of every palette has alpha 0 and is never drawn.
    glEnable(GL_ALPHA_TEST);
    glAlphaFuncx(GL_GREATER, 0);
    // With the game's projection the larger depth value wins.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);

    const u32 dispcnt = HW_RegRead32(REG_DISPCNT_OFFSET);
    const bool bg0 = (dispcnt & 0x0100) != 0, bg1 = (dispcnt & 0x0200) != 0, sprites = (dispcnt & 0x1000) != 0;
    const u32 bg0Priority = HW_RegRead16(REG_BG0CNT_OFFSET) & 3;
    const u32 bg1Priority = HW_RegRead16(REG_BG1CNT_OFFSET) & 3;

    // Each enabled layer and the sprites are drawn once; the depth test, not
    // this order, decides what is in front, since no two drawables that can
    // overlap share a depth. Nearest first, so that fragments hidden behind
    // what is already drawn fail the depth test before they are shaded: the
    // layers that lie in front of every sprite (a priority no farther than
    // the nearest sprite cell's), then the sprites, then the other layers,
    // each group from front to back and BG0 before BG1 at equal priority.
    const u32 spritesFrom = sprites ? g_AOBJManager->nearestPriority() : 4;
    auto drawLayers = [&](u32 first, u32 last) {
        for (u32 priority = first; priority <= last; ++priority) {
            if (bg0 && bg0Priority == priority)
                g_ABGManager->render(0, priority);
            if (bg1 && bg1Priority == priority)
                g_ABGManager->render(1, priority);
        }
    };
    drawLayers(0, spritesFrom < 3 ? spritesFrom : 3);
    if (sprites)
        g_AOBJManager->render();
    if (spritesFrom < 3)
        drawLayers(spritesFrom + 1, 3);

    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glFlush();
    eglSwapBuffers(glesDisplay, glesSurface);
}

void transferBGVRAM(const void* src, u32 offset, u32 size) {
    if (g_ABGManager)
        g_ABGManager->updateVRAM(src, offset, size);
}

void transferOBJVRAM(const void* src, u32 offset, u32 size) {
    if (g_AOBJManager)
        g_AOBJManager->updateVRAM(src, offset, size);
}

void QDT_SetLayerTileSize(int layer, int tileCount, int is256Colour) {
    if (g_ABGManager)
        g_ABGManager->SetLayerTileSize(layer, tileCount, is256Colour);
}

void QDT_SetLayerScreenSize(int layer, int byteSize) {
    if (g_ABGManager)
        g_ABGManager->SetLayerScreenSize(layer, byteSize);
}

void QDT_SetLayerPalette(int layer, const u16* colours) {
    if (g_ABGManager)
        g_ABGManager->SetLayerPalette(layer, colours);
}

void QDT_Hack16ColorTransfer(BOOL on) {
    if (g_AOBJManager)
        g_AOBJManager->set16ColorTransfer(on != 0);
}

void WipeBGsToSolid(u16 colour) {
    if (g_ABGManager)
        g_ABGManager->WipeBGsToSolid(colour);
}

void SetFontColor(int palette, u8 red, u8 green, u8 blue) {
    const int i = palette & 15;
    g_fontR[i] = red;
    g_fontG[i] = green;
    g_fontB[i] = blue;
}

void SetUseOBJPAL0Tint(BOOL on) { gUseHW_OBJ_PLTT = on != 0; }

void FillQuadIndices(u16* indices, u32 quads) {
    for (u32 k = 0; k < quads; ++k) {
        u16* q = indices + 6 * k;
        const u16 b = static_cast<u16>(4 * k);
        q[0] = b;
        q[1] = b + 1;
        q[2] = b + 2;
        q[3] = b + 1;
        q[4] = b + 3;
        q[5] = b + 2;
    }
}

void SetLayerTextureSampling() {
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}
