// The cost of one composited frame on Mesa's software renderer (llvmpipe), in
// the environment the tests run in, for the scenes a game frame is made of:
//   Empty           nothing enabled: clear and swap only;
//   Still           OneLayer left unchanged after its first frame: nothing is
//                   drawn again, the frame is presented as it stands;
//   OneLayer        a title-like frame: BG0 alone, opaque tiles everywhere;
//   TwoLayers       BG0 in front of BG1, both opaque everywhere;
//   OneLayer128     BG0 and the 128 sprites below: a menu-like frame (the
//                   main menu's buttons and texts are 128 sprites);
//   TwoLayers128    the same and 128 sprites of 32 x 32 (2048 cells);
//   TileAndScroll   TwoLayers128 where each frame writes one BG0 tile and
//                   moves BG0's scroll by a pixel;
//   LevelLike       a level: BG1 opaque behind, BG0 in front transparent
//                   but for a floor and platforms, 150 sprite cells; each
//                   frame BG0 scrolls a pixel, BG1 every other frame, and
//                   every sprite steps;
//   Lesson2D        a tick of the geometry tutorial application: the
//                   backdrop and its two buttons blended into the platform's
//                   full-screen 2D buffer, a lesson (the square of the first
//                   geometry level) stepped by a tick and drawn over them,
//                   and the buffer shown (only what changed since the frame
//                   before is sent and drawn); none of the game's renderers;
//   Lesson2DStill   the lesson's picture drawn the same way every frame (its
//                   shape, caption and one lit side of the square over the
//                   backdrop and buttons): nothing changes;
//   Lesson2DPart    the same, the next side lit each frame: one lit part
//                   goes out and the next comes on;
//   Lesson2DAll     Lesson2D's tick, then the backdrop or a clear screen
//                   copied over the whole buffer in turn: every pixel
//                   changes each frame.
// Every layer case but Still and LevelLike changes a hidden sprite entry
// each frame (TouchHiddenEntry) so that the frame is drawn in full: these
// measure a frame that has to be drawn. Each reports wall time and process CPU time
// (the rasteriser's worker threads included) per frame, and both as a
// multiple of the empty frame.
//
// Where the time goes (perf and variants of this benchmark on a shared
// 16-core machine, Mesa 22.3 llvmpipe, two rasteriser threads; the machine's
// load was 80 to 90 while these were taken, so figures move by half):
//
//   Empty frame: clearing colour and depth, the swap and the finish cost
//   0.06 to 0.10 ms on one thread; the workers' waking and waiting bring it
//   to 0.17 to 0.31 ms CPU with two. An unchanged frame (Still) wakes no
//   worker: the prepare step (registers, the 41 x 31 map window, the
//   sprite table compared) and the swap, 0.005 ms.
//
//   llvmpipe spends about 2.2 to 2.9 us of one core on each small quad
//   (vertex stage, set-up and binning, shading 4 to 9 blocks of 4 x 4
//   pixels for 64 pixels), so the grid of 41 x 31 quads cost 3.1 to 3.7 ms
//   a layer. Now quads that cannot show are left out (transparent tiles,
//   off screen, wholly behind a nearer layer's opaque quads; for sprites also
//   cells of transparent characters), a sprite row of neighbouring
//   characters is one quad, and a layer with 320 quads or more to draw is
//   one quad of its composed texture: about 0.8 ms CPU for a full screen,
//   cells composed only when they come into view or change (a column of 31
//   when a scroll crosses 8 pixels). Below 320 quads the grid's own quads
//   cost less than that quad (LevelLike's BG0, 231 quads: both ways about
//   0.7 ms; with every layer composed LevelLike took 10 to 17 times Empty,
//   against 8.7 to 9 with the threshold).
//
//   LevelLike, about 2 ms CPU: its BG1 drawn from the composed texture (most
//   of the screen shaded: BG0 covers only its floor and platforms), its
//   BG0's 231 quads and the sprites' 60 quads, each 0.5 to 0.7 ms. Six times
//   Empty would need each under 0.3 ms, which fewer triangles alone do not
//   give.
//
// Figures, one run each, the build before these changes and after, in turn
// (wall ms, CPU ms; CPU as a multiple of the empty frame):
//                  before                  after
//   Empty          0.31 / 0.31             0.24 / 0.26
//   Still          -                       0.005 / 0.005 (0.02x)
//   OneLayer       4.3 / 3.7  (12x)        1.16 / 1.36 (5.1x)
//   TwoLayers      5.1 / 5.2  (17x)        1.10 / 1.15 (4.4x)
//   OneLayer128    8.5 / 6.3  (20x)        1.36 / 1.35 (5.1x)
//   TwoLayers128   8.2 / 7.9  (25x)        1.24 / 1.18 (4.5x)
//   TileAndScroll  7.7 / 7.1  (23x)        1.61 / 1.53 (5.8x)
//   LevelLike      -                       2.20 / 1.89 (7.2x; 9.2x wall)
// and a second pair, Empty 0.19 / 0.17 before and 0.27 / 0.31 after:
// TwoLayers128 11.7 / 7.1 (43x) and 1.29 / 1.07 (3.5x), TileAndScroll
// 7.6 / 7.9 (47x) and 1.36 / 1.48 (4.8x), LevelLike 2.29 / 2.06 (6.6x).
//
// The 2D cases (perf, the same machine at load 90 to 130): a lesson tick
// cost about 1.1 ms CPU, half of it the blends of the application's own
// drawing (its backdrop, buttons and pictures, every pixel through the
// blend's arithmetic though every one of them is opaque or clear), the
// rest sending the whole buffer and drawing the screen's quad (the
// rasteriser's threads woken every frame). Now runs of opaque and clear
// pixels are copied or passed over whole (the blend's own result, to the
// bit), the buffer is compared with what the texture holds (a memcmp a row,
// and a tile's part of it in a row that differs: about 0.01 ms a frame),
// and only the 16 x 16 tiles that changed are sent and drawn (a scissor over
// the same quad a rectangle of them). An unchanged frame is the
// application's drawing and the compare, about 0.05 ms; a side of the
// square going out and the next coming on send and draw about a dozen
// tiles, 0.1 ms more; a wholly changed frame costs what every frame cost
// before less the blends.
// Medians of 5 runs, the build before and after in turn, load 70 to 83
// (wall ms / CPU ms; CPU as a multiple of the empty frame):
//                  before                   after
//   Empty          0.101 / 0.123            0.083 / 0.095
//   Lesson2D       1.27 / 1.27 (10x)        0.095 / 0.071 (0.75x)
//   Lesson2DStill  1.05 / 1.00 (8.1x)       0.052 / 0.051 (0.53x)
//   Lesson2DPart   0.92 / 0.90 (7.3x)       0.184 / 0.171 (1.8x)
//   Lesson2DAll    1.33 / 1.32 (11x)        0.47 / 0.50 (5.3x)
#include <GLES/gl.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "BlitBuffer.h"
#include "CGeoActor.h"
#include "DisplayMPI.h"
#include "HostRuntime.h"

namespace {

// The tests' environment ("NAME=value NAME=value"), set before the first GL
// display is opened so the same renderer and thread count are measured. A
// variable the caller has set already wins (LP_NUM_THREADS=16 render_frame
// measures another thread count).
void SetTestEnvironment() {
    const std::string env = BRINEHOLD_TEST_ENV;
    size_t start = 0;
    while (start < env.size()) {
        size_t end = env.find(' ', start);
        if (end == std::string::npos)
            end = env.size();
        const std::string item = env.substr(start, end - start);
        const size_t eq = item.find('=');
        if (eq != std::string::npos)
            setenv(item.substr(0, eq).c_str(), item.substr(eq + 1).c_str(), 0);
        start = end + 1;
    }
}

struct Screen {
    Screen() {
        SetTestEnvironment();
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

// The lesson Lesson2D plays: the one the hint of a first geometry question opens.
#define kLesson "TUT_GeometryHANDLES_ZADADU_GEO.1.1.3-Square"

const u32 kDispBg0 = 0x100, kDispBg1 = 0x200, kDispSprites = 0x1000;

// Both layers 2 x 2 blocks of opaque tiles, BG0 in front; 128 sprites of
// 32 x 32 (2048 cells) spread over the screen. dispcnt picks what is shown.
void Scene(u32 dispcnt) {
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
    HW_RegWrite32(REG_DISPCNT_OFFSET, 0x10000 | dispcnt);
}

double Millis(clockid_t clock) {
    timespec ts;
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Per-frame cost of the empty frame, for the ratios; 0 until it has run.
double g_emptyWall = 0, g_emptyCpu = 0;

void ReportPerFrame(benchmark::State& state, double wall0, double cpu0, bool isEmpty);

// An unchanged frame is not drawn again, so every case but Still makes each
// frame a changed one: it flips a hidden sprite entry (383) between the two
// patterns that draw nothing, with the sprites switched on, which draws the
// frame in full without adding anything to it.
void TouchHiddenEntry(int frame) {
    const u16 a[4] = {static_cast<u16>(frame % 2 ? 0x00C0 : 0x200), 0, static_cast<u16>(frame % 2 ? 0x00C0 : 0x200), 0};
    memcpy(HW_OAM + 8 * 383, a, 8);
}

// Draws frames until the benchmark has enough, each finished before the next
// starts; beforeFrame changes the scene between frames; with redraw every
// frame is drawn (TouchHiddenEntry), else an unchanged frame is presented
// as it stands. scene sets the scene up (Scene by default).
void Frames(benchmark::State& state, u32 dispcnt, const std::function<void(int)>& beforeFrame, bool isEmpty,
            bool redraw = true, const std::function<void(u32)>& scene = nullptr) {
    Screen screen;
    if (scene)
        scene(dispcnt);
    else
        Scene(dispcnt);
    if (redraw && !(dispcnt & kDispSprites)) {
        // The sprites switched on but every entry hidden.
        for (int i = 0; i < 384; ++i) {
            const u16 hidden[4] = {0x200, 0, 0x200, 0};
            memcpy(HW_OAM + 8 * i, hidden, 8);
        }
        HW_RegWrite32(REG_DISPCNT_OFFSET, HW_RegRead32(REG_DISPCNT_OFFSET) | kDispSprites);
    }
    renderARenderers();  // the first frame sends the textures
    glFinish();
    int frame = 0;
    const double wall0 = Millis(CLOCK_MONOTONIC), cpu0 = Millis(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        ++frame;
        if (beforeFrame)
            beforeFrame(frame);
        if (redraw)
            TouchHiddenEntry(frame);
        renderARenderers();
        glFinish();
    }
    ReportPerFrame(state, wall0, cpu0, isEmpty);
}

void ReportPerFrame(benchmark::State& state, double wall0, double cpu0, bool isEmpty) {
    const double n = static_cast<double>(state.iterations());
    const double wall = (Millis(CLOCK_MONOTONIC) - wall0) / n, cpu = (Millis(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / n;
    state.counters["wall_ms"] = wall;
    state.counters["cpu_ms"] = cpu;
    if (isEmpty) {
        g_emptyWall = wall;
        g_emptyCpu = cpu;
    } else if (g_emptyWall > 0 && g_emptyCpu > 0) {
        state.counters["wall_x_empty"] = wall / g_emptyWall;
        state.counters["cpu_x_empty"] = cpu / g_emptyCpu;
    }
}

void BM_Empty(benchmark::State& state) { Frames(state, 0, nullptr, true); }
void BM_Still(benchmark::State& state) { Frames(state, kDispBg0, nullptr, false, false); }
void BM_OneLayer(benchmark::State& state) { Frames(state, kDispBg0, nullptr, false); }
void BM_TwoLayers(benchmark::State& state) { Frames(state, kDispBg0 | kDispBg1, nullptr, false); }
void BM_OneLayer128(benchmark::State& state) { Frames(state, kDispBg0 | kDispSprites, nullptr, false); }
void BM_TwoLayers128(benchmark::State& state) { Frames(state, kDispBg0 | kDispBg1 | kDispSprites, nullptr, false); }
void BM_TileAndScroll(benchmark::State& state) {
    Frames(
        state, kDispBg0 | kDispBg1 | kDispSprites,
        [](int frame) {
            u8 tile[64];
            for (int i = 0; i < 64; ++i)
                tile[i] = static_cast<u8>(1 + (frame + i) % 255);
            transferBGVRAM(tile, static_cast<u32>(frame % 64) * 64, sizeof tile);
            HW_RegWrite32(REG_BG0OFS_OFFSET, static_cast<u32>(37 + frame % 512) | 101 << 16);
        },
        false);
}

// A level-like frame: BG1 behind, opaque everywhere (the scenery), BG0 in
// front, transparent but for a floor and a few platforms (the play-field),
// both 2 x 2 blocks, and 150 sprite cells at BG0's priority: a 32 x 64
// hero, six 32 x 32 enemies, a 32 x 16 prop, two 16 x 16 and six 8 x 8
// pick-ups.
// Each frame the camera moves BG0 a pixel and BG1 a pixel every other frame
// (parallax), and every sprite steps.
const int kLevelSprites = 16;  // 150 cells

void LevelScene(u32 dispcnt) {
    Scene(dispcnt);
    // Tiles 1 to 63 opaque (as Scene writes them); tile 64 wholly transparent.
    QDT_SetLayerTileSize(0, 65, 1);
    std::vector<u8> clear(64, 0);
    transferBGVRAM(clear.data(), 64 * 64, 64);
    std::vector<u16> map(4 * 1024);
    for (int block = 0; block < 4; ++block)
        for (int r = 0; r < 32; ++r)
            for (int c = 0; c < 32; ++c) {
                const int row = (block / 2) * 32 + r, col = (block % 2) * 32 + c;
                const bool floor = row % 32 >= 27;
                const bool platform = (row % 32 == 12 || row % 32 == 19) && (col % 16) < 5;
                map[block * 1024 + r * 32 + c] = static_cast<u16>(floor || platform ? 1 + (r * 32 + c) % 63 : 64);
            }
    transferBGVRAM(map.data(), 24 * 2048, static_cast<u32>(map.size() * 2));
    HW_RegWrite16(REG_BG0CNT_OFFSET, 1 | 0 << 2 | 0x80 | 24 << 8 | 3 << 14);
    HW_RegWrite16(REG_BG1CNT_OFFSET, 2 | 2 << 2 | 0x80 | 28 << 8 | 3 << 14);
    for (int i = 0; i < 384; ++i) {
        const u16 hidden[4] = {0x200, 0, 0x200, 0};
        memcpy(HW_OAM + 8 * i, hidden, 8);
    }
    // shape (attribute 0 bits 14-15), size (attribute 1 bits 14-15), x, y
    const int sprites[][4] = {{2, 3, 140, 120},                                                      // hero 32 x 64
                              {0, 2, 40, 150},  {0, 2, 200, 150}, {0, 2, 260, 60}, {0, 2, 90, 60},   // enemies
                              {0, 2, 10, 20},   {0, 2, 230, 110},                                    // 32 x 32
                              {1, 2, 170, 80},                                                       // prop 32 x 16
                              {0, 1, 120, 30},  {0, 1, 300, 180},                                    // 16 x 16
                              {0, 0, 20, 90},   {0, 0, 60, 90},   {0, 0, 100, 40}, {0, 0, 220, 40},  // pick-ups
                              {0, 0, 280, 100}, {0, 0, 300, 20}};
    for (int i = 0; i < kLevelSprites; ++i) {
        const u16 a[4] = {static_cast<u16>(0x2000 | sprites[i][0] << 14 | sprites[i][3]),
                          static_cast<u16>(sprites[i][1] << 14 | sprites[i][2]),
                          static_cast<u16>((i * 4) % 48 | 1 << 10), 0};
        memcpy(HW_OAM + 8 * i, a, 8);
    }
}

void LevelStep(int frame) {
    HW_RegWrite32(REG_BG0OFS_OFFSET, static_cast<u32>(37 + frame % 512) | 101 << 16);
    HW_RegWrite32(REG_BG1OFS_OFFSET, static_cast<u32>(37 + (frame / 2) % 512) | 101 << 16);
    for (int i = 0; i < kLevelSprites; ++i) {
        u16 a1;
        memcpy(&a1, HW_OAM + 8 * i + 2, 2);
        a1 = static_cast<u16>((a1 & ~0x1FFu) | (((a1 & 0x1FF) + (i % 2 ? 1 : 511)) & 0x1FF));
        memcpy(HW_OAM + 8 * i + 2, &a1, 2);
    }
}

void BM_LevelLike(benchmark::State& state) {
    Frames(state, kDispBg0 | kDispBg1 | kDispSprites, LevelStep, false, false, LevelScene);
}

// The tutorial application's screen: its backdrop and two buttons, the
// 2D screen open with the application's two display buffers.
struct LessonScreen {
    Screen screen;
    CBlitBuffer pictures[3], target;
    bool ok = false;

    LessonScreen() {
        const std::string art = std::string(BRINEHOLD_PLATFORM_DIR) + "Tutorials/Art/";
        const char* names[3] = {"tutorials_bg.png", "tutorials_btn_quit_up.png", "tutorials_btn_replay_up.png"};
        ok = true;
        for (int i = 0; i < 3; ++i)
            ok = pictures[i].createFromPng(art + names[i]) && ok;
        ok = ok && C2DBufferManager::init2D(1, 2);
    }
    ~LessonScreen() { C2DBufferManager::cleanup2D(); }

    // As the application starts each tick: the next buffer, the backdrop and
    // the buttons blended over whatever it held.
    void Begin() {
        const int xs[3] = {0, 269, 234}, ys[3] = {0, 18, 18};
        target.setFromDisplayHandle(C2DBufferManager::getNextHandle());
        for (int i = 0; i < 3; ++i)
            Blend(pictures[i], xs[i], ys[i]);
    }
    void Blend(const CBlitBuffer& picture, int x, int y, bool alpha = true) {
        const Corvane::Tessel::tRect whole = {0, static_cast<S16>(picture.getWidth()), 0,
                                              static_cast<S16>(picture.getHeight())};
        target.blitFromBuffer(picture, whole, x, y, alpha);
    }
    void Show() {
        C2DBufferManager::swapBuffers();
        glFinish();
    }
};

// Times frame(n) for frames 1, 2, ... after frames 0 to 2 (the first shows
// both buffers once).
void Frames2D(benchmark::State& state, LessonScreen& screen, const std::function<void(int)>& frame) {
    if (!screen.ok) {
        state.SkipWithError("a picture of the tutorial application is missing, or no 2D screen");
        return;
    }
    int n = 0;
    for (; n < 3; ++n)
        frame(n);
    const double wall0 = Millis(CLOCK_MONOTONIC), cpu0 = Millis(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state)
        frame(n++);
    ReportPerFrame(state, wall0, cpu0, false);
}

// What the tutorial application does each tick (its Update): the backdrop
// and buttons blended over the buffer it is handed, the lesson stepped and
// drawn, the buffer shown. The lesson starts again when it is over. Most of
// its ticks show the frame before again: a lesson's pictures stay for a
// second or so each.
void BM_Lesson2D(benchmark::State& state) {
    LessonScreen screen;
    CGeoActor lesson;
    lesson.loadJson(BRINEHOLD_TITLE_DIR "Tutorials/Art/" kLesson "/" kLesson ".json");
    if (lesson.getFrames().empty()) {
        state.SkipWithError("no lesson");
        return;
    }
    lesson.play();
    Frames2D(state, screen, [&](int) {
        screen.Begin();
        if (lesson.isTutorialOver())
            lesson.rePlay();
        lesson.update(33);
        lesson.draw(screen.target);
        screen.Show();
    });
    lesson.stop();
}

// A lesson's picture as the application draws it: its shape, its caption
// and one of its lit parts (the four sides of the square), over the
// backdrop. Lesson2DStill keeps the same part lit (nothing changes),
// Lesson2DPart lights the next side each frame (the side lit before goes
// out, the next comes on).
struct LessonPicture {
    CBlitBuffer shape, caption, parts[4];
    bool ok = true;
    LessonPicture() {
        const std::string dir = BRINEHOLD_TITLE_DIR "Tutorials/Art/" kLesson "/";
        ok = shape.createFromPng(dir + "base.png") && caption.createFromPng(dir + "caption.png");
        for (int i = 0; i < 4; ++i)
            ok = parts[i].createFromPng(dir + "part0" + std::to_string(i) + ".png") && ok;
    }
    void Draw(LessonScreen& screen, int part) {
        screen.Begin();
        screen.Blend(shape, 10, 62);
        screen.Blend(caption, 10, 6);
        screen.Blend(parts[part % 4], 10, 62);
        screen.Show();
    }
};

void LessonPartFrames(benchmark::State& state, bool changing) {
    LessonScreen screen;
    LessonPicture picture;
    if (!picture.ok) {
        state.SkipWithError("a picture of the lesson is missing");
        return;
    }
    Frames2D(state, screen, [&](int n) { picture.Draw(screen, changing ? n : 0); });
}

void BM_Lesson2DStill(benchmark::State& state) { LessonPartFrames(state, false); }
void BM_Lesson2DPart(benchmark::State& state) { LessonPartFrames(state, true); }

// Every pixel changes each frame: Lesson2D's tick, then a full-screen
// picture copied over all of it, the backdrop and a clear black screen in
// turn (each pixel's alpha at least differs).
void BM_Lesson2DAll(benchmark::State& state) {
    LessonScreen screen;
    CGeoActor lesson;
    lesson.loadJson(BRINEHOLD_TITLE_DIR "Tutorials/Art/" kLesson "/" kLesson ".json");
    CBlitBuffer clear;
    if (lesson.getFrames().empty() || !clear.createNew(320, 240)) {
        state.SkipWithError("no lesson");
        return;
    }
    lesson.play();
    Frames2D(state, screen, [&](int n) {
        screen.Begin();
        if (lesson.isTutorialOver())
            lesson.rePlay();
        lesson.update(33);
        lesson.draw(screen.target);
        screen.Blend(n % 2 ? screen.pictures[0] : clear, 0, 0, false);
        screen.Show();
    });
    lesson.stop();
}

// The empty frame first: the others are reported against it.
BENCHMARK(BM_Empty)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_Still)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_OneLayer)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_TwoLayers)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_OneLayer128)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_TwoLayers128)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_TileAndScroll)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_LevelLike)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_Lesson2D)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_Lesson2DStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_Lesson2DPart)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(BM_Lesson2DAll)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
