#include "AmbrelGlue.h"

#include <GLES/gl.h>

#include "AmbrelABGLayer.h"
#include "AmbrelAOBJ.h"
#include "AmbrelGX.h"
#include "DisplayMPI.h"

ABGManager* g_ABGManager = nullptr;
AOBJManager* g_AOBJManager = nullptr;
u8 g_fontR[16];
u8 g_fontG[16];
u8 g_fontB[16];
bool gUseHW_OBJ_PLTT;
EGLDisplay glesDisplay = EGL_NO_DISPLAY;
EGLSurface glesSurface = EGL_NO_SURFACE;

namespace {

// What the frame last drawn on the surface was made of, beside what the
// renderers remember themselves.
struct DrawnFrame {
    bool valid = false;
    EGLSurface surface = EGL_NO_SURFACE;
    unsigned long presented = 0;  // frames presented on the screen after it
    bool bg0 = false, bg1 = false, sprites = false;
    u32 bg0Priority = 0, bg1Priority = 0;
};
DrawnFrame s_drawn;
// The platform counts every presented frame, ours included, when its swap
// is the one the renderers call; without it nobody can tell whether another
// drawer showed a frame in between, and every frame is drawn.
bool s_swapsCounted = false;

// Whether the surface still holds a frame after it was presented: a pbuffer
// always does (presenting it changes nothing), a window surface when its
// swap behaviour is (or can be set to) EGL_BUFFER_PRESERVED.
EGLSurface s_checkedSurface = EGL_NO_SURFACE;
bool s_surfaceKeepsFrames = false;

bool SurfaceKeepsFrames() {
    if (glesSurface == s_checkedSurface)
        return s_surfaceKeepsFrames;
    s_checkedSurface = glesSurface;
    s_surfaceKeepsFrames = false;
    if (glesDisplay == EGL_NO_DISPLAY || glesSurface == EGL_NO_SURFACE)
        return false;
    // Only a pbuffer answers this query; a window leaves the value alone.
    EGLint largest = -1;
    if (eglQuerySurface(glesDisplay, glesSurface, EGL_LARGEST_PBUFFER, &largest) && largest != -1) {
        s_surfaceKeepsFrames = true;
        return true;
    }
    EGLint behaviour = 0;
    if (eglQuerySurface(glesDisplay, glesSurface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED) {
        s_surfaceKeepsFrames = true;
        return true;
    }
    EGLint configId = 0, types = 0, count = 0;
    EGLConfig config;
    if (!eglQuerySurface(glesDisplay, glesSurface, EGL_CONFIG_ID, &configId))
        return false;
    const EGLint byId[] = {EGL_CONFIG_ID, configId, EGL_NONE};
    if (!eglChooseConfig(glesDisplay, byId, &config, 1, &count) || count < 1 ||
        !eglGetConfigAttrib(glesDisplay, config, EGL_SURFACE_TYPE, &types) ||
        !(types & EGL_SWAP_BEHAVIOR_PRESERVED_BIT))
        return false;
    if (eglSurfaceAttrib(glesDisplay, glesSurface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
        eglQuerySurface(glesDisplay, glesSurface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED)
        s_surfaceKeepsFrames = true;
    return s_surfaceKeepsFrames;
}

}  // namespace

void initARenderers() {
    s_drawn = DrawnFrame();
    s_checkedSurface = EGL_NO_SURFACE;  // a new context may come with a new surface under an old handle
    g_ABGManager = new ABGManager();
    g_AOBJManager = new AOBJManager();
}

void killARenderers() {
    s_drawn = DrawnFrame();  // fresh renderers draw their first frame in full
    delete g_ABGManager;
    g_ABGManager = nullptr;
    delete g_AOBJManager;
    g_AOBJManager = nullptr;
}

void renderARenderers() {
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
    ABGLayer* layers[2];
    u32 layerPriority[2];
    u32 layerCount = 0;
    for (u32 priority = 0; priority <= 3; ++priority) {
        if (bg0 && bg0Priority == priority) {
            layerPriority[layerCount] = priority;
            layers[layerCount++] = g_ABGManager->layer(0);
        }
        if (bg1 && bg1Priority == priority) {
            layerPriority[layerCount] = priority;
            layers[layerCount++] = g_ABGManager->layer(1);
        }
    }
    bool changed = false;
    for (u32 k = 0; k < layerCount; ++k)
        changed |= layers[k]->prepareLayer(layerPriority[k]);
    changed |= sprites && g_AOBJManager->changedSinceDrawn();

    // A frame made of exactly what the last one was, on a surface that still
    // holds that frame (nobody presented another since), is not drawn again:
    // the surface is presented as it is.
    const unsigned long presented = TesselFramesPresented();
    const bool surfaceHoldsIt = s_drawn.valid && s_swapsCounted && s_drawn.surface == glesSurface &&
                                s_drawn.presented == presented && SurfaceKeepsFrames();
    const bool same = surfaceHoldsIt && !changed && s_drawn.bg0 == bg0 && s_drawn.bg1 == bg1 &&
                      s_drawn.sprites == sprites && (!bg0 || s_drawn.bg0Priority == bg0Priority) &&
                      (!bg1 || s_drawn.bg1Priority == bg1Priority);

    if (!same) {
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

        // Layers in front of every sprite, nearest first; each leaves out
        // what the layers drawn before it (all nearer) cover.
        u32 k = 0;
        const u32 frontUpTo = spritesFrom < 3 ? spritesFrom : 3;
        for (; k < layerCount && layerPriority[k] <= frontUpTo; ++k)
            layers[k]->drawPrepared(layers, k);
        if (sprites)
            g_AOBJManager->render(layers, layerCount);
        for (; k < layerCount; ++k)
            layers[k]->drawPrepared(layers, k);

        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        s_drawn.bg0 = bg0;
        s_drawn.bg1 = bg1;
        s_drawn.sprites = sprites;
        s_drawn.bg0Priority = bg0Priority;
        s_drawn.bg1Priority = bg1Priority;
        s_drawn.surface = glesSurface;
        s_drawn.valid = true;
    }
    glFlush();
    eglSwapBuffers(glesDisplay, glesSurface);
    const unsigned long after = TesselFramesPresented();
    s_swapsCounted = after == presented + 1;
    s_drawn.presented = after;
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

void PutQuadIndices(u16* out, u32 quad) {
    const u16 b = static_cast<u16>(4 * quad);
    out[0] = b;
    out[1] = b + 1;
    out[2] = b + 2;
    out[3] = b + 1;
    out[4] = b + 3;
    out[5] = b + 2;
}

void FillQuadIndices(u16* indices, u32 quads) {
    for (u32 k = 0; k < quads; ++k)
        PutQuadIndices(indices + 6 * k, k);
}

void SetLayerTextureSampling() {
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}
