// Sprite fonts through the file cache (sharing, sprite names, uploads into the
// 16-colour store, corrupt files) and sprite text (alignment, offsets,
// clipping, limits, priority).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "AmbrelGlue.h"
#include "File.h"
#include "FontTestSupport.h"
#include "Oam.h"
#include "ObjFont.h"
#include "ObjText.h"
#include "TempBuffer.h"
#include "VRamBank.h"

using namespace fonttest;

// The sprite renderer's view of uploads, recorded instead of converted.
namespace {
struct Upload {
    u32 offset;
    std::vector<u8> bytes;
    bool sixteen;
    std::array<u16, 16> palette0;  // sprite palette 0 at the time
};
std::vector<Upload> g_uploads;
bool g_sixteen = false;
}  // namespace

extern "C" void __wrap__Z15transferOBJVRAMPKvjj(const void* src, u32 offset, u32 size) {
    Upload u;
    u.offset = offset;
    u.bytes.assign(static_cast<const u8*>(src), static_cast<const u8*>(src) + size);
    u.sixteen = g_sixteen;
    for (u32 i = 0; i < 16; ++i)
        u.palette0[i] = HW_Load16(HW_OBJ_PLTT + 2 * i);
    g_uploads.push_back(u);
}
extern "C" void __wrap__Z23QDT_Hack16ColorTransferi(BOOL on) { g_sixteen = on != 0; }

namespace {

const u32 kAll = 0xFFFFFFFFu;

u32 X(const GXOamAttr& a) { return a.attr1 & 0x1FF; }
u32 Y(const GXOamAttr& a) { return a.attr0 & 0xFF; }
bool YNegative(const GXOamAttr& a) { return (a.attr0 & 0x1000) != 0; }
s32 ScreenX(const GXOamAttr& a) { return X(a) > 384 ? s32(X(a)) - 512 : s32(X(a)); }
s32 ScreenY(const GXOamAttr& a) { return YNegative(a) ? s32(Y(a)) - 256 : s32(Y(a)); }

// A font of 6-wide glyphs exactly one line (14 pixels) high.
FontSpec TallFont() {
    FontSpec s;
    s.lineHeight = 14;
    for (u32 c = 'a'; c <= 'z'; ++c)
        s.glyphs.push_back({c, 6, 14, 0, 0, 0, 0, 1});  // 16 x 16 sprites
    s.glyphs.push_back({'*', 6, 14, 0, 0, 0, 0, 1});
    return s;
}

class Fonts : public ::testing::Test {
protected:
    void SetUp() override {
        g_uploads.clear();
        g_sixteen = false;
    }
    void TearDown() override { ASSERT_EQ(ObjFont::GetCachedFontCount(), 0u) << "a test leaked a font"; }

    ObjFont* Load(const std::string& name, const FontSpec& spec) {
        machine_.Put(name, WriteFont(spec));
        FileRef<DsFont> file = FileManager::MakeRef<DsFont>(name.c_str());
        return ObjFont::Load(0, file);
    }

    Machine machine_;
};

// ---- Loading ---------------------------------------------------------------------------

TEST_F(Fonts, LoadingTwiceSharesOneFontAndTheLastReleaseFreesExactlyItsNames) {
    const s32 guard = ObjVram::AllocNames(1, 1);  // a name someone else holds
    machine_.Put("mono.dsfont", WriteFont(MonoFont()));
    FileRef<DsFont> file = FileManager::MakeRef<DsFont>("mono.dsfont");
    ObjFont* a = ObjFont::Load(0, file);
    ObjFont* b = ObjFont::Load(1, FileManager::MakeRef<DsFont>("mono.dsfont"));
    ASSERT_EQ(a, b);
    EXPECT_EQ(a->GetReferences(), 2);
    EXPECT_EQ(a->GetEngine(), 1u);
    EXPECT_EQ(ObjFont::GetCachedFontCount(), 1u);
    EXPECT_EQ(g_uploads.size(), MonoFont().glyphs.size()) << "glyphs are uploaded once";

    const u32 maxNames = ObjVram::GetMaxNames(1);
    a->Release();
    // One holder left: the glyphs keep their names.
    const s32 next = ObjVram::AllocNames(1, 1);
    EXPECT_GT(next, s32(MonoFont().glyphs.size()));
    ObjVram::FreeNames(1, u32(next), 1);
    EXPECT_EQ(FileManager::GetRefCount(file.Get()), 2u);  // the test's and the font's

    b->Release();
    EXPECT_EQ(ObjFont::GetCachedFontCount(), 0u);
    EXPECT_EQ(FileManager::GetRefCount(file.Get()), 1u);
    // Every name but the guard is free again, and the guard is still held.
    EXPECT_EQ(ObjVram::AllocNames(1, maxNames - 1), guard + 1);
    ObjVram::FreeNames(1, u32(guard) + 1, maxNames - 1);
    EXPECT_EQ(ObjVram::AllocNames(1, 1), guard + 1);
}

TEST_F(Fonts, GlyphsOfEverySizeGetTheirOwnStripsInThe16ColourStore) {
    // Sprites of 64, 128, 256, 512 and 2048 bytes at 4 bits a pixel. The
    // renderer keeps 64 bytes of 16-colour characters to each 128-byte name.
    FontSpec spec;
    spec.glyphs = {{'a', 16, 8, 0, 0, 0, 1, 0},  {'b', 16, 16, 0, 0, 0, 0, 1}, {'c', 32, 16, 0, 0, 0, 1, 2},
                   {'d', 32, 32, 0, 0, 0, 0, 2}, {'e', 64, 64, 0, 0, 0, 0, 3}, {'*', 8, 16, 0, 0, 0, 2, 0}};
    ObjFont* font = Load("sizes.dsfont", spec);
    const Bytes file = WriteFont(spec);
    ASSERT_EQ(g_uploads.size(), spec.glyphs.size());
    struct Range {
        u32 first, end;
    };
    std::vector<Range> strips;
    for (const Upload& u : g_uploads) {
        EXPECT_TRUE(u.sixteen);
        EXPECT_EQ(u.offset % 128, 0u);
        strips.push_back({u.offset / 128, u.offset / 128 + u32(u.bytes.size()) / 64});
    }
    for (size_t i = 0; i < strips.size(); ++i)
        for (size_t j = i + 1; j < strips.size(); ++j)
            EXPECT_TRUE(strips[i].end <= strips[j].first || strips[j].end <= strips[i].first)
                << "uploads " << i << " and " << j << " share strips";
    // Each glyph's sprite name is the strip its characters start at, and the
    // names reserved cover its strips: the next name handed out lies after
    // all of them.
    u32 last = 0;
    for (const GlyphSpec& g : spec.glyphs) {
        const u32 record = RecordOf(file, g.codePoint);
        const u32 name = font->GetSpriteName(record);
        EXPECT_EQ(name << 7, g_uploads[record].offset) << char(g.codePoint);
        last = std::max(last, name + u32(g_uploads[record].bytes.size()) / 64);
    }
    const s32 next = ObjVram::AllocNames(1, 1);
    EXPECT_GE(next, s32(last));
    ObjVram::FreeNames(1, u32(next), 1);
    // A 128-byte glyph reserves the names of 256 bytes: two.
    EXPECT_EQ(ObjFont::NamesForGlyph(2, 7), 2u);
    font->Release();
    EXPECT_EQ(ObjVram::AllocNames(1, ObjVram::GetMaxNames(1)), 0);
}

TEST_F(Fonts, UploadTilesTheBitmapInTheFontGreys) {
    FontSpec spec;
    spec.glyphs = {{'a', 11, 9, 0, 0, 0, 0, 1}};  // 11 x 9 in a 16 x 16 sprite
    for (u32 i = 0; i < 16; ++i)
        HW_Store16(HW_OBJ_PLTT + 2 * i, u16(0x4000 + i));  // the screen's own colours
    ObjFont* font = Load("one.dsfont", spec);
    ASSERT_EQ(g_uploads.size(), 1u);
    const Upload& u = g_uploads[0];
    ASSERT_EQ(u.bytes.size(), 128u);
    // The renderer reads a 16 x 16 sprite as four 8 x 8 cells of 32 bytes,
    // row by row, each 8 rows of 4 bytes, the left pixel in the low nibble.
    for (u32 y = 0; y < 16; ++y)
        for (u32 x = 0; x < 16; ++x) {
            const u32 cell = (y / 8) * 2 + x / 8;
            const u8 byte = u.bytes[cell * 32 + (y % 8) * 4 + (x % 8) / 2];
            const u32 shade = (byte >> (4 * (x % 2))) & 15;
            EXPECT_EQ(shade, (x < 11 && y < 9) ? Shade(0, x, y) : 0u) << x << "," << y;
        }
    const u8 levels[16] = {0, 2, 4, 6, 8, 10, 12, 14, 16, 19, 21, 23, 25, 27, 29, 31};
    EXPECT_EQ(u.palette0[0], 0);
    for (u32 i = 1; i < 16; ++i)
        EXPECT_EQ(u.palette0[i], u16(levels[i] << 11 | levels[i] << 6 | levels[i] << 1 | 1)) << i;
    for (u32 i = 0; i < 16; ++i)
        EXPECT_EQ(HW_Load16(HW_OBJ_PLTT + 2 * i), u16(0x4000 + i)) << "restored " << i;
    font->Release();

    // A screen that wants its own shades sets palette 0 and the flag just
    // before loading one font.
    SetUseOBJPAL0Tint(TRUE);
    g_uploads.clear();
    font = Load("two.dsfont", spec);
    EXPECT_EQ(g_uploads[0].palette0[5], 0x4005);
    EXPECT_FALSE(gUseHW_OBJ_PLTT);
    font->Release();
}

TEST(FontsDeathTest, CorruptFilesStopWithTheFileNameAndTheFault) {
    struct Case {
        const char* name;
        void (*poke)(Bytes&);
        const char* message;
    } cases[] = {
        {"short.dsfont", [](Bytes& f) { f.resize(20); }, "Bad font file \"short.dsfont\": 20 bytes are too short"},
        {"hash.dsfont", [](Bytes& f) { Put32(f, 0, 20); }, "a bucket table of 2\\^20"},
        {"buckets.dsfont", [](Bytes& f) { Put32(f, 4, u32(f.size())); }, "the bucket table at"},
        {"none.dsfont", [](Bytes& f) { Put32(f, 8, 0); }, "no glyph records"},
        {"count.dsfont", [](Bytes& f) { Put32(f, 8, 0x10000000); }, "glyph records at .* lies outside"},
        {"range.dsfont", [](Bytes& f) { Put32(f, 36, 1u << 10 | 1000); }, "bucket 0 reaches past the glyph table"},
        {"bitmap.dsfont", [](Bytes& f) { Put32(f, RecordAt(f, 0) + 4, u32(f.size()) - 2); },
         "the bitmap of glyph 0 at .* lies outside the file"},
        {"blocks.dsfont", [](Bytes& f) { f[RecordAt(f, 0) + 15] = 1; }, "does not fit its 1 blocks"},
        {"log2.dsfont", [](Bytes& f) { f[RecordAt(f, 0) + 13] = 7; }, "sprite width of 2\\^7"},
        {"wide.dsfont", [](Bytes& f) { f[RecordAt(f, 0) + 8] = 65, f[RecordAt(f, 0) + 9] = 1; },
         "kresh/src/ObjFont, 301: \\(character.glyphWidth <= 64\\) && \\(character.glyphHeight <= 64\\)"},
    };
    for (const Case& c : cases) {
        FontSpec spec;
        spec.hashBits = 0;  // one bucket, at offset 36
        spec.glyphs = {{'a', 11, 9, 0, 0, 0, 0, 1}, {'*', 6, 8, 0, 0, 0, 1, 0}};
        Bytes f = WriteFont(spec);
        c.poke(f);
        EXPECT_EXIT(
            {
                Machine m;
                m.Put(c.name, f);
                ObjFont::Load(0, FileManager::MakeRef<DsFont>(c.name));
            },
            ::testing::ExitedWithCode(1), c.message)
            << c.name;
    }
}

// ---- Drawing ------------------------------------------------------------------------------

TEST_F(Fonts, DrawAtAPointPlacesTheLineByItsFlags) {
    ObjFont* font = Load("tall.dsfont", TallFont());
    struct Case {
        u32 flags;
        s32 left, top;
    } cases[] = {
        {0x00, 100 - 6, 100 - 7},    // centred both ways on the point
        {0x50, 100, 100},            // top-left corner at the point
        {0xA0, 100 - 12, 100 - 14},  // bottom-right corner
        {0xF0, 100, 100},            // 0x30 counts as left, 0xC0 as top
    };
    for (const Case& c : cases) {
        BeginSprites();
        font->DrawTextN("ab", kAll, 100, 100, c.flags, 5, 2);
        const std::vector<GXOamAttr> s = CommitSprites();
        ASSERT_EQ(s.size(), 2u) << c.flags;
        EXPECT_EQ(ScreenX(s[0]), c.left) << c.flags;
        EXPECT_EQ(ScreenY(s[0]), c.top) << c.flags;
        EXPECT_EQ(ScreenX(s[1]), c.left + 6) << c.flags;
        EXPECT_EQ(s[0].attr0 & 0xE000, 0u) << "16-colour, square";
        EXPECT_EQ(s[0].attr1 >> 14, 1u) << "size 1";
        EXPECT_EQ(s[0].attr2 >> 10, 2u | 5u << 2) << "priority 2, palette 5";
    }
    font->Release();
}

TEST_F(Fonts, KerningSpacesAndTheFallbackInALine) {
    ObjFont* font = Load("mono.dsfont", MonoFont());
    const Bytes file = WriteFont(MonoFont());
    ObjFont::Obj objs[16];
    Rect bounds{};
    // 'v' kerns -1 before and -2 after; spaces advance 4 and draw nothing;
    // an unknown character is drawn as '*'.
    const u32 n = font->LayoutObjs("av b\xE4\xB8\x80g", kAll, 0, 0, objs, 16, &bounds, 0x50);
    ASSERT_EQ(n, 5u);
    const s32 xs[5] = {0, 5, 5 + 6 + 4, 15 + 6, 21 + 6};
    for (u32 i = 0; i < n; ++i)
        EXPECT_EQ(objs[i].x, xs[i]) << i;
    EXPECT_EQ(objs[3].name, font->GetSpriteName(RecordOf(file, '*')));
    // 'g' hangs 2 below the line: its top is 10 - 10 + 2.
    EXPECT_EQ(objs[4].y, 2);
    EXPECT_EQ(objs[0].y, 2);
    EXPECT_EQ(bounds.left, 0);
    EXPECT_EQ(bounds.top, 2);
    EXPECT_EQ(bounds.right, 27 + 6);
    EXPECT_EQ(bounds.bottom, 12);
    EXPECT_EQ(font->LayoutObjs("   ", kAll, 0, 0, objs, 16, nullptr, 0x50), 0u);
    font->Release();
}

TEST_F(Fonts, TextAboveTheScreenTopKeepsItsSign) {
    // y is 8 bits in the sprite entry; the renderer takes bit 12 as its sign,
    // without which -5 would show at 251 and -60 at the bottom, at 196.
    ObjFont* font = Load("tall.dsfont", TallFont());
    for (s32 y : {-5, -60, 5}) {
        BeginSprites();
        font->DrawTextN("a", kAll, 10, y, 0x50, 0, 0);
        ObjText text;
        text.InitN("a", kAll, font, 0, 0, 0x50, 0, 0);
        text.Draw(20, y, 0);
        const std::vector<GXOamAttr> s = CommitSprites();
        ASSERT_EQ(s.size(), 2u);
        for (const GXOamAttr& a : s) {
            EXPECT_EQ(ScreenY(a), y);
            EXPECT_EQ(YNegative(a), y < 0);
        }
    }
    font->Release();
}

TEST_F(Fonts, AnEightHundredCharacterTextFillsTheSpriteTableAndNoMore) {
    ObjFont* font = Load("mono.dsfont", MonoFont());
    const std::string text(800, 'a');
    EXPECT_EQ(font->CountObjs(text.c_str(), kAll), 800u);
    // The scratch buffer holds 682 records; a longer line is cut there.
    EXPECT_EQ(GetTempBufferSize<ObjFont::Obj>(), 682u);
    std::vector<ObjFont::Obj> objs(800);
    EXPECT_EQ(font->LayoutObjs(text.c_str(), kAll, 0, 0, objs.data(), 682, nullptr, 0x50), 682u);
    BeginSprites();
    font->DrawTextN(text.c_str(), kAll, 0, 0, 0x50, 0, 0);
    const std::vector<GXOamAttr> s = CommitSprites();
    ASSERT_EQ(s.size(), 384u);
    for (u32 i = 0; i < 384; ++i)
        ASSERT_EQ(X(s[i]), (6 * i) & 0x1FF) << i;
    font->Release();
}

TEST_F(Fonts, ThreeLinesInARectangleByTheFlags) {
    ObjFont* font = Load("tall.dsfont", TallFont());
    const Rect box{100, 50, 120, 150};  // "aa bb cc" wraps to three lines
    struct Case {
        u32 flags;
        s32 left[3];
        s32 firstTop;
    } cases[] = {
        {0x50, {100, 100, 100}, 50},        // left, top
        {0xA0, {108, 108, 108}, 150 - 44},  // right, bottom: the last line ends at 150
        {0x00, {104, 104, 104}, 100 - 22},  // centred: 44 pixels around the middle
        {0x90, {100, 100, 100}, 150 - 44},
    };
    for (const Case& c : cases) {
        ObjText text;
        text.InitN("aa bb cc", kAll, font, box, c.flags, 0, 0);
        ASSERT_EQ(text.GetUsed(), 6u) << c.flags;
        const Rect& b = text.GetBounds();
        EXPECT_EQ(b.top, c.firstTop) << c.flags;
        EXPECT_EQ(b.bottom - b.top, 44) << "three lines of 14, 15 apart; flags " << c.flags;
        BeginSprites();
        font->DrawTextN("aa bb cc", kAll, box, c.flags, 0, 0);
        const std::vector<GXOamAttr> s = CommitSprites();
        ASSERT_EQ(s.size(), 6u);
        for (u32 line = 0; line < 3; ++line) {
            EXPECT_EQ(text.GetObjs()[2 * line].x, c.left[line]) << c.flags << " line " << line;
            EXPECT_EQ(text.GetObjs()[2 * line].y, c.firstTop + 15 * s32(line)) << c.flags << " line " << line;
            EXPECT_EQ(ScreenX(s[2 * line]), c.left[line]) << c.flags << " line " << line;
            EXPECT_EQ(ScreenY(s[2 * line]), c.firstTop + 15 * s32(line)) << c.flags << " line " << line;
        }
    }
    font->Release();
}

// ---- Sprite text ---------------------------------------------------------------------------

TEST_F(Fonts, TextDrawnAtAnOffsetWithItsPaletteAndTheDrawPriority) {
    ObjFont* font = Load("tall.dsfont", TallFont());
    ObjText text;
    text.InitN("ab", kAll, font, 10, 20, 0x50, 3, 3);
    BeginSprites();
    text.Draw(5, -3, 1);
    std::vector<GXOamAttr> s = CommitSprites();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(ScreenX(s[0]), 15);
    EXPECT_EQ(ScreenY(s[0]), 17);
    EXPECT_EQ(ScreenX(s[1]), 21);
    // Draw's priority replaces the laid-out one (3 | 1 would be 3).
    EXPECT_EQ((s[0].attr2 >> 10) & 3, 1u);
    EXPECT_EQ(s[0].attr2 >> 12, 3u);

    text.SetPalette(7);
    BeginSprites();
    text.Draw(0, 0, 2);
    s = CommitSprites();
    for (const GXOamAttr& a : s) {
        EXPECT_EQ(a.attr2 >> 12, 7u);
        EXPECT_EQ((a.attr2 >> 10) & 3, 2u);
    }
    font->Release();
}

TEST_F(Fonts, TextIsClippedByItsGlyphCorners) {
    ObjFont* font = Load("tall.dsfont", TallFont());
    ObjText text;
    text.InitN("a", kAll, font, 0, 0, 0x50, 0, 0);
    struct Case {
        s32 dx, dy;
        bool drawn;
    } cases[] = {
        {-64, 0, true},  {-65, 0, false}, {319, 0, true},  {320, 0, false},  {0, -64, true},
        {0, -65, false}, {0, 239, true},  {0, 240, false}, {-30, -30, true},
    };
    for (const Case& c : cases) {
        BeginSprites();
        text.Draw(c.dx, c.dy, 0);
        const std::vector<GXOamAttr> s = CommitSprites();
        ASSERT_EQ(s.size(), c.drawn ? 1u : 0u) << c.dx << "," << c.dy;
        if (!c.drawn)
            continue;
        EXPECT_EQ(X(s[0]), u32(c.dx) & 0x1FF);
        EXPECT_EQ(ScreenY(s[0]), c.dy);
        // A glyph partly off the screen keeps its shape and size.
        EXPECT_EQ(s[0].attr0 >> 14, 0u);
        EXPECT_EQ(s[0].attr1 >> 14, 1u);
    }
    font->Release();
}

TEST_F(Fonts, TheDrawnCharacterLimitCountsGlyphsNotSpaces) {
    ObjFont* font = Load("tall.dsfont", TallFont());
    ObjText text;
    text.InitN("a b c d", kAll, font, 0, 0, 0x50, 0, 0);
    EXPECT_EQ(text.GetCapacity(), 7u);
    EXPECT_EQ(text.GetUsed(), 4u);
    struct Case {
        u32 limit, shown;
    } cases[] = {{3, 3}, {0, 0}, {ObjText::kNoLimit, 4}, {10, 4}};
    for (const Case& c : cases) {
        text.SetMaxDrawnChars(c.limit);
        BeginSprites();
        text.Draw(0, 0, 0);
        const std::vector<GXOamAttr> s = CommitSprites();
        ASSERT_EQ(s.size(), c.shown) << c.limit;
        for (u32 i = 0; i < c.shown; ++i)
            EXPECT_EQ(X(s[i]), 10 * i) << "glyph " << i << " of limit " << c.limit;
    }
    // The same number of characters again reuses the records.
    const ObjFont::Obj* records = text.GetObjs();
    text.InitN("e f g h", kAll, font, 0, 0, 0x50, 0, 0);
    EXPECT_EQ(text.GetObjs(), records);
    text.Clear();
    EXPECT_EQ(text.GetCapacity(), 0u);
    BeginSprites();
    text.Draw(0, 0, 0);
    EXPECT_TRUE(CommitSprites().empty());
    font->Release();
}

}  // namespace
