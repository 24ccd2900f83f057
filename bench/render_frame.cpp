// One composited frame on Mesa's software renderer: two full background
// layers and 128 sprites, against a frame with nothing enabled (clear and
// swap only).
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "DisplayMPI.h"
#include "HostRuntime.h"

namespace {

struct Screen {
    Screen() {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        Host::Options o;
        o.headless = true;
        Host::Init(o);
        config = new TesselOpenGLConfig(5, 8);
        glesDisplay = config->eglDisplay;
        glesSurface = config->eglSurface;
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        initARenderers();
    }
    ~Screen() {
        killARenderers();
        delete config;
        Host::Shutdown();
    }
    TesselOpenGLConfig* config;
};

void Clear() {
    memset(HW_IOREG, 0, HW_IOREG_SIZE);
    for (int i = 0; i < 384; ++i) {
        const u16 hidden[4] = {0x200, 0, 0x200, 0};
        memcpy(HW_OAM + 8 * i, hidden, 8);
    }
}

// Both layers 2 x 2 blocks of opaque tiles, BG0 in front; 128 sprites of
// 32 x 32 (2048 cells) spread over the screen.
void FullScene() {
    Clear();
    HW_RegWrite16(REG_BG0CNT_OFFSET, 0 | 0 << 2 | 0x80 | 24 << 8 | 3 << 14);
    HW_RegWrite16(REG_BG1CNT_OFFSET, 1 | 2 << 2 | 0x80 | 28 << 8 | 3 << 14);
    u16 palette[256];
    for (int i = 0; i < 256; ++i)
        palette[i] = static_cast<u16>(i * 129);
    std::vector<u8> tiles(64 * 64);
    for (size_t i = 0; i < tiles.size(); ++i)
        tiles[i] = static_cast<u8>(1 + i % 255);
    for (int layer = 0; layer < 2; ++layer) {
        QDT_SetLayerTileSize(layer, 64, 1);
        QDT_SetLayerPalette(layer, palette);
        transferBGVRAM(tiles.data(), layer == 0 ? 0 : 0x8000, static_cast<u32>(tiles.size()));
        std::vector<u16> map(4 * 1024);
        for (size_t i = 0; i < map.size(); ++i)
            map[i] = static_cast<u16>(1 + i % 63);
        transferBGVRAM(map.data(), layer == 0 ? 24 * 2048 : 28 * 2048, static_cast<u32>(map.size() * 2));
        HW_RegWrite32(layer == 0 ? REG_BG0OFS_OFFSET : REG_BG1OFS_OFFSET, 37 | 101 << 16);
    }
    for (int i = 0; i < 256; ++i) {
        const u16 c = static_cast<u16>((i * 2654435761u) >> 16 | 1);
        memcpy(HW_OBJ_PLTT + 2 * i, &c, 2);
    }
    std::vector<u8> chars(64 * 128);
    for (size_t i = 0; i < chars.size(); ++i)
        chars[i] = static_cast<u8>(i % 251);
    GX_LoadOBJ(chars.data(), 0, static_cast<u32>(chars.size()));
    for (int i = 0; i < 128; ++i) {
        const u16 a[4] = {static_cast<u16>(0x2000 | ((i * 37) % 220)), static_cast<u16>(2 << 14 | ((i * 53) % 300)),
                          static_cast<u16>((i % 8) * 8 | (i % 3) << 10), 0};
        memcpy(HW_OAM + 8 * i, a, 8);
    }
    HW_RegWrite32(REG_DISPCNT_OFFSET, 0x10000 | 0x100 | 0x200 | 0x1000);
}

void BM_FrameTwoLayers128Sprites(benchmark::State& state) {
    Screen screen;
    FullScene();
    renderARenderers();  // the first frame sends the textures
    glFinish();
    for (auto _ : state) {
        renderARenderers();
        glFinish();
    }
}
BENCHMARK(BM_FrameTwoLayers128Sprites)->Unit(benchmark::kMillisecond);

void BM_FrameEmpty(benchmark::State& state) {
    Screen screen;
    Clear();
    renderARenderers();
    glFinish();
    for (auto _ : state) {
        renderARenderers();
        glFinish();
    }
}
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMillisecond);

}  // namespace
