// A generated animation drawn over a generated layer, through the engine's
// frame hooks and the real renderers on Mesa, against the software compositor
// of the emulated memory. The compositor is told the colours in force at each
// upload from the files' own palettes, read here.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "AmbrelFS.h"
#include "AmbrelGX.h"
#include "EngineFrame.h"
#include "File.h"
#include "Game.h"
#include "GfxRegs.h"
#include "HwPalette.h"
#include "Oam.h"
#include "RenderFixture.h"
#include "ResourcesFiles.h"
#include "SpBgLayer.h"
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

// The generated first level's play-field and backdrop, and generated
// animations.
const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";
const char kBackdrop[] = "FUZMIRE_BG_1_1.LYR";
const char kOctopus[] = "TEMP_OCTOPUS.ANM";
const char kStop[] = "STOP.AN8";

u16 Le16(const u8* p) { return u16(p[0] | p[1] << 8); }

// BGR555 to the sprite palette's display form, worked out channel by channel.
u16 Display(u16 c) {
    const u16 red = c & 31, green = (c >> 5) & 31, blue = (c >> 10) & 31;
    return u16(red << 11 | green << 6 | blue << 1 | 1);
}

class AnimOverLayer : public RenderTest {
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

    void EngineFrame(const std::function<void()>& update) { testsupport::RunEngineFrame(update); }

    // Tells the compositor about a frame just uploaded: its strips hold its
    // characters, converted through its animation's palette.
    void Uploaded(const Sp::ObjFrame* f) {
        const u8* file = f->anim->file.Bytes();
        std::array<u16, 256> pal;
        for (int i = 0; i < 256; ++i)
            pal[i] = i == 0 ? 0 : Display(Le16(file + 2 * i));
        ref_.objPalettes.push_back(pal);
        const u32 bytes = u32(f->record[8] | f->record[9] << 8 | f->record[10] << 16 | u32(f->record[11]) << 24);
        for (u32 k = 0; k * 128 < bytes; ++k) {
            Reference::Strip& s = ref_.strips[0][f->firstName + k];
            s.written = true;
            s.vramOffset = (f->firstName + k) * 128;
            s.palette = int(ref_.objPalettes.size()) - 1;
        }
    }

    std::unique_ptr<VRamBank> bgBank_, objBank_;
};

TEST_F(AnimOverLayer, CapturedFramesMatchTheCompositor) {
    Sp::BgLayer playfield(0, 0, kPlayfield, 0, 1024), backdrop(0, 1, kBackdrop, 0, 1024);
    // Each layer's tiles were written once, through its tileset's palette.
    const Sp::BgLayer* layers[2] = {&playfield, &backdrop};
    for (int l = 0; l < 2; ++l) {
        const Sp::BgTileset* ts = layers[l]->GetTileset();
        ASSERT_FALSE(ts->IsDynamicallyLoading()) << l;
        std::array<u16, 256> pal;
        for (int i = 0; i < 256; ++i)
            pal[i] = Le16(ts->file.Bytes() + 2 * i);
        ref_.palettes.push_back(pal);
        for (u32 t = 0; t < ts->CharCount() && t < 1024; ++t)
            ref_.tilePalette[l][t] = int(ref_.palettes.size()) - 1;
    }

    FileRef<ANIM> octopus = FileManager::MakeRef<ANIM>(kOctopus), stop = FileManager::MakeRef<ANIM>(kStop);
    const MtxFx22 identity = {FX32_ONE, 0, 0, FX32_ONE};

    // Per captured frame: the layer's scroll, the octopus frame, flips and
    // place, the stop sign's place (partly off the left edge at first).
    const struct {
        s32 scrollX, scrollY;
        u32 octoFrame, octoFlags;
        s32 octoX, octoY, stopX;
    } frames[] = {
        {0, 0, 0, 0, 120, 200, 10},
        {24, 8, 1, 1, 150, 190, 60},
        {40, 8, 2, 2, 300, 100, 200},
        {40, 16, 3, 3, 180, 230, 318},
    };
    int n = 0;
    for (const auto& fr : frames) {
        EngineFrame([&] {
            playfield.SetTransform(identity, Vec2D{-fr.scrollX * FX32_ONE, -fr.scrollY * FX32_ONE}, 0);
            playfield.Draw(2);
            backdrop.SetTransform(identity, Vec2D{-fr.scrollX / 2 * FX32_ONE, -fr.scrollY / 2 * FX32_ONE}, 0);
            backdrop.Draw(3);
            const struct {
                const FileRef<ANIM>* file;
                u32 frame, flags;
                s32 x, y;
                u32 soft;
            } draws[] = {{&octopus, fr.octoFrame, fr.octoFlags, fr.octoX, fr.octoY, 4},
                         {&stop, u32(n % 2), 0, fr.stopX, 120, 8}};
            for (const auto& d : draws) {
                Sp::ObjAnim* anim = Sp::ObjAnim::Load(0, *d.file);
                Sp::ObjFrame* f = Sp::ObjFrame::Load(0, anim, d.frame);
                if (f->refCount == 1)
                    Uploaded(f);  // new: uploaded just now
                anim->Release();
                f->Draw(Vec2D{d.x * FX32_ONE, d.y * FX32_ONE}, 0, d.flags, 1, d.soft);
                f->Release();
            }
        });
        const Image actual = Frame();
        const Image expected = Composite(ref_);
        const Difference d = Compare(expected, actual, 0);
        EXPECT_EQ(d.pixelsOver, 0) << "frame " << n << ": " << Describe(d);
        // Neither part is blank: the layers cover most of the screen, and the
        // sprites change what they show.
        Reference layerOnly = ref_;
        for (auto& t : layerOnly.strips)
            t.fill(Reference::Strip());
        const Image background = Composite(layerOnly);
        int layerPixels = 0, spritePixels = 0;
        for (size_t i = 0; i < expected.pixels.size(); ++i) {
            layerPixels += background.pixels[i] == Rgb() ? 0 : 1;
            spritePixels += background.pixels[i] == expected.pixels[i] ? 0 : 1;
        }
        EXPECT_GT(layerPixels, 320 * 240 / 2) << "frame " << n;
        EXPECT_GT(spritePixels, 1000) << "frame " << n;
        ++n;
    }
}

}  // namespace
