// The place-value world drawn through the engine's frame hooks and the real
// renderers on Mesa, against the software compositor of the emulated memory:
// the play-field, the four blocks with their digits, the octopus hopping
// after a punch, the bag, the target scroll, the sum banner and the hero.
#include <gtest/gtest.h>

#include <cstring>

#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "GlobalUser.h"
#include "PadWords.h"
#include "SpBgTileset.h"
#include "octo/OctoGameWorld.h"

using namespace rendertest;

namespace {

class OctoFrame : public EngineRenderTest {
protected:
    void TearDown() override {
        world_.reset();
        // Drawn frames are held for two frame ends: let them go before the files.
        testsupport::RunEngineFrame([] {});
        testsupport::RunEngineFrame([] {});
        EngineRenderTest::TearDown();
    }
    std::unique_ptr<OctoGameWorld> world_;
};

TEST_F(OctoFrame, ThePunchedBlocksScreenMatchesTheCompositor) {
    static GlobalUser::LEVEL_ID level{};
    std::strncpy(level.scene, "TEMP_OCTO.SCN", sizeof level.scene - 1);
    std::strncpy(level.layer0, "TEMP_OCTO.LYR", sizeof level.layer0 - 1);
    gGlobalUser = GlobalUser();
    gGlobalUser.m_currentLevel = &level;
    platformertest::SetPadWord(0);
    platformertest::SetPadWord(0);
    Math::s_randContext.x = 2024;
    world_.reset(new OctoGameWorld());
    ASSERT_FALSE(world_->m_layer->m_bg.GetTileset()->IsDynamicallyLoading());
    NoteLayerTiles(0, world_->m_layer->m_bg.GetTileset());
    // Walk right to block 3, punch it, and take the frame while the octopus
    // is in the air.
    int hopped = -1;
    for (int f = 0; f < 40 && (hopped < 0 || f < hopped + 6); ++f) {
        const u32 pad = f >= 4 && f < 8 ? u32(PAD_KEY_RIGHT) : f == 10 ? u32(PAD_BUTTON_B) : 0u;
        platformertest::SetPadWord(pad);
        testsupport::RunEngineFrame([&] { world_->Update(); });
        // A target the one punch does not reach or pass, which would stop the hop.
        if (f == 1)
            world_->m_targetScroll->m_number->SetValue(4321);
        if (hopped < 0 && world_->m_sum == 1)
            hopped = f;
    }
    ASSERT_EQ(world_->m_sum, 1);
    ASSERT_LT(world_->m_octopus->GetY(), 412) << "the octopus hops";
    NoteResidentFrames();
    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.layerPixels, 320 * 200);
    // Four blocks, two panels, octopus, bag and hero, most of each.
    EXPECT_GT(shown.spritePixels, (6 * 64 * 32 + 40 * 56 + 32 * 32 + 32 * 48) / 2);
}

}  // namespace
