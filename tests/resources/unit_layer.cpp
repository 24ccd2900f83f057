// Background layers: the visible rect and scroll, the screen map written for
// a view, streaming against a resident tileset over a scroll path, and several
// views asked for in one frame.
#include <cstring>

#include "AmbrelGX.h"
#include "EngineFrame.h"
#include "Game.h"
#include "GfxRegs.h"
#include "ResourceTestSupport.h"
#include "SpBgLayer.h"

using namespace restest;

namespace {

const MtxFx22 kIdentity = {4096, 0, 0, 4096};

Vec2D Pixels(int x, int y) { return Vec2D{x * 4096, y * 4096}; }

u16 MapEntry(u32 screenBase, int x, int y) {
    // The hardware text layout of a 64 x 32 buffer: two 32 x 32 blocks.
    const u32 at = screenBase + 2 * ((x / 32) * 1024 + y * 32 + x % 32);
    return static_cast<u16>(HW_BG_VRAM[at] | HW_BG_VRAM[at + 1] << 8);
}

class Layer : public ResourceTest {
protected:
    // A 2 x 1-submap layer whose submap 0 shows block 1 and submap 1 block 0;
    // cell i of block b names matrix 256 b + i, whose four entries carry the
    // characters 1-4 above (m mod 200), horizontal flip on the top right, the
    // palette m mod 16 on the bottom left and vertical flip on the bottom right.
    void WriteTwoSubmapFixture() {
        std::vector<std::array<u32, 4>> matrices;
        for (u32 m = 0; m < 512; ++m)
            matrices.push_back({1 + m % 200, (2 + m % 200) | 0x04000000u, (3 + m % 200) | (m % 16) << 28,
                                (4 + m % 200) | 0x08000000u});
        WriteData("two.ts8", MakeTileset(matrices, 205));
        LayerSpec spec;
        spec.width = 2;
        spec.submapBlocks = {1, 0};
        spec.rooms = 2;
        spec.rects = 1;
        spec.autostarts = 1;
        for (u32 i = 0; i < 512; ++i)
            spec.cells.push_back(static_cast<u16>(i));
        WriteData("two.lyr", MakeLayer(spec));
        SetNames({"two.ts8"});
    }

    // The hardware entry the fixture's layer should show at layer character
    // (X, Y), computed from the fixture's own definition.
    static u16 Expected(int X, int Y, bool repeat) {
        const int cx = X >> 1, cy = Y >> 1;
        int sx = cx >= 0 ? cx / 16 : -((-cx + 15) / 16);
        if (cy < 0 || cy >= 16)
            return 0;
        if (sx < 0 || sx >= 2) {
            if (!repeat)
                return 0;
            sx = ((sx % 2) + 2) % 2;
        }
        const int block = sx == 0 ? 1 : 0;
        const u32 m = block * 256 + cy * 16 + (((cx % 16) + 16) % 16);
        const int k = (X & 1) + 2 * (Y & 1);
        const u16 character = static_cast<u16>(1 + k + m % 200);
        if (k == 1)
            return character | 0x400;
        if (k == 2)
            return character | (m % 16) << 12;
        if (k == 3)
            return character | 0x800;
        return character;
    }
};

TEST_F(Layer, VisibleRectAndScrollFollowTheView) {
    WriteTwoSubmapFixture();
    struct Case {
        int px, py;
        fx32 scale;  // diagonal of the matrix
        s32 x0, y0, x1, y1, scrollX, scrollY;
    } cases[] = {
        {0, 0, 4096, 0, 0, 40, 30, 0, 0},
        {-100, 0, 4096, 12, 0, 54, 30, 4, 0},  // 420 / 8 = 52.5, up to 54
        {-7, -5, 4096, 0, 0, 42, 32, 7, 5},
        {5, 3, 4096, -2, -2, 40, 30, 11, 13},
        {-16, -16, 4096, 2, 2, 42, 32, 0, 0},
        // Zoomed out to half size: 80 x 60 characters cut to the 64 x 32
        // buffer, symmetrically.
        {0, 0, 2048, 8, 14, 72, 46, -64, -112},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.px << ", " << c.py << " scale " << c.scale);
        Sp::BgLayer layer(0, 0, "two.lyr", 0, 1024);
        layer.SetTransform(MtxFx22{c.scale, 0, 0, c.scale}, Pixels(c.px, c.py), 0);
        s32 x0, y0, x1, y1;
        layer.GetShownRect(x0, y0, x1, y1);
        EXPECT_EQ(x0, c.x0);
        EXPECT_EQ(y0, c.y0);
        EXPECT_EQ(x1, c.x1);
        EXPECT_EQ(y1, c.y1);
        EXPECT_EQ(layer.GetScrollX(), c.scrollX * 4096);
        EXPECT_EQ(layer.GetScrollY(), c.scrollY * 4096);
        EXPECT_EQ(layer.hardwareMatrix._00, 4096 * 4096 / c.scale);  // the inverse scale
    }
}

TEST_F(Layer, ScreenMapBytesFollowBlockOrderAndRepeat) {
    WriteTwoSubmapFixture();
    Sp::BgLayer layer(0, 0, "two.lyr", 0, 1024);
    const u32 base = layer.GetScreenBase();
    // Background 0's control register: the 64 x 32 text size and the base.
    const u16 cnt = HW_RegRead16(REG_BG0CNT_OFFSET);
    EXPECT_EQ(cnt >> 14, 1);
    EXPECT_EQ((cnt >> 8) & 31, base / 2048);

    struct Case {
        int px;
        u32 repeat;
        int x0;  // rect start in characters
    } cases[] = {
        {-200, 0, 24},  // across the seam of submaps 0 and 1
        {64, 0, -8},    // left of the map: nothing there
        {64, 4, -8},    // repeated: submap -1 is submap 1
        {-450, 4, 56},  // right of the map, repeated
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "position " << c.px << " repeat " << c.repeat);
        std::memset(HW_BG_VRAM + base, 0, 4096);
        layer.SetTransform(kIdentity, Pixels(c.px, 0), c.repeat);
        s32 x0, y0, x1, y1;
        layer.GetShownRect(x0, y0, x1, y1);
        ASSERT_EQ(x0, c.x0);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                const bool inRect = x < x1 - x0 && y < y1 - y0;
                const u16 want = inRect ? Expected(x0 + x, y0 + y, c.repeat != 0) : 0;
                ASSERT_EQ(MapEntry(base, x, y), want) << "buffer " << x << ", " << y;
            }
    }
}

TEST_F(Layer, ScrollingWithinACellRewritesNoMap) {
    WriteTwoSubmapFixture();
    Sp::BgLayer layer(0, 0, "two.lyr", 0, 1024);
    layer.SetTransform(kIdentity, Pixels(-4, -4), 0);  // rect 0, 0 to 42, 32
    const int writes = g_counters.bgWrites;
    layer.SetTransform(kIdentity, Pixels(-10, -9), 0);  // the same rect
    EXPECT_EQ(g_counters.bgWrites, writes);
    EXPECT_EQ(layer.GetScrollX(), 10 * 4096);
    EXPECT_EQ(layer.GetScrollY(), 9 * 4096);
    layer.SetTransform(kIdentity, Pixels(-16, -4), 0);
    EXPECT_EQ(g_counters.bgWrites, writes + 1);
}

// ---- Streaming -------------------------------------------------------------------

class StreamedLayer : public ResourceTest {
protected:
    // A 4 x 1-submap layer, 64 cell columns; cell (c, r) names matrix
    // 2c + (r & 1), whose characters are 4m + 1 to 4m + 4 (513 characters in
    // all, never more than 168 in view).
    void SetUp() override {
        ResourceTest::SetUp();
        std::vector<std::array<u32, 4>> matrices;
        for (u32 m = 0; m < 128; ++m)
            matrices.push_back({4 * m + 1, (4 * m + 2) | 0x04000000u, 4 * m + 3, (4 * m + 4) | 0x08000000u});
        WriteData("wide.ts8", MakeTileset(matrices, 513));
        LayerSpec spec;
        spec.width = 4;
        for (u32 b = 0; b < 4; ++b)
            for (u32 i = 0; i < 256; ++i)
                spec.cells.push_back(static_cast<u16>(2 * (16 * b + i % 16) + ((i / 16) & 1)));
        WriteData("wide.lyr", MakeLayer(spec));
        SetNames({"wide.ts8"});
        GfxRegs::EndFrame();  // two shown frames without blanking
        GfxRegs::EndFrame();
    }

    // The layer's picture as colour indexes, read from the emulated VRAM and
    // registers-to-be the way the hardware would show it.
    static std::vector<u8> Picture(const Sp::BgLayer& l) {
        std::vector<u8> p(320 * 240);
        const int sx = (l.GetScrollX() >> 12) & 0x1FF, sy = (l.GetScrollY() >> 12) & 0x1FF;
        const u32 charBase = l.GetTileset()->charBase;
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 320; ++x) {
                const int mx = (x + sx) % 512, my = (y + sy) % 256;
                const u16 e = MapEntry(l.GetScreenBase(), mx / 8, my / 8);
                int tx = mx % 8, ty = my % 8;
                if (e & 0x400)
                    tx = 7 - tx;
                if (e & 0x800)
                    ty = 7 - ty;
                p[y * 320 + x] = HW_BG_VRAM[charBase + (e & 0x3FF) * 64 + ty * 8 + tx];
            }
        return p;
    }

    static u32 UseCount(const Sp::BgLayer& l) {
        u32 n = 0;
        for (u32 c = 0; c < l.GetTileset()->CharCount(); ++c)
            n += l.GetTileset()->tileRefCounts[c];
        return n;
    }

    static u32 ShownEntries(const Sp::BgLayer& l) {
        s32 x0, y0, x1, y1;
        l.GetShownRect(x0, y0, x1, y1);
        return static_cast<u32>((x1 - x0) * (y1 - y0));
    }

    // The end of one engine frame as the loop runs it.
    static void EndFrame(bool blank) {
        if (blank)
            GfxRegs::Blank(0, 0);
        Game::EndFrameHooks();
        testsupport::CommitVBlank();
    }
};

TEST_F(StreamedLayer, FewerSlotsThanCharactersShowTheSameFramesAsEnoughSlots) {
    Sp::BgLayer resident(0, 0, "wide.lyr", 0, 1024);
    Sp::BgLayer streamed(0, 1, "wide.lyr", 0, 256);
    ASSERT_FALSE(resident.GetTileset()->IsDynamicallyLoading());
    ASSERT_TRUE(streamed.GetTileset()->IsDynamicallyLoading());
    // Jumps, reversals, both axes, past both ends of the repeated map.
    const int path[][2] = {{0, 0},  {3, 0},   {17, 2},   {40, 8}, {200, 0}, {190, 0}, {150, 16}, {900, 0},  {880, -4},
                           {20, 0}, {-50, 0}, {-30, 12}, {0, 0},  {511, 3}, {512, 3}, {496, 3},  {1020, 0}, {-1024, 0}};
    int frame = 0;
    for (const auto& p : path) {
        SCOPED_TRACE(::testing::Message() << "camera " << p[0] << ", " << p[1]);
        const int writesBefore = g_counters.bgWrites;
        resident.SetTransform(kIdentity, Pixels(-p[0], -p[1]), 4);
        streamed.SetTransform(kIdentity, Pixels(-p[0], -p[1]), 4);
        if (streamed.IsQueued()) {
            EXPECT_LE(g_counters.bgWrites - writesBefore, 1) << "the streamed layer waits for the frame end";
        }
        EndFrame(++frame % 5 == 0);  // now and then a blanked frame writes at once
        ASSERT_EQ(Picture(resident), Picture(streamed));
        ASSERT_EQ(UseCount(streamed), ShownEntries(streamed));
    }
}

TEST_F(StreamedLayer, TheLastViewOfAFrameWins) {
    Sp::BgLayer resident(0, 0, "wide.lyr", 0, 1024);
    Sp::BgLayer streamed(0, 1, "wide.lyr", 0, 256);
    streamed.SetTransform(kIdentity, Pixels(0, 0), 0);
    resident.SetTransform(kIdentity, Pixels(0, 0), 0);
    EndFrame(false);
    // Two new views in one frame: queued once, the second shown.
    streamed.SetTransform(kIdentity, Pixels(-100, 0), 0);
    streamed.SetTransform(kIdentity, Pixels(-300, 0), 0);
    resident.SetTransform(kIdentity, Pixels(-300, 0), 0);
    EndFrame(false);
    EXPECT_FALSE(streamed.IsQueued());
    EXPECT_EQ(Picture(resident), Picture(streamed));
    EXPECT_EQ(UseCount(streamed), ShownEntries(streamed));
    // A new view, then back to the shown one: nothing stays queued.
    const std::vector<u8> before = Picture(streamed);
    streamed.SetTransform(kIdentity, Pixels(-600, 0), 0);
    EXPECT_TRUE(streamed.IsQueued());
    streamed.SetTransform(kIdentity, Pixels(-300, 0), 0);
    EXPECT_FALSE(streamed.IsQueued());
    EndFrame(false);
    EXPECT_EQ(Picture(streamed), before);
    EXPECT_EQ(UseCount(streamed), ShownEntries(streamed));
}

}  // namespace
