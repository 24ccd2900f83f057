/*
 * Draws frames through the real renderers on a headless host and works out the same picture in
 * software. The fixture's helpers write the emulated registers and memory and note in ref_ which
 * palette each tile or strip was uploaded with, since that memory holds only colour indices.
 * Composite offers each opaque layer and sprite pixel with a depth and keeps the nearest, while
 * Frame renders a tick and reads its capture back for Compare. Palettes must be set before the
 * uploads that use them, because later changes do not recolour what is already noted.
 */
#include "RenderFixture.h"

#include <GLES/gl.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "AmbrelGX.h"
#include "AmbrelGlue.h"
#include "DisplayMPI.h"
#include "EmulatedHardware.h"
#include "HostRuntime.h"
#include "RunConsole.h"

namespace rendertest {

namespace {

const int kW = 320, kH = 240;
// The host is given its capture paths once, in SetUp, and each Frame uses up one tick, so this
// bounds the frames a test can take.
const long kCapturedTicks = 64;

u16 Reg16(u32 offset) {
    u16 v;
    memcpy(&v, HW_IOREG + offset, 2);
    return v;
}
u32 Reg32(u32 offset) {
    u32 v;
    memcpy(&v, HW_IOREG + offset, 4);
    return v;
}
u16 Mem16(const u8* base, u32 offset) {
    u16 v;
    memcpy(&v, base + offset, 2);
    return v;
}

// Candidate colour of one pixel; the largest depth value is nearest.
struct Candidate {
    int depth = INT_MIN;
    Rgb colour;
    // The comparison is strict, so on equal depths the earlier offer stays; INT_MIN lets the first
    // offer win.
    void Offer(int d, const Rgb& c) {
        if (d > depth) {
            depth = d;
            colour = c;
        }
    }
};

Rgb FromBgr555(u16 c) {
    Rgb o;
    o.r = Expand5(c & 31);
    o.g = Expand5((c >> 5) & 31);
    o.b = Expand5((c >> 10) & 31);
    return o;
}

// Bit 0, the alpha bit, is dropped here; the caller has to test it first.
Rgb FromRgba5551(u16 c) {
    Rgb o;
    o.r = Expand5(c >> 11);
    o.g = Expand5((c >> 6) & 31);
    o.b = Expand5((c >> 1) & 31);
    return o;
}

void CompositeLayer(const Reference& ref, int layer, std::vector<Candidate>& frame) {
    const u32 dispcnt = Reg32(0);
    const u16 cnt = Reg16(layer == 0 ? 0x08 : 0x0A);
    const u32 scroll = Reg32(layer == 0 ? 0x10 : 0x14);
    const int priority = cnt & 3;
    // Both bases add a 64 KB step from DISPCNT to a finer one from the layer's control register,
    // 16 KB for tiles and 2 KB for the map. A DISPCNT field of 1 with a tile field of 2 gives
    // 0x18000.
    const u32 charBase = ((dispcnt >> 24) & 7) * 0x10000 + ((cnt >> 2) & 15) * 0x4000;
    const u32 screenBase = ((dispcnt >> 27) & 7) * 0x10000 + ((cnt >> 8) & 31) * 0x800;
    const u32 size = cnt >> 14;
    // Size bit 0 doubles the width and bit 1 the height, so size 3 is a map of 512 by 512 pixels.
    const int blocksWide = (size & 1) ? 2 : 1, blocksHigh = (size & 2) ? 2 : 1;
    const int h = scroll & 0x1FF, v = (scroll >> 16) & 0x1FF;
    // A lower priority number is nearer. Between the layers, one priority step outweighs the 16
    // that puts layer 0 before layer 1 when their priorities are equal.
    const int depth = 20464 - 4096 * priority - 16 * layer;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            // The layer is a torus of blocks: scrolling wraps around it.
            const int mx = (x + h) % (256 * blocksWide), my = (y + v) % (256 * blocksHigh);
            const int block = (my / 256) * blocksWide + mx / 256;
            // Each block holds 32 by 32 entries of two bytes. On a map two blocks wide, point
            // (300, 10) lies in block 1, row 1, column 5, so its entry is 2048 + 74 bytes past the
            // base.
            const u32 entryAt = screenBase + block * 2048 + (((my % 256) / 8) * 32 + (mx % 256) / 8) * 2;
            const u16 e = Mem16(HW_BG_VRAM, entryAt);
            const int tile = e & 0x3FF;
            int tx = mx % 8, ty = my % 8;
            // Flips mirror inside the tile: column 2 reads column 5.
            if (e & 0x400)
                tx = 7 - tx;
            if (e & 0x800)
                ty = 7 - ty;
            // The palette comes from the upload record, not from the entry's upper bits or the
            // palette now in force.
            const int pal = ref.tilePalette[layer][tile];
            if (pal < 0)
                continue;  // never written: transparent
            const u8 index = HW_BG_VRAM[charBase + tile * 64 + ty * 8 + tx];
            if (index == 0)
                continue;
            frame[y * kW + x].Offer(depth, FromBgr555(ref.palettes[pal][index]));
        }
    }
}

// Every opaque pixel of every sprite in the emulated sprite table, as the
// handheld draws it: visit(sprite, x, y, colour) in table order.
template <class Visit>
void ForEachSpritePixel(const Reference& ref, Visit visit) {
    // The first index is the shape (0 square, 1 wide, 2 upright), the second the size: shape 1
    // with size 2 is 32 by 16.
    static const int kWidth[3][4] = {{8, 16, 32, 64}, {16, 32, 32, 64}, {8, 8, 16, 32}};
    static const int kHeight[3][4] = {{8, 16, 32, 64}, {8, 8, 16, 32}, {16, 32, 32, 64}};
    for (int i = 0; i < 384; ++i) {
        const u16 a0 = Mem16(HW_OAM, i * 8), a1 = Mem16(HW_OAM, i * 8 + 2), a2 = Mem16(HW_OAM, i * 8 + 4);
        const int rawY = a0 & 0xFF, rawX = a1 & 0x1FF, name = a2 & 0x3FF;
        if (rawY == 0xC0 && rawX == 0 && name == 0xC0)
            continue;
        // This is the pattern ResetHardware writes to hide an entry. A sprite that a test places
        // at raw position (0, 0) with name 0x200 is therefore skipped too.
        if (rawY == 0 && rawX == 0 && name == 0x200)
            continue;
        const int shape = a0 >> 14, sz = a1 >> 14;
        // Shape 3 has no row in the size tables, so it must be dropped before they are indexed.
        if (shape == 3)
            continue;
        const int w = kWidth[shape][sz], hgt = kHeight[shape][sz];
        SpriteEntry e;
        e.entry = i;
        e.name = name;
        // X has nine bits, and values above 384 stand for places left of the screen: 500 becomes
        // -12.
        e.x = rawX > 384 ? rawX - 512 : rawX;
        // Y has only eight bits, so bit 12 of the first halfword tells the two readings apart: raw
        // 250 is -6 with it and below the screen without.
        e.y = (a0 & 0x1000) ? rawY - 256 : rawY;
        e.w = w;
        e.h = hgt;
        e.sixteen = (a0 & 0x2000) == 0;
        e.priority = (a2 >> 10) & 3;
        e.palette = a2 >> 12;
        for (int ly = 0; ly < hgt; ++ly) {
            const int y = e.y + ly;
            if (y < 0 || y >= kH)
                continue;
            for (int lx = 0; lx < w; ++lx) {
                const int x = e.x + lx;
                if (x < 0 || x >= kW)
                    continue;
                // Flips mirror the whole sprite.
                const int fx = (a1 & 0x1000) ? w - 1 - lx : lx;
                const int fy = (a1 & 0x2000) ? hgt - 1 - ly : ly;
                const int cellX = fx / 8, cellY = fy / 8, cellsWide = w / 8;
                int strip, half;
                // A strip holds two neighbouring characters, and strips run row by row through the
                // sprite. In a 32-pixel-wide sprite, point (20, 9) is cell (2, 1), so strip name +
                // 3, first half. A sprite one cell wide pairs its characters downwards instead:
                // row 25 is cell 3, strip name + 1, second half.
                if (cellsWide >= 2) {
                    strip = name + cellY * (cellsWide / 2) + cellX / 2;
                    half = cellX % 2;
                } else {
                    strip = name + cellY / 2;
                    half = cellY % 2;
                }
                // Names have ten bits, so a sprite that runs past strip 1023 goes on at strip 0.
                strip &= 1023;
                const Reference::Strip& s = ref.strips[e.sixteen ? 1 : 0][strip];
                if (!s.written)
                    continue;
                const int px = fx % 8, py = fy % 8;
                int index;
                if (!e.sixteen) {
                    index = HW_OBJ_VRAM[s.vramOffset + half * 64 + py * 8 + px];
                } else {
                    // Two pixels share a byte, the left one in the low four bits: pixel 5 of row 2
                    // is the high half of byte 10.
                    const u8 b = HW_OBJ_VRAM[s.vramOffset + half * 32 + py * 4 + px / 2];
                    index = (px % 2) ? (b >> 4) : (b & 15);
                }
                const u16 c = ref.objPalettes[s.palette][index];
                if ((c & 1) == 0)
                    continue;  // alpha 0
                Rgb colour = FromRgba5551(c);
                if (e.sixteen) {
                    // The tint scales each channel with rounding: 255 leaves it unchanged and 0
                    // makes it black. Only 16-colour sprites are tinted.
                    colour.r = (colour.r * ref.tint[e.palette][0] + 127) / 255;
                    colour.g = (colour.g * ref.tint[e.palette][1] + 127) / 255;
                    colour.b = (colour.b * ref.tint[e.palette][2] + 127) / 255;
                }
                visit(e, x, y, colour);
            }
        }
    }
}

void CompositeSprites(const Reference& ref, std::vector<Candidate>& frame) {
    ForEachSpritePixel(ref, [&](const SpriteEntry& e, int x, int y, const Rgb& colour) {
        // Earlier table entries are nearer. The 384 entries span at most 3840, less than one
        // priority step of 4096, so among sprites the entry number never outranks the priority.
        frame[y * kW + x].Offer(20480 - 4096 * e.priority - 10 * (e.entry + 1), colour);
    });
}

}  // namespace

void Reference::Clear() {
    // -1 marks a tile as never written, which CompositeLayer treats as transparent.
    for (auto& l : tilePalette)
        l.fill(-1);
    palettes.clear();
    for (auto& t : strips)
        t.fill(Strip());
    objPalettes.clear();
    memset(tint, 0, sizeof tint);
}

Image Composite(const Reference& ref) {
    std::vector<Candidate> frame(kW * kH);
    const u32 dispcnt = Reg32(0);
    // The order of these calls does not decide what is in front; the depths do.
    if (dispcnt & 0x100)
        CompositeLayer(ref, 0, frame);
    if (dispcnt & 0x200)
        CompositeLayer(ref, 1, frame);
    if (dispcnt & 0x1000)
        CompositeSprites(ref, frame);
    Image img;
    img.width = kW;
    img.height = kH;
    for (const Candidate& c : frame)
        img.pixels.push_back(c.colour);  // white where nothing is drawn
    return img;
}

// Relies on sprites being visited in table order: a change of entry starts a new cover. Pixels are
// listed even where something nearer hides them, and a sprite with no opaque pixel on the screen
// gets no cover.
std::vector<SpriteCover> SpriteCovers(const Reference& ref) {
    std::vector<SpriteCover> out;
    ForEachSpritePixel(ref, [&](const SpriteEntry& e, int x, int y, const Rgb&) {
        if (out.empty() || out.back().sprite.entry != e.entry)
            out.push_back(SpriteCover{e, {}});
        out.back().pixels.push_back(y * kW + x);
    });
    return out;
}

Difference Compare(const Image& expected, const Image& actual, int tol) {
    Difference d;
    if (expected.width != actual.width || expected.height != actual.height) {
        // Images of different sizes give -1, not 0, so a check for zero differing pixels fails on
        // them as well.
        d.largest = 256;
        d.pixelsOver = -1;
        return d;
    }
    for (int y = 0; y < expected.height; ++y) {
        for (int x = 0; x < expected.width; ++x) {
            const Rgb e = expected.at(x, y), a = actual.at(x, y);
            const int diff = std::max({std::abs(e.r - a.r), std::abs(e.g - a.g), std::abs(e.b - a.b)});
            d.largest = std::max(d.largest, diff);
            if (diff > tol) {
                // The count is still 0 only at the first differing pixel in row order, which is
                // the one kept for Describe.
                if (d.pixelsOver++ == 0) {
                    d.firstX = x;
                    d.firstY = y;
                    d.expected = e;
                    d.actual = a;
                }
            }
        }
    }
    return d;
}

std::string Describe(const Difference& d) {
    std::ostringstream s;
    s << d.pixelsOver << " pixels differ (largest channel difference " << d.largest << ")";
    if (d.pixelsOver > 0)
        s << "; first at (" << d.firstX << ", " << d.firstY << "): expected " << d.expected.r << "," << d.expected.g
          << "," << d.expected.b << " got " << d.actual.r << "," << d.actual.g << "," << d.actual.b;
    return s.str();
}

// ---- The fixture ------------------------------------------------------------

void RenderTest::SetUp() {
    dir_ = testsupport::MakeTempDir("render");
    ASSERT_FALSE(dir_.empty());
    Host::Options o;
    o.headless = true;
    for (long t = 0; t < kCapturedTicks; ++t) {
        capturePaths_[t] = dir_ + "/frame" + std::to_string(t) + ".png";
        o.captures.emplace_back(t, capturePaths_[t]);
    }
    // The options must hold the complete capture list by now, since they are handed over only
    // here.
    ASSERT_TRUE(Host::Init(o));
    ASSERT_TRUE(PlatformPumpTick());  // tick 0 begins
    config_ = new TesselOpenGLConfig(5, 8);
    ASSERT_NE(config_->eglDisplay, EGL_NO_DISPLAY);
    glesDisplay = config_->eglDisplay;
    glesSurface = config_->eglSurface;
    // The application object's projection: x 0 to 320, y 0 to 240 downwards,
    // depth -10 to 1.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // glOrthox takes 16.16 fixed-point numbers, so 320 << 16 means 320.0. Giving 240 as the bottom
    // and 0 as the top puts row 0 at the top, as in the captures.
    glOrthox(0, 320 << 16, 240 << 16, 0, -(10 << 16), 1 << 16);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // Comes last because the GX_Init inside it creates the renderers, by which time the display,
    // surface and projection are in place.
    ResetHardware();
}

void RenderTest::TearDown() {
    // The renderers go before the configuration that holds their display and surface, and the host
    // goes last.
    killARenderers();
    delete config_;
    config_ = nullptr;
    glesDisplay = EGL_NO_DISPLAY;
    glesSurface = EGL_NO_SURFACE;
    Host::Shutdown();
}

void RenderTest::ResetHardware() {
    killARenderers();
    testsupport::ResetEmulatedHardware();
    GX_Init();  // clears the registers and creates the renderers
    // Both layers get their own places at once: an unset layer's map would lie
    // at 0, where BG0's tiles go, and writes starting there count as map data.
    HW_RegWrite16(REG_BG0CNT_OFFSET, 0x80 | 24 << 8);
    HW_RegWrite16(REG_BG1CNT_OFFSET, 0x80 | 2 << 2 | 28 << 8);
    // Black matches the zero tints that ref_.Clear leaves, so both sides agree until SetTint is
    // called.
    for (int p = 0; p < 16; ++p)
        SetFontColor(p, 0, 0, 0);
    // Every OAM entry hidden, as the sprite tables leave them.
    for (int i = 0; i < 384; ++i)
        SetOam(i, 0x200, 0, 0x200);
    ref_.Clear();
    // Tiles uploaded before SetBgPalette are noted with -1 and so count as transparent in the
    // reference.
    currentBgPalette_[0] = currentBgPalette_[1] = -1;
}

// Gives an empty image when the file cannot be read, which Frame turns into a test failure. Alpha
// is dropped.
Image ReadCapture(const std::string& path) {
    Image img;
    std::vector<unsigned char> rgba;
    if (!testsupport::ReadPng(path, img.width, img.height, rgba))
        return Image();
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        img.pixels.push_back(Rgb{rgba[i], rgba[i + 1], rgba[i + 2]});
    return img;
}

Image RenderTest::Frame() {
    // Read before the pump, which moves on to the next tick; the number picks this frame's capture
    // file.
    const long tick = Host::CurrentTick();
    EXPECT_LT(tick, kCapturedTicks);
    renderARenderers();
    EXPECT_TRUE(PlatformPumpTick());  // ends the tick: the capture is written
    const Image img = ReadCapture(capturePaths_[tick]);
    if (img.pixels.empty())
        ADD_FAILURE() << "no frame captured in tick " << tick;
    return img;
}

// Takes the picture from the buffer swap instead of a capture file, without pumping a tick. Should
// several swaps happen, the last one stays.
Image RenderTest::SwappedFrame() {
    Image img;
    Host::SetFrameObserver([&](const std::vector<unsigned char>& rgba) {
        img.width = kW;
        img.height = kH;
        img.pixels.clear();
        for (size_t i = 0; i + 3 < rgba.size(); i += 4)
            img.pixels.push_back(Rgb{rgba[i], rgba[i + 1], rgba[i + 2]});
    });
    renderARenderers();
    // The observer refers to the local img, so it must be removed before this function returns.
    Host::SetFrameObserver({});
    if (img.pixels.empty())
        ADD_FAILURE() << "no frame swapped";
    return img;
}

// Leaves out the DISPCNT base fields, so it agrees with CompositeLayer only while those are zero.
u32 RenderTest::CharBase(int layer) const { return ((Reg16(layer == 0 ? 0x08 : 0x0A) >> 2) & 15) * 0x4000; }

u32 RenderTest::ScreenBase(int layer) const { return ((Reg16(layer == 0 ? 0x08 : 0x0A) >> 8) & 31) * 0x800; }

void RenderTest::SetBgPalette(int layer, const std::array<u16, 256>& bgr555) {
    QDT_SetLayerPalette(layer, bgr555.data());
    // Palettes are appended, never overwritten, so tiles uploaded earlier keep the colours they
    // were noted with.
    ref_.palettes.push_back(bgr555);
    currentBgPalette_[layer] = static_cast<int>(ref_.palettes.size()) - 1;
}

// Call this before UploadTiles and WriteMap: both take their addresses from the control register
// written here.
void RenderTest::ConfigureBg(int layer, u32 priority, u32 charBlock, u32 screenBlock, u32 sizeBits, int tileCount) {
    const u16 cnt = static_cast<u16>(priority | charBlock << 2 | 0x80 | screenBlock << 8 | sizeBits << 14);
    HW_RegWrite16(layer == 0 ? REG_BG0CNT_OFFSET : REG_BG1CNT_OFFSET, cnt);
    QDT_SetLayerTileSize(layer, tileCount, 1);
}

void RenderTest::SetScroll(int layer, u32 h, u32 v) {
    // Offsets wrap at 512, so a negative scroll works: -8 becomes 504.
    HW_RegWrite32(layer == 0 ? REG_BG0OFS_OFFSET : REG_BG1OFS_OFFSET, (h & 0x1FF) | (v & 0x1FF) << 16);
}

void RenderTest::UploadTiles(int layer, u32 firstTile, const std::vector<u8>& bytes) {
    transferBGVRAM(bytes.data(), CharBase(layer) + firstTile * 64, static_cast<u32>(bytes.size()));
    // Only whole tiles of 64 bytes are noted.
    for (u32 t = 0; t < bytes.size() / 64; ++t)
        ref_.tilePalette[layer][firstTile + t] = currentBgPalette_[layer];
}

void RenderTest::WriteMap(int layer, u32 byteOffset, const std::vector<u16>& entries) {
    std::vector<u8> bytes(entries.size() * 2);
    memcpy(bytes.data(), entries.data(), bytes.size());
    // The offset counts bytes, not entries: map row 1, column 1 is entry 33, at byte 66.
    transferBGVRAM(bytes.data(), ScreenBase(layer) + byteOffset, static_cast<u32>(bytes.size()));
}

void RenderTest::SetDispcnt(bool bg0, bool bg1, bool sprites) {
    // Clears bits 8 to 12 and keeps the rest, so each call states the full set of visible parts.
    u32 d = HW_RegRead32(REG_DISPCNT_OFFSET) & ~0x1F00u;
    d |= (bg0 ? 0x100u : 0) | (bg1 ? 0x200u : 0) | (sprites ? 0x1000u : 0) | 0x10000u;
    HW_RegWrite32(REG_DISPCNT_OFFSET, d);
}

void RenderTest::SetObjPalette(const std::array<u16, 256>& rgba5551) { memcpy(HW_OBJ_PLTT, rgba5551.data(), 512); }

void RenderTest::UploadObj(u32 offset, const std::vector<u8>& bytes, bool sixteen) {
    std::array<u16, 256> now;
    // Reads back the palette in force now, because a strip is compared in the colours of its
    // upload even if SetObjPalette runs later.
    memcpy(now.data(), HW_OBJ_PLTT, 512);
    ref_.objPalettes.push_back(now);
    const int pal = static_cast<int>(ref_.objPalettes.size()) - 1;
    QDT_Hack16ColorTransfer(sixteen);
    GX_LoadOBJ(bytes.data(), offset, static_cast<u32>(bytes.size()));
    // Switched off again at once, so that later 256-colour uploads are not taken as 16-colour
    // ones.
    QDT_Hack16ColorTransfer(FALSE);
    // A strip takes 128 bytes of 256-colour data or 64 bytes of 16-colour
    // data, starting at the strip of name offset / 128.
    const u32 perStrip = sixteen ? 64 : 128;
    for (u32 k = 0; k < bytes.size() / perStrip; ++k) {
        // 128 bytes of 16-colour data at offset 256 fill strips 2 and 3, whose bytes start at 256
        // and 320, not at 384.
        const u32 strip = offset / 128 + k;
        if (strip >= 1024)
            break;
        Reference::Strip& s = ref_.strips[sixteen ? 1 : 0][strip];
        s.written = true;
        s.vramOffset = offset + k * perStrip;
        s.palette = pal;
    }
}

void RenderTest::SetOam(int entry, u16 a0, u16 a1, u16 a2) {
    const u16 a[4] = {a0, a1, a2, 0};
    GX_LoadOAM(a, static_cast<u32>(entry) * 8, 8);
}

void RenderTest::SetTint(int palette, u8 r, u8 g, u8 b) {
    SetFontColor(palette, r, g, b);
    ref_.tint[palette & 15][0] = r;
    ref_.tint[palette & 15][1] = g;
    ref_.tint[palette & 15][2] = b;
}

// ---- Test data ---------------------------------------------------------------

std::array<u16, 256> TestBgPalette(int seed) {
    std::array<u16, 256> p;
    for (int i = 0; i < 256; ++i) {
        const int r = (i * 7 + seed * 3) & 31, g = (i * 13 + seed * 5 + 3) & 31, b = (i / 8 + seed * 11) & 31;
        // With seed 0, entry 1 has red 7, green 16 and blue 0, giving 0x0207.
        p[i] = static_cast<u16>(r | g << 5 | b << 10);
    }
    p[0] = 0x7C1F;  // never shown: colour 0 is transparent
    return p;
}

std::array<u16, 256> TestObjPalette(int seed) {
    std::array<u16, 256> p;
    for (int i = 0; i < 256; ++i) {
        const int r = (i * 11 + seed * 7 + 5) & 31, g = (i * 5 + seed * 3) & 31, b = (i * 3 + seed) & 31;
        // Bit 0 makes the entry opaque; entry 0 is cleared below to stay transparent.
        p[i] = static_cast<u16>(r << 11 | g << 6 | b << 1 | 1);
    }
    p[0] = 0;
    return p;
}

std::vector<u8> TestTiles(u32 count, int seed, bool holes) {
    std::vector<u8> t(count * 64);
    for (u32 n = 0; n < count; ++n)
        for (u32 i = 0; i < 64; ++i) {
            const u32 x = i % 8, y = i / 8;
            // No tile is symmetric, so every flip shows.
            u32 v = 1 + (x * 3 + y * 29 + n * 17 + seed * 5 + x * y) % 250;
            // Values run from 1 to 250 otherwise, so without holes every pixel is opaque.
            if (holes && ((x + y + n) % 5 == 0))
                v = 0;
            t[n * 64 + i] = static_cast<u8>(v);
        }
    return t;
}

std::vector<u8> TestChars16(u32 strips, int seed) {
    std::vector<u8> t(strips * 64);
    for (u32 i = 0; i < t.size(); ++i) {
        // Seven and 16 share no factor, so any 16 bytes in a row take every low value, the
        // transparent 0 included.
        const u32 lo = (i * 7 + seed) % 16, hi = (i * 3 + seed * 5 + 1) % 16;
        t[i] = static_cast<u8>(lo | hi << 4);
    }
    return t;
}

void RenderTest::DescribeGlyphs(const u8* file, const std::array<u16, 256>& palette,
                                const std::function<u32(u32)>& spriteName, const std::function<u32(u32)>& copyAt) {
    rendertest::DescribeGlyphs(ref_, file, palette, spriteName, copyAt);
}

// Blends from the shade towards the text colour, both 0xRRGGBB, reaching the pure text colour at
// entry 15. White on black gives 136 at entry 8, stored as 17. Entry 0 and those from 16 on stay
// transparent.
std::array<u16, 256> FontRamp(u32 text, u32 shade) {
    std::array<u16, 256> p{};
    auto ch = [](u32 c, int s) { return int((c >> s) & 255); };
    for (int i = 1; i < 16; ++i) {
        const int r = (ch(shade, 16) * (15 - i) + ch(text, 16) * i) / 15;
        const int g = (ch(shade, 8) * (15 - i) + ch(text, 8) * i) / 15;
        const int b = (ch(shade, 0) * (15 - i) + ch(text, 0) * i) / 15;
        p[i] = u16((r >> 3) << 11 | (g >> 3) << 6 | (b >> 3) << 1 | 1);
    }
    return p;
}

void DescribeGlyphs(Reference& ref, const u8* file, const std::array<u16, 256>& palette,
                    const std::function<u32(u32)>& spriteName, const std::function<u32(u32)>& copyAt) {
    auto le32 = [](const u8* p) { return u32(p[0] | p[1] << 8 | p[2] << 16 | u32(p[3]) << 24); };
    ref.objPalettes.push_back(palette);
    const int pal = int(ref.objPalettes.size()) - 1;
    const u32 count = le32(file + 8), glyphs = le32(file + 12);
    for (u32 i = 0; i < count; ++i) {
        const u8* r = file + glyphs + 40 * i;
        const u32 width = r[8], height = r[9], spriteWidth = 1u << r[13], blocks = r[15];
        // A glyph without width has nothing to draw, so no sprite name is asked for and no strip
        // is noted.
        if (width == 0)
            continue;
        const u8* bitmap = file + le32(r + 4);
        const u32 name = spriteName(i);
        std::vector<u8> chars(blocks * 64, 0);
        for (u32 y = 0; y < height; ++y)
            for (u32 x = 0; x < width; ++x) {
                // Bitmap rows are padded to whole bytes, so a width of 7 takes 4 bytes; the left
                // pixel is in the low half.
                const u32 shade = (bitmap[y * ((width + 1) / 2) + x / 2] >> (4 * (x % 2))) & 15;
                const u32 cell = (y / 8) * (spriteWidth / 8) + x / 8;
                // With a sprite width of 16, pixel (9, 10) is in cell 3, byte 96 + 8 + 0 = 104,
                // high half. Cells the bitmap does not reach stay 0, transparent.
                chars[cell * 32 + (y % 8) * 4 + (x % 8) / 2] |= u8(shade << (4 * (x % 2)));
            }
        for (u32 k = 0; k < blocks; ++k) {
            Reference::Strip& strip = ref.strips[1][name + k];
            strip.written = true;
            strip.vramOffset = copyAt(name + k);
            strip.palette = pal;
            // Written straight into the emulated memory, past the renderer, so that the compositor
            // finds this code's own tiling there.
            memcpy(HW_OBJ_VRAM + strip.vramOffset, chars.data() + 64 * k, 64);
        }
    }
}

}  // namespace rendertest
