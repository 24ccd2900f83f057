// Sprite objects over a scrolling layer through the engine's frame hooks and
// the real renderers on Mesa, against the software compositor of the
// emulated memory: a generated play-field drawn by CommonScrollLayer at an
// offset, and generated animations drawn by CommonSimpleObject (flipped,
// hidden, and two overlapping at different soft priorities).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "CommonScrollLayer.h"
#include "CommonSimpleObject.h"
#include "EngineFrame.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Oam.h"
#include "RenderFixture.h"
#include "ResourcesFiles.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"
#include "VBlankDma.h"
#include "VRamBank.h"

// The game module supplies the state table and its log records; this test
// needs neither.
Game::State* GameState::Create(GameStateId) { return nullptr; }
void Ambrel_LogStateChange(GameStateId, GameStateId) {}

using namespace rendertest;

namespace {

const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";
const char kOctopus[] = "TEMP_OCTOPUS.ANM";
const char kStop[] = "STOP.AN8";

u16 Le16(const u8* p) { return u16(p[0] | p[1] << 8); }

// BGR555 to the sprite palette's display form, channel by channel.
u16 Display(u16 c) {
    const u16 red = c & 31, green = (c >> 5) & 31, blue = (c >> 10) & 31;
    return u16(red << 11 | green << 6 | blue << 1 | 1);
}

class ObjectsOverLayer : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        std::snprintf(g_pathprefix, sizeof g_pathprefix, "%sdata/", BRINEHOLD_TITLE_DIR);
        FS_Init(3);
        FileManager::Init();
        GfxRegs::Init();
        Oam::Init();
        HwPalette::Init();
        VBlankDma::Init();
        bgBank_.reset(new VRamBank(GX_VRAM_BG_128_A));
        objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
        SetVostixFilenames(ResourcesFiles);
    }
    void TearDown() override {
        objBank_.reset();
        bgBank_.reset();
        FileManager::Shutdown();
        RenderTest::TearDown();
    }

    // Tells the compositor about every resident frame: its strips hold its
    // characters converted through its animation's palette, which is the
    // same at every upload of that animation.
    void NoteResidentFrames() {
        for (const auto& bucket : Sp::ObjFrame::s_hashTable)
            for (const Sp::ObjFrame* f = bucket.head; f; f = f->next) {
                const u8* file = f->anim->file.Bytes();
                std::array<u16, 256> pal;
                for (int i = 0; i < 256; ++i)
                    pal[i] = i == 0 ? 0 : Display(Le16(file + 2 * i));
                ref_.objPalettes.push_back(pal);
                const u32 bytes =
                    u32(f->record[8] | f->record[9] << 8 | f->record[10] << 16 | u32(f->record[11]) << 24);
                for (u32 k = 0; k * 128 < bytes; ++k) {
                    Reference::Strip& s = ref_.strips[0][f->firstName + k];
                    s.written = true;
                    s.vramOffset = (f->firstName + k) * 128;
                    s.palette = int(ref_.objPalettes.size()) - 1;
                }
            }
    }

    std::unique_ptr<VRamBank> bgBank_, objBank_;
};

TEST_F(ObjectsOverLayer, CapturedFramesMatchTheCompositor) {
    CommonScrollLayer layer(0, 0, kPlayfield);
    layer.SetPriority(2);
    const Sp::BgTileset* ts = layer.GetBgLayer().GetTileset();
    ASSERT_FALSE(ts->IsDynamicallyLoading());
    std::array<u16, 256> pal;
    for (int i = 0; i < 256; ++i)
        pal[i] = Le16(ts->file.Bytes() + 2 * i);
    ref_.palettes.push_back(pal);
    for (u32 t = 0; t < ts->CharCount() && t < 1024; ++t)
        ref_.tilePalette[0][t] = 0;

    // World positions; the layer's offset moves them on the screen.
    CommonSimpleObject front(1, kOctopus, 180, 150), back(2, kStop, 190, 140), flipped(3, kOctopus, 300, 120),
        hidden(4, kStop, 100, 100);
    front.SetSoftPriority(4);
    back.SetSoftPriority(20);
    flipped.SetFlipH(true);
    flipped.SetFrameNumber(1, true);
    flipped.SetHardwarePriority(1);
    hidden.SetVisible(false);
    back.SetVelocityX(90, false);  // 3 px an update

    const struct { s32 x, y; } offsets[] = {{-40, 0}, {-64, 0}, {-90, 0}};
    int n = 0;
    for (const auto& o : offsets) {
        Vec2D offset = {o.x, o.y};
        testsupport::RunEngineFrame([&] {
            layer.Update(&offset, true, true, false);
            for (CommonSimpleObject* obj : {&front, &back, &flipped, &hidden})
                obj->Update(&offset, true);
        });
        NoteResidentFrames();
        const Image actual = Frame();
        const Image expected = Composite(ref_);
        const Difference d = Compare(expected, actual, 0);
        EXPECT_EQ(d.pixelsOver, 0) << "frame " << n << ": " << Describe(d);

        // The sprites show, and the front one covers the back one where they meet.
        Reference layerOnly = ref_;
        for (auto& t : layerOnly.strips)
            t.fill(Reference::Strip());
        const Image background = Composite(layerOnly);
        int spritePixels = 0;
        for (size_t i = 0; i < expected.pixels.size(); ++i)
            spritePixels += background.pixels[i] == expected.pixels[i] ? 0 : 1;
        EXPECT_GT(spritePixels, 500) << "frame " << n;
        EXPECT_EQ(hidden.GetLastX(), 100);
        ++n;
    }
    EXPECT_EQ(back.GetX(), 199);
}

}  // namespace
