// Sprite objects over a scrolling layer through the engine's frame hooks and
// the real renderers on Mesa, against the software compositor of the
// emulated memory: a generated play-field drawn by CommonScrollLayer at an
// offset, and generated animations drawn by CommonSimpleObject (flipped,
// hidden, and two overlapping at different soft priorities).
#include <gtest/gtest.h>

#include <memory>

#include "CommonScrollLayer.h"
#include "CommonSimpleObject.h"
#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "SpBgTileset.h"

using namespace rendertest;

namespace {

const char kPlayfield[] = "FUZMIRE_PF_1_1.LYR";
const char kOctopus[] = "TEMP_OCTOPUS.ANM";
const char kStop[] = "STOP.AN8";

class ObjectsOverLayer : public EngineRenderTest {};

TEST_F(ObjectsOverLayer, CapturedFramesMatchTheCompositor) {
    CommonScrollLayer layer(0, 0, kPlayfield);
    layer.SetPriority(2);
    ASSERT_FALSE(layer.GetBgLayer().GetTileset()->IsDynamicallyLoading());
    NoteLayerTiles(0, layer.GetBgLayer().GetTileset());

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
        // Both parts show: the play-field alone covers its floor at least.
        const Shown shown = ExpectFrameMatches(n);
        EXPECT_GT(shown.layerPixels, 320 * 32) << "frame " << n;
        EXPECT_GT(shown.spritePixels, 500) << "frame " << n;
        EXPECT_EQ(hidden.GetLastX(), 100);
        ++n;
    }
    EXPECT_EQ(back.GetX(), 199);
}

}  // namespace
