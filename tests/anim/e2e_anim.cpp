// A generated animation drawn over a generated layer, through the engine's
// frame hooks and the real renderers on Mesa, against the software compositor
// of the emulated memory. The compositor is told the colours in force at each
// upload from the files' own palettes, read here.
#include <gtest/gtest.h>

#include <memory>

#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "File.h"
#include "SpBgLayer.h"
#include "SpBgTileset.h"
#include "SpObjAnim.h"

using namespace rendertest;

namespace {

// The generated first level's play-field and backdrop, and generated
// animations.
const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";
const char kBackdrop[] = "FUZMIRE_BG_1_1.LYR";
const char kOctopus[] = "TEMP_OCTOPUS.ANM";
const char kStop[] = "STOP.AN8";

typedef EngineRenderTest AnimOverLayer;

TEST_F(AnimOverLayer, CapturedFramesMatchTheCompositor) {
    Sp::BgLayer playfield(0, 0, kPlayfield, 0, 1024), backdrop(0, 1, kBackdrop, 0, 1024);
    // Each layer's tiles were written once, through its tileset's palette.
    const Sp::BgLayer* layers[2] = {&playfield, &backdrop};
    for (int l = 0; l < 2; ++l) {
        ASSERT_FALSE(layers[l]->GetTileset()->IsDynamicallyLoading()) << l;
        NoteLayerTiles(l, layers[l]->GetTileset());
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
        testsupport::RunEngineFrame([&] {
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
                    NoteFrameUpload(f);  // new: uploaded just now
                anim->Release();
                f->Draw(Vec2D{d.x * FX32_ONE, d.y * FX32_ONE}, 0, d.flags, 1, d.soft);
                f->Release();
            }
        });
        // Neither part is blank: the layers cover most of the screen, and the
        // sprites change what they show.
        const Shown shown = ExpectFrameMatches(n);
        EXPECT_GT(shown.layerPixels, 320 * 240 / 2) << "frame " << n;
        EXPECT_GT(shown.spritePixels, 1000) << "frame " << n;
        ++n;
    }
}

}  // namespace
