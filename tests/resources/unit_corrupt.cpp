// Damaged files: each stops the game with the fatal error that names the file,
// and reads nothing outside it (the unit tests also run under ASan).
#include <functional>

#include "ResourceTestSupport.h"
#include "SpBgLayer.h"
#include "SpCollisionLayer.h"
#include "SpScene.h"

using namespace restest;

namespace {

class Corrupt : public ResourceTest {};

// An undamaged layer of two blocks whose 512 cells all name matrix 1. Its cell words start at 20 +
// 12 + 20 + 16 + 32 = 100, which makes the file 1124 bytes long. It has records of every kind, so
// each record count can be damaged in turn.
LayerSpec GoodLayer() {
    LayerSpec s;
    s.width = 2;
    s.rooms = 2;
    s.rects = 2;
    s.autostarts = 1;
    s.typeSet = 3;
    s.tileset = 1;
    s.cells.assign(512, 1);
    return s;
}

// Shows bad.lyr (2 x 1 submaps, 512 x 256 pixels) from the left, then from the
// right, so that every cell is in view once.
void ShowWholeMap() {
    Sp::BgLayer layer(0, 0, "bad.lyr", 0, 1024);
    layer.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{0, 0}, 0);
    // The view is 320 pixels wide, so starting at pixel 192 it ends at 512, the right edge of the
    // map.
    layer.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{-192 * 4096, 0}, 0);
}

// Takes its bytes by value, so the caller's good file stays whole for the other cases.
Bytes Cut(Bytes b, size_t size) {
    b.resize(size);
    return b;
}

// Each case damages one file and leaves the other two good, so the expected message can come only
// from that file. The cases stop in a child process, which lets the loop go on to the next.
TEST_F(Corrupt, EveryDamagedFileStopsNamingIt) {
    Bytes types(4 + 72 * 11, 0);
    Put32(types, 0, 11);
    // 872 bytes for 2 matrices and 5 characters. A header patched to claim 6 characters needs 520
    // + 32 + 384 = 936 bytes and so runs past the end.
    const Bytes tileset = MakeTileset({{0, 0, 0, 0}, {1, 2, 3, 4}}, 5);
    const LayerSpec good = GoodLayer();
    const Bytes layer = MakeLayer(good);

    // AsShownLayer: loaded, then shown with the whole map in view.
    enum Use { AsLayer, AsShownLayer, AsCollision, AsScene };
    struct Case {
        const char* what;
        const char* file;  // the damaged file
        Bytes bytes;
        Use use;
        // A regular expression searched for in the error output, which is why the brackets in the
        // map sizes are escaped.
        const char* message;
    };
    // Changes the description before the file is built, so sizes and counts still agree and only
    // the changed value is wrong.
    auto with = [&](std::function<void(LayerSpec&)> change) {
        LayerSpec s = GoodLayer();
        change(s);
        return MakeLayer(s);
    };
    // Changes a finished file, so the header no longer fits the data behind it. A block count of 3
    // needs cells up to 100 + 3 * 512 = 1636 in a file of 1124 bytes. Put16 would lengthen the
    // file if the offset lay past its end.
    auto patch16 = [](Bytes b, size_t at, u32 v) {
        Put16(b, at, v);
        return b;
    };
    auto patch32 = [](Bytes b, size_t at, u32 v) {
        Put32(b, at, v);
        return b;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"layer header cut", "bad.lyr", Cut(layer, 12), AsLayer, "Layer \"bad.lyr\" is damaged: header cut short"},
        {"submap table cut", "bad.lyr", Cut(layer, 24), AsLayer, "\"bad.lyr\" is damaged: submap table"},
        {"autostarts past the end", "bad.lyr", patch16(layer, 8, 5000), AsLayer, "\"bad.lyr\" is damaged: autostart"},
        {"rooms past the end", "bad.lyr", patch16(layer, 10, 9000), AsLayer, "\"bad.lyr\" is damaged: room"},
        {"rects past the end", "bad.lyr", patch16(layer, 12, 9000), AsLayer, "\"bad.lyr\" is damaged: rect"},
        {"blocks past the end", "bad.lyr", patch16(layer, 6, 3), AsLayer, "\"bad.lyr\" is damaged: block count"},
        {"cells cut", "bad.lyr", Cut(layer, layer.size() - 1), AsCollision, "\"bad.lyr\" is damaged: block count"},
        {"type bytes cut", "bad.lyr", patch16(layer, 0, 0x40), AsCollision, "\"bad.lyr\" is damaged: collision type"},
        {"zero width", "bad.lyr", patch16(layer, 2, 0), AsLayer, "Layer \"bad.lyr\" has an empty map \\(0 x 1"},
        {"zero height", "bad.lyr", patch16(layer, 4, 0), AsCollision, "Layer \"bad.lyr\" has an empty map \\(2 x 0"},
        {"submap names a missing block", "bad.lyr", with([](LayerSpec& s) { s.submapBlocks = {0, 2}; }), AsLayer,
         "\"bad.lyr\": submap 1 names block 2 of 2"},
        {"tileset index past the names", "bad.lyr", with([](LayerSpec& s) { s.tileset = 200; }), AsLayer,
         "\"bad.lyr\" names tileset 200, past the 4 resource names"},
        {"type set index past the names", "bad.lyr", with([](LayerSpec& s) { s.typeSet = 4; }), AsCollision,
         "\"bad.lyr\" names type set 4"},
        {"cell names a missing matrix", "bad.lyr", with([](LayerSpec& s) { s.cells[300] = 2; }), AsShownLayer,
         "\"bad.lyr\": cell 300 names matrix 2, tileset \"t.ts8\" has 2"},
        {"more than 256 blocks", "bad.lyr", with([](LayerSpec& s) { s.cells.assign(257 * 256, 0); }), AsCollision,
         "\"bad.lyr\" has 257 blocks"},
        {"tileset header cut", "t.ts8", Cut(tileset, 519), AsLayer, "Tileset \"t.ts8\" is damaged: header cut"},
        {"characters past the end", "t.ts8", patch16(tileset, 516, 6), AsLayer,
         "Tileset \"t.ts8\" is damaged: 2 matrices and 6 characters"},
        {"matrices past the end", "t.ts8", patch16(tileset, 514, 900), AsLayer, "Tileset \"t.ts8\" is damaged"},
        {"matrix names a missing character", "t.ts8", patch32(tileset, 520 + 16 + 8, 5), AsShownLayer,
         "Tileset \"t.ts8\": matrix 1 names character 5 of 5"},
        {"flag bits inside the character", "t.ts8", patch32(tileset, 520 + 16, 0x10001), AsShownLayer,
         "matrix 1 names character 65537"},
        {"type records past the end", "types.typ", Cut(types, 4 + 72 * 10), AsCollision,
         "Collision type set \"types.typ\" is damaged: 11 records"},
        {"type count cut", "types.typ", Cut(types, 3), AsCollision, "\"types.typ\" is damaged"},
        {"scene palettes cut", "s.scn", Cut(Bytes(1064, 0), 1000), AsScene, "Scene \"s.scn\" is 1000 bytes long"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetNames({"t.ts8", "s.scn", "types.typ"});
        WriteData("bad.lyr", layer);
        WriteData("t.ts8", tileset);
        WriteData("types.typ", types);
        // Comes after the good files, because it replaces one of them under the same name.
        WriteData(c.file, c.bytes);
        // Keeps a copy loaded earlier from standing in for the files just written.
        FileManager::Shutdown();
        // The way a file is used decides which checks it meets: a missing matrix or character is
        // found only when the cell is shown, and the type set only when a collision layer is
        // built.
        switch (c.use) {
        case AsLayer:
            EXPECT_EXIT(Sp::BgLayer(0, 0, "bad.lyr", 0, 1024), ::testing::ExitedWithCode(1), c.message);
            break;
        case AsShownLayer:
            EXPECT_EXIT(ShowWholeMap(), ::testing::ExitedWithCode(1), c.message);
            break;
        case AsCollision:
            EXPECT_EXIT(Sp::CollisionLayer("bad.lyr"), ::testing::ExitedWithCode(1), c.message);
            break;
        case AsScene:
            EXPECT_EXIT(Sp::LoadSceneBgPalette(0, FileManager::MakeRef<SCENE>("s.scn").Get()),
                        ::testing::ExitedWithCode(1), c.message);
            break;
        }
    }
    // The undamaged files load.
    SetNames({"t.ts8", "s.scn", "types.typ"});
    WriteData("bad.lyr", layer);
    WriteData("t.ts8", tileset);
    WriteData("types.typ", types);
    Sp::BgLayer shown(0, 0, "bad.lyr", 0, 1024);
    Sp::CollisionLayer collision("bad.lyr");
    // Shows that the cases above fail because of their damage and not because of the shared
    // fixture files.
    EXPECT_EQ(collision.GetTypeCount(), 11u);
}

// Cells and matrices are checked as they come into view, not on loading, so a file with bad
// entries that are never shown still works.
TEST_F(Corrupt, StaleEntriesNoViewReachesLoadAndStopTheGameWhenShown) {
    // Matrix 2 names a character the tileset lacks, and no cell names it;
    // cell 300 (block 1, row 2, column 12: pixels 448, 32) names a matrix
    // the tileset lacks.
    SetNames({"t.ts8"});
    WriteData("t.ts8", MakeTileset({{0, 0, 0, 0}, {1, 2, 3, 4}, {99, 0, 0, 0}}, 5));
    LayerSpec s = GoodLayer();
    s.cells[300] = 7;
    WriteData("stale.lyr", MakeLayer(s));
    Sp::BgLayer layer(0, 0, "stale.lyr", 0, 1024);
    layer.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{0, 0}, 0);  // pixels 0 to 320 shown
    s32 x0, y0, x1, y1;
    layer.GetShownRect(x0, y0, x1, y1);
    // The shown rectangle is in units of 8 pixels, so its right edge must be below 56. Otherwise
    // the first SetTransform would already have reached the stale cell.
    EXPECT_LT(x1 * 8, 448) << "the view stops short of the stale cell";
    // Moved by 200, the view covers pixels 200 to 520 and takes in the cell at 448. Matrix 2 with
    // its missing character 99 is still not reported, since no cell names it.
    EXPECT_EXIT(layer.SetTransform(MtxFx22{4096, 0, 0, 4096}, Vec2D{-200 * 4096, 0}, 0), ::testing::ExitedWithCode(1),
                "Layer \"stale.lyr\": cell 300 names matrix 7, tileset \"t.ts8\" has 3");
}

// Each refused layer breaks one rule of its mode and is otherwise well formed, so the message
// shows which check stopped it.
TEST_F(Corrupt, IllegalLayerModesAreFatal) {
    SetNames({"t.ts8", "big.ts8", "four.ts4"});
    WriteData("t.ts8", MakeTileset({{0, 0, 0, 0}}, 5));
    WriteData("big.ts8", MakeTileset({{0, 0, 0, 0}}, 300));
    WriteData("four.ts4", MakeTileset({{0, 0, 0, 0}}, 5, false));
    auto layer = [&](const char* name, u16 w, u16 h, u16 tileset) {
        LayerSpec s;
        s.width = w;
        s.height = h;
        s.tileset = tileset;
        s.cells.assign(256, 0);
        // Every submap names block 0, so one block of 256 cells serves any map size. The default
        // numbering would name missing blocks, and the wider maps would stop for that reason
        // instead.
        s.submapBlocks.assign(w * h, 0);
        WriteData(name, MakeLayer(s));
    };
    layer("1x1.lyr", 1, 1, 1);
    layer("2x1.lyr", 2, 1, 1);
    layer("1x2.lyr", 1, 2, 1);
    layer("2x2.lyr", 2, 2, 1);
    layer("3x1.lyr", 3, 1, 1);
    layer("big.lyr", 1, 1, 2);
    layer("four.lyr", 1, 1, 3);
    // The order is the size code itself: bit 0 is set for two submaps across and bit 1 for two
    // down, so 2 x 1 is 1 and 1 x 2 is 2.
    const char* accepted[4] = {"1x1.lyr", "2x1.lyr", "1x2.lyr", "2x2.lyr"};
    for (u32 code = 0; code < 4; ++code) {
        Sp::BgLayer l(0, 0, accepted[code], Sp::BgLayer::kScreenResident, 1024);
        EXPECT_EQ(l.GetScreenSizeBits(), code) << accepted[code];
    }
    EXPECT_EXIT(Sp::BgLayer(0, 0, "3x1.lyr", Sp::BgLayer::kScreenResident, 1024), ::testing::ExitedWithCode(1),
                "Layer \"3x1.lyr\" has illegal submap dimensions \\(3 x 1\\) for text screen-resident");
    // The tileset has 300 characters against the 256 passed here; the other layers pass 1024 for
    // tilesets of 5.
    EXPECT_EXIT(Sp::BgLayer(0, 0, "big.lyr", Sp::BgLayer::kScreenResident, 256), ::testing::ExitedWithCode(1),
                "kScreenResident may not be used with dynamic tilesets");
    EXPECT_EXIT(Sp::BgLayer(0, 1, "1x1.lyr", Sp::BgLayer::kAffine, 1024), ::testing::ExitedWithCode(1),
                "Bg1 cannot be used in affine mode");
    // Uses background 2, because background 1 would already be refused for affine mode, as above.
    EXPECT_EXIT(Sp::BgLayer(0, 2, "four.lyr", Sp::BgLayer::kAffine, 1024), ::testing::ExitedWithCode(1),
                "Cannot display affine layer with 4-bit tileset \"four.ts4\"");
    // The same 2 x 1 map is accepted above as a text layer, so it is the affine flag that makes
    // its shape illegal.
    EXPECT_EXIT(Sp::BgLayer(0, 2, "2x1.lyr", Sp::BgLayer::kAffine | Sp::BgLayer::kScreenResident, 1024),
                ::testing::ExitedWithCode(1), "\\(2 x 1\\) for affine screen-resident");
}

}  // namespace
