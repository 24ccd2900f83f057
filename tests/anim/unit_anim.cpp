// Sprite animations and frames: golden ANIM files written here from the
// format's layout, loaded through the file cache; palettes, uploads and sprite
// entries checked against values worked out by hand; frame lifetimes through
// the loop's frame hooks; corrupt files stopping with the file's name.
#include <gtest/gtest.h>

#include <dirent.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "AnimTestSupport.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "Oam.h"
#include "SpObjAnim.h"
#include "VRamBank.h"

// The game module supplies the state table and its log records; these tests
// need neither.
Game::State* GameState::Create(GameStateId) { return nullptr; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}

using namespace animtest;
using Sp::ObjAnim;
using Sp::ObjFrame;

namespace {

// Screen pixels as fx32.
Vec2D At(s32 x, s32 y) { return Vec2D{x * 4096, y * 4096}; }

// The golden animation: frame 0 with three cells of three shapes, frame 1
// sharing frame 0's data, frame 2 without cells, frame 3 one 8 x 8 cell.
AnimSpec Golden() {
    AnimSpec s;
    s.palette[0] = 0x1234;  // never shown: colour 0 is transparent
    s.palette[1] = 0x001F;  // red
    s.palette[2] = 0x03E0;  // green
    s.palette[3] = 0x7C00;  // blue
    s.palette[4] = 0x7FFF;  // white
    s.palette[5] = 0x0000;  // black, opaque
    s.palette[6] = 0x2D6B;  // grey 11, 11, 11
    FrameSpec f0{{-6, -8, 4}, {5, 7, 20}, {-4, -30, -20}, {-1, -1, -10}, {}, true, {}, -1};
    f0.cells = {{-8, -16, 0, 1, 0}, {-16, -24, 1, 1, 8}, {8, -32, 2, 1, 16}};  // 16x16, 32x8, 8x32
    f0.chars = TestChars(768, 1);                                              // the last cell ends exactly at the end
    FrameSpec f1 = f0;
    f1.sharesFrame = 0;
    FrameSpec f2{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {}, true, {}, -1};
    FrameSpec f3{{-4, -4, 0}, {3, 3, 0}, {-2, -8, 0}, {-1, -1, 0}, {}, true, {}, -1};
    f3.cells = {{0, 2, 0, 0, 0}};
    f3.chars = TestChars(64, 3);
    s.frames = {f0, f1, f2, f3};
    return s;
}

// Frames of one cell each, for the placement table.
AnimSpec Singles() {
    AnimSpec s;
    s.palette[1] = 0x001F;
    // clang-format off
    const CellSpec cells[] = {
        {4, 0, 0, 1, 0},  // 16 x 16 at x 4
        {0, 0, 1, 3, 0},  // 64 x 32
        {0, 2, 0, 0, 0},  // 8 x 8 at y 2
    };
    // clang-format on
    for (const CellSpec& c : cells) {
        FrameSpec f{{0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 1}, {c}, true, {}, -1};
        const u32 w[] = {16, 64, 8}, h[] = {16, 32, 8};
        const size_t i = &c - cells;
        f.chars = TestChars(w[i] * h[i], int(i));
        s.frames.push_back(f);
    }
    return s;
}

struct Entry {
    u16 a0, a1, a2;
    bool operator<(const Entry& o) const { return std::tie(a0, a1, a2) < std::tie(o.a0, o.a1, o.a2); }
    bool operator==(const Entry& o) const { return a0 == o.a0 && a1 == o.a1 && a2 == o.a2; }
};

// The entries the last frame put into an engine's finished table.
std::vector<Entry> Entries(u32 engine = 0) {
    const GXOamAttr* t = Oam::GetScreenTable(Oam::GetWorkBufferIndex(), engine);
    std::vector<Entry> out;
    for (u32 i = 0; i < 384 && !(t[i].attr0 == 0x200 && t[i].attr2 == 0x200); ++i)
        out.push_back({t[i].attr0, t[i].attr1, t[i].attr2});
    std::sort(out.begin(), out.end());
    return out;
}

// Whether the first name is free (left free): the frames of these tests
// take their names from 0 up.
bool FirstNameFree() {
    const s32 first = ObjVram::AllocNames(0, 1);
    ObjVram::FreeNames(0, u32(first), 1);
    return first == 0;
}

class AnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        machine_.reset(new Machine());
        machine_->Put("golden.anm", WriteAnim(Golden()));
        machine_->Put("singles.anm", WriteAnim(Singles()));
        golden_ = FileManager::MakeRef<ANIM>("golden.anm");
    }
    void TearDown() override {
        golden_.Reset();
        // Nothing may leak from one test into the next.
        RunFrame([] {});
        RunFrame([] {});
        EXPECT_EQ(CachedFrames(), 0u);
        EXPECT_EQ(CachedAnims(), 0u);
        machine_.reset();
    }

    std::unique_ptr<Machine> machine_;
    FileRef<ANIM> golden_;
};

// ---- Loading and upload ----------------------------------------------------------

TEST_F(AnimTest, FramesUploadTheirPaletteAndCharactersAtTheirFirstName) {
    ObjAnim* anim = ObjAnim::Load(0, golden_);
    ASSERT_EQ(anim->FrameCount(), 4u);

    ObjFrame* f0 = ObjFrame::Load(0, anim, 0);
    // BGR555 to the display form red << 11 | green << 6 | blue << 1 | 1, with
    // colour 0 transparent.
    const struct {
        u32 index;
        u16 display;
    } colours[] = {{0, 0x0000}, {1, 0xF801}, {2, 0x07C1}, {3, 0x003F}, {4, 0xFFFF}, {5, 0x0001}, {6, 0x5AD7}};
    for (const auto& c : colours)
        EXPECT_EQ(HW_Load16(HW_OBJ_PLTT + 2 * c.index), c.display) << "colour " << c.index;

    const Bytes chars0 = TestChars(768, 1), chars3 = TestChars(64, 3);
    EXPECT_EQ(f0->firstName, 0u);
    EXPECT_EQ(f0->is256, 1u);
    EXPECT_EQ(0, std::memcmp(HW_OBJ_VRAM, chars0.data(), chars0.size()));

    // 768 bytes take six 128-byte names; 64 bytes take one.
    ObjFrame* f3 = ObjFrame::Load(0, anim, 3);
    EXPECT_EQ(f3->firstName, 6u);
    EXPECT_EQ(0, std::memcmp(HW_OBJ_VRAM + 6 * 128, chars3.data(), chars3.size()));

    // A record that shares frame 0's data is a frame of its own, uploaded again.
    ObjFrame* f1 = ObjFrame::Load(0, anim, 1);
    EXPECT_NE(f1, f0);
    EXPECT_EQ(f1->frameData, f0->frameData);
    EXPECT_EQ(f1->firstName, 7u);
    EXPECT_EQ(0, std::memcmp(HW_OBJ_VRAM + 7 * 128, chars0.data(), chars0.size()));

    // No cells: not 256-colour, no names.
    ObjFrame* f2 = ObjFrame::Load(0, anim, 2);
    EXPECT_EQ(f2->is256, 0u);
    EXPECT_EQ(f2->CellCount(), 0u);

    s16 l, r, t, b;
    const s16 expected[3][4] = {{-6, 5, -4, -1}, {-8, 7, -30, -1}, {4, 20, -20, -10}};
    for (u32 i = 0; i < 3; ++i) {
        f0->GetRect(i, &l, &r, &t, &b);
        EXPECT_EQ(std::vector<s16>({l, r, t, b}), std::vector<s16>(expected[i], expected[i] + 4)) << "rect " << i;
    }

    for (ObjFrame* f : {f0, f1, f2, f3})
        f->Release();
    anim->Release();
    // Every name is free again.
    const s32 all = ObjVram::AllocNames(0, 1024);
    EXPECT_EQ(all, 0);
    ObjVram::FreeNames(0, 0, 1024);
}

TEST_F(AnimTest, ADrawnFrameBecomesOneEntryPerCell) {
    ObjAnim* anim = ObjAnim::Load(0, golden_);
    ObjFrame* f3 = ObjFrame::Load(0, anim, 3);  // names 0
    ObjFrame* f0 = ObjFrame::Load(0, anim, 0);  // names 1 to 6
    ASSERT_EQ(f0->firstName, 1u);
    RunFrame([&] { f0->Draw(At(100, 120), 3, 0, 1, 5); });
    // Cells at (-8, -16), (-16, -24), (8, -32) about (100, 120); names
    // first + offset / 4 (offsets in 32 bytes, names of 128); 256-colour bit
    // 13 of attribute 0, shape bits 14-15 of attribute 0 and size bits 14-15
    // of attribute 1; priority 1 and palette 3 in attribute 2.
    // clang-format off
    std::vector<Entry> expected = {
        {0x2068, 0x405C, 0x3401},  // 16 x 16 at (92, 104)
        {0x6060, 0x4054, 0x3403},  // 32 x 8 at (84, 96)
        {0xA058, 0x406C, 0x3405},  // 8 x 32 at (108, 88)
    };
    // clang-format on
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(), expected);

    // The same through the identity matrix.
    const MtxFx22 identity = {4096, 0, 0, 4096};
    RunFrame([&] { f0->Draw(identity, At(100, 120), 3, 0, 1, 5); });
    EXPECT_EQ(Entries(), expected);

    f0->Release();
    f3->Release();
    anim->Release();
}

TEST_F(AnimTest, CellsFlipAboutThePositionAndOnlyThoseOffScreenAreSkipped) {
    FileRef<ANIM> file = FileManager::MakeRef<ANIM>("singles.anm");
    ObjAnim* anim = ObjAnim::Load(0, file);
    ObjFrame* frames[3];
    for (u32 i = 0; i < 3; ++i)
        frames[i] = ObjFrame::Load(0, anim, i);

    struct Case {
        const char* name;
        u32 frame;  // 0: 16 x 16 at x 4; 1: 64 x 32; 2: 8 x 8 at y 2
        fx32 px, py;
        u32 flags;
        bool drawn;
        s32 x, y;  // the entry's corner
    };
    const fx32 P = 4096;
    // clang-format off
    const Case cases[] = {
        {"16x16 at 4", 0, 100 * P, 50 * P, 0, true, 104, 50},
        {"16x16 at 4, flipped across", 0, 100 * P, 50 * P, 1, true, 80, 50},
        {"16x16 at 4, both flips", 0, 100 * P, 50 * P, 3, true, 80, 34},
        {"8x8 at y 2, flipped up", 2, 10 * P, 100 * P, 2, true, 10, 90},
        {"64x32 at x -65", 1, -65 * P, 10 * P, 0, false, 0, 0},
        {"64x32 at x -64", 1, -64 * P, 10 * P, 0, true, -64, 10},
        {"64x32 at x 320", 1, 320 * P, 10 * P, 0, true, 320, 10},
        {"64x32 at x 321", 1, 321 * P, 10 * P, 0, false, 0, 0},
        {"64x32 at y -32", 1, 0, -32 * P, 0, true, 0, -32},
        {"64x32 at y -33", 1, 0, -33 * P, 0, false, 0, 0},
        {"64x32 at y 240", 1, 0, 240 * P, 0, true, 0, 240},
        {"64x32 at y 241", 1, 0, 241 * P, 0, false, 0, 0},
        {"fractions round down", 2, -P / 2, 100 * P + 3 * P / 4, 0, true, -1, 102},
        {"semi-transparent", 2, 20 * P, 20 * P, 0x100, true, 20, 22},
    };
    // clang-format on
    // Shape and size bits of the three cells.
    const u16 shape0[] = {0x0000, 0x4000, 0x0000}, size1[] = {0x4000, 0xC000, 0x0000};
    for (const Case& c : cases) {
        ObjFrame* f = frames[c.frame];
        RunFrame([&] { f->Draw(Vec2D{c.px, c.py}, 2, c.flags, 0, 0); });
        const std::vector<Entry> got = Entries();
        if (!c.drawn) {
            EXPECT_TRUE(got.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(got.size(), 1u) << c.name;
        const u16 a0 =
            u16((c.y & 0xFF) | (c.y < 0 ? 0x1000 : 0) | ((c.flags & 0x100) ? 0x400 : 0) | 0x2000 | shape0[c.frame]);
        const u16 a1 =
            u16((c.x & 0x1FF) | ((c.flags & 1) ? 0x1000 : 0) | ((c.flags & 2) ? 0x2000 : 0) | size1[c.frame]);
        const u16 a2 = u16(f->firstName | 2 << 12);
        EXPECT_EQ(got[0].a0, a0) << c.name;
        EXPECT_EQ(got[0].a1, a1) << c.name;
        EXPECT_EQ(got[0].a2, a2) << c.name;
    }
    for (ObjFrame* f : frames)
        f->Release();
    anim->Release();
}

// ---- Sharing and lifetime --------------------------------------------------------

TEST_F(AnimTest, LoadingTwiceSharesAndEachEngineHasItsOwn) {
    FileRef<ANIM> again = FileManager::MakeRef<ANIM>("golden.anm");
    ASSERT_EQ(again.Get(), golden_.Get());  // the cache read the file once

    ObjAnim* a = ObjAnim::Load(0, golden_);
    ObjAnim* b = ObjAnim::Load(0, again);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->refCount, 2u);
    ObjAnim* other = ObjAnim::Load(1, golden_);
    EXPECT_NE(other, a);

    ObjFrame* f = ObjFrame::Load(0, a, 3);
    EXPECT_EQ(ObjFrame::Load(0, a, 3), f);
    EXPECT_EQ(f->refCount, 2u);
    EXPECT_EQ(a->refCount, 3u);  // the frame holds its animation

    // Same animation and frame on the other engine: a second frame, keyed
    // without the engine, so it follows the first in the same bucket.
    ObjFrame* g = ObjFrame::Load(1, a, 3);
    EXPECT_NE(g, f);
    EXPECT_EQ(g->hash, f->hash);
    const ObjFrame::Bucket& bucket = ObjFrame::s_hashTable[f->hash & 63];
    EXPECT_EQ(bucket.head, f);
    EXPECT_EQ(f->next, g);
    EXPECT_EQ(bucket.tail, g);

    g->Release();
    f->Release();
    f->Release();
    other->Release();
    a->Release();
    EXPECT_EQ(CachedAnims(), 1u);
    b->Release();
    EXPECT_EQ(CachedAnims(), 0u);
    EXPECT_EQ(FileManager::GetRefCount(golden_.Get()), 2u);  // golden_ and again
}

// Draws frame 3 the way the object model does every frame: load the
// animation and the frame, give the animation back, draw, give the frame back.
void UseFrame(const FileRef<ANIM>& file, u32 engine, u32 draws) {
    ObjAnim* anim = ObjAnim::Load(engine, file);
    ObjFrame* f = ObjFrame::Load(engine, anim, 3);
    anim->Release();
    for (u32 i = 0; i < draws; ++i)
        f->Draw(At(50, 50), 0, 0, 0, 0);
    f->Release();
}

ObjFrame* OnlyFrame() {
    for (const auto& b : ObjFrame::s_hashTable)
        if (b.head)
            return b.head;
    return nullptr;
}

TEST_F(AnimTest, HoldsKeepADrawnFrameThroughTwoFrameEnds) {
    // Per frame: how often it is drawn, then whether it is still resident at
    // the frame's end, with how many holds.
    struct Step {
        u32 draws;
        bool resident;
        u32 holds;
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"drawn once", {{1, true, 1}, {0, false, 0}}},
        {"drawn twice in one frame", {{2, true, 1}, {0, false, 0}}},
        {"drawn in two frames", {{1, true, 1}, {1, true, 1}, {0, false, 0}}},
        {"drawn again after a pause", {{1, true, 1}, {0, false, 0}, {1, true, 1}, {0, false, 0}}},
    };
    for (const auto& c : cases) {
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            RunFrame([&] {
                if (!s.draws)
                    return;
                UseFrame(golden_, 0, s.draws);
                // After the draws: the frame's own reference is gone, its two
                // holds remain, whether it was drawn once or twice.
                ObjFrame* f = OnlyFrame();
                ASSERT_NE(f, nullptr) << c.name;
                EXPECT_EQ(f->holds, 2u) << c.name << ", frame " << i;
                EXPECT_EQ(f->refCount, 2u) << c.name << ", frame " << i;
            });
            ObjFrame* f = OnlyFrame();
            EXPECT_EQ(f != nullptr, s.resident) << c.name << ", frame " << i;
            if (f) {
                EXPECT_EQ(f->holds, s.holds) << c.name << ", frame " << i;
            }
            // A freed frame gives its names back and drops its animation.
            EXPECT_EQ(FirstNameFree(), !s.resident) << c.name << ", frame " << i;
            EXPECT_EQ(CachedAnims(), s.resident ? 1u : 0u) << c.name << ", frame " << i;
        }
    }
    EXPECT_EQ(FileManager::GetRefCount(golden_.Get()), 1u);
}

TEST_F(AnimTest, ABlankedEngineReleasesItsHeldFramesAtTheNextFrameStart) {
    // Both engines draw the frame; in the second frame engine 0 is blanked.
    RunFrame([&] {
        UseFrame(golden_, 0, 1);
        UseFrame(golden_, 1, 1);
    });
    RunFrame(
        [&] {
            UseFrame(golden_, 0, 1);
            UseFrame(golden_, 1, 1);
        },
        1);
    ASSERT_EQ(CachedFrames(), 2u);  // one hold each left
    ASSERT_TRUE(GfxRegs::IsBlanked(0));

    // The next frame's start frees engine 0's frame, not engine 1's.
    Game::BeginFrameHooks();
    ASSERT_EQ(CachedFrames(), 1u);
    EXPECT_EQ(OnlyFrame()->engine, 1u);
    EXPECT_EQ(OnlyFrame()->holds, 1u);
    EXPECT_EQ(Sp::g_drawnObjFrames[0].head, nullptr);
    Game::EndFrameHooks();
    EXPECT_EQ(CachedFrames(), 0u);
}

// ---- Bad data --------------------------------------------------------------------

TEST_F(AnimTest, ABadFrameIndexStops) {
    ObjAnim* anim = ObjAnim::Load(0, golden_);
    EXPECT_DEATH(ObjFrame::Load(0, anim, 4), "kresh/src/SpObjAnim, 458: frameIndex < pAnim->frameCount");
    anim->Release();
}

// Touch boxes and collision rects are read from the frame table without
// building the frame: nothing reaches sprite memory or the palette.
TEST_F(AnimTest, FrameRectsAreReadWithoutBuildingTheFrame) {
    ObjAnim* anim = ObjAnim::Load(0, golden_);
    const u16 colour = HW_Load16(HW_OBJ_PLTT + 2);
    const s16 expected[3][4] = {{-6, 5, -4, -1}, {-8, 7, -30, -1}, {4, 20, -20, -10}};
    // Frame 1 shares frame 0's data, so both give frame 0's rects.
    for (u32 frame : {0u, 1u}) {
        for (u32 i = 0; i < 3; ++i) {
            s16 l, r, t, b;
            anim->GetFrameRect(frame, i, &l, &r, &t, &b);
            EXPECT_EQ(std::vector<s16>({l, r, t, b}), std::vector<s16>(expected[i], expected[i] + 4))
                << "frame " << frame << " rect " << i;
        }
    }
    EXPECT_EQ(CachedFrames(), 0u);
    EXPECT_EQ(HW_Load16(HW_OBJ_PLTT + 2), colour);
    const s32 all = ObjVram::AllocNames(0, 1024);
    EXPECT_EQ(all, 0);
    ObjVram::FreeNames(0, 0, 1024);

    s16 l, r, t, b;
    EXPECT_DEATH(anim->GetFrameRect(4, 0, &l, &r, &t, &b), "Animation \"golden.anm\": frame 4 asked for, it has 4");
    EXPECT_DEATH(anim->GetFrameRect(0, 3, &l, &r, &t, &b), "Animation \"golden.anm\": collision rect 3");
    anim->Release();
}

TEST_F(AnimTest, CorruptFilesStopWithTheFilesName) {
    const Bytes good = WriteAnim(Golden());
    const u32 size = u32(good.size());
    struct Case {
        const char* name;
        void (*damage)(Bytes& b, u32 size);
        u32 frame;
        const char* message;
    };
    // clang-format off
    const Case cases[] = {
        {"short.anm", [](Bytes& b, u32) { b.resize(300); }, 0, "shorter than its header"},
        {"records.anm", [](Bytes& b, u32) { Put16(b, 518, 200); }, 0, "200 frame records run past its end"},
        {"chardata.anm", [](Bytes& b, u32 n) { Put32(b, 520, n + 1); }, 0, "character data starts past its end"},
        {"framedata.anm", [](Bytes& b, u32 n) { Put32(b, RecordAt(0), n - 10); }, 0, "frame 0: frame data past"},
        {"cells.anm", [](Bytes& b, u32) { b[FrameDataAt(b, 0) + 32] = 255; }, 0, "frame 0: cells past"},
        {"chars.anm", [](Bytes& b, u32) { Put32(b, RecordAt(3) + 8, 100000); }, 3, "frame 3: characters past"},
        // A cell's offset far past the frame's characters: its names would
        // run into the sprite entry's priority and palette bits.
        {"offset.anm", [](Bytes& b, u32) { Put16(b, CellWordAt(b, 0, 2), u16(0x8000 | 2 << 10 | 1 << 12 | 0x3FF)); },
         0, "frame 0: a cell's characters run past the frame's characters"},
        // One name too far: 64 bytes at 64 in a frame of 64.
        {"onepast.anm", [](Bytes& b, u32) { Put16(b, CellWordAt(b, 3, 0), u16(0x8000 | 2)); }, 3,
         "frame 3: a cell's characters run past"},
        {"shape.anm", [](Bytes& b, u32) { Put16(b, CellWordAt(b, 0, 1), u16(0x8000 | 3 << 10 | 8)); }, 0,
         "frame 0: a cell without a sprite shape"},
    };
    // clang-format on
    for (const Case& c : cases) {
        Bytes bad = good;
        c.damage(bad, size);
        machine_->Put(c.name, bad);
        // Loaded and drawn: a bad cell stops the game when it is drawn.
        EXPECT_DEATH(
            {
                FileRef<ANIM> file = FileManager::MakeRef<ANIM>(c.name);
                ObjAnim* anim = ObjAnim::Load(0, file);
                ObjFrame::Load(0, anim, c.frame)->Draw(At(50, 50), 0, 0, 0, 0);
            },
            std::string("Corrupt animation file \"") + c.name + "\": .*" + c.message)
            << c.name;
    }
}

TEST_F(AnimTest, AStaleCellInAFrameNothingDrawsLoads) {
    // Frame 0 keeps a cell whose characters lie far past its own.
    Bytes stale = WriteAnim(Golden());
    Put16(stale, CellWordAt(stale, 0, 2), u16(0x8000 | 2 << 10 | 1 << 12 | 0x3FF));
    machine_->Put("stale.anm", stale);
    FileRef<ANIM> file = FileManager::MakeRef<ANIM>("stale.anm");
    ObjAnim* anim = ObjAnim::Load(0, file);
    ObjFrame* loaded = ObjFrame::Load(0, anim, 0);
    ObjFrame* other = ObjFrame::Load(0, anim, 3);
    RunFrame([&] { other->Draw(At(50, 50), 0, 0, 0, 0); });
    EXPECT_DEATH(loaded->Draw(At(50, 50), 0, 0, 0, 0),
                 "Corrupt animation file \"stale.anm\": frame 0: a cell's characters run past");
    RunFrame([] {});
    RunFrame([] {});
    other->Release();
    loaded->Release();
    anim->Release();
}

// ---- The generated animations -----------------------------------------------------

TEST(GeneratedAnims, EveryFrameLoadsWith256ColourCellsAndAFeetBox) {
    Machine machine;
    const std::string data = std::string(BRINEHOLD_TITLE_DIR) + "data/";
    std::snprintf(g_pathprefix, sizeof g_pathprefix, "%s", data.c_str());
    std::vector<std::string> names;
    if (DIR* d = opendir(data.c_str())) {
        while (dirent* e = readdir(d)) {
            const std::string n = e->d_name;
            if (n.size() > 4 && (n.substr(n.size() - 4) == ".ANM" || n.substr(n.size() - 4) == ".AN8"))
                names.push_back(n);
        }
        closedir(d);
    }
    ASSERT_NE(std::find(names.begin(), names.end(), "STOP.AN8"), names.end());
    for (const std::string& name : names) {
        FileRef<ANIM> file = FileManager::MakeRef<ANIM>(name.c_str());
        ObjAnim* anim = ObjAnim::Load(0, file);
        ASSERT_GT(anim->FrameCount(), 0u) << name;
        for (u32 i = 0; i < anim->FrameCount(); ++i) {
            ObjFrame* f = ObjFrame::Load(0, anim, i);
            EXPECT_EQ(f->is256, 1u) << name << " frame " << i;
            s16 l, r, t, b;
            f->GetRect(0, &l, &r, &t, &b);
            EXPECT_TRUE(l <= r && t <= b) << name << " frame " << i;
            // Drawn in the middle of the screen, or nearer its top-left for
            // panels that lie right of and below their origin, every cell is
            // entered.
            size_t entered = 0;
            for (const auto& at : {std::make_pair(160, 160), std::make_pair(40, 100)}) {
                RunFrame([&] { f->Draw(At(at.first, at.second), 0, 0, 0, 0); });
                entered = std::max(entered, Entries().size());
            }
            EXPECT_EQ(entered, f->CellCount()) << name << " frame " << i;
            f->Release();
        }
        anim->Release();
    }
    RunFrame([] {});
    RunFrame([] {});
    EXPECT_EQ(CachedFrames(), 0u);
}

}  // namespace
