// The place-value world drawn through the engine's frame hooks and the real
// renderers on Mesa, against the software compositor of the emulated memory:
// the play-field, the four blocks with their digits, the octopus hopping
// after a punch, the bag, the target scroll, the sum banner and the hero.
// The same input in the console through the test copy of the module
// (tests/testmodule/OctoProbe.cpp) captures the same frame.
#include <gtest/gtest.h>

#include <cstring>
#include <regex>

#include "EngineFrame.h"
#include "EngineRenderTest.h"
#include "GlobalUser.h"
#include "PadWords.h"
#include "SpBgTileset.h"
#include "TitleTestSupport.h"
#include "octo/OctoGameWorld.h"

using namespace rendertest;

namespace {

// Right held in ticks 41 to 44, B in tick 47: the punch reaches block 3.
const long kCaptureTick = 56;
const std::vector<std::string> kScript = {"tick 41 press RIGHT", "tick 45 release RIGHT", "tick 47 press B",
                                          "tick 48 release B"};
u32 PadAt(long tick) {
    if (tick >= 41 && tick < 45)
        return PAD_KEY_RIGHT;
    return tick == 47 ? u32(PAD_BUTTON_B) : 0u;
}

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

TEST_F(OctoFrame, ThePunchedBlocksScreenMatchesTheCompositorAndTheConsolesCapture) {
    // The console first: its frame and the target its run drew.
    const std::string shot = testsupport::MakeTempDir("octo-frame") + "/capture.png";
    const titletest::TitleRun run = titletest::RunTitle(
        kCaptureTick + 1, kScript, {"--player", "1", "--capture", std::to_string(kCaptureTick) + ":" + shot}, {},
        OCTO_TITLE_DIR);
    ASSERT_EQ(run.console.exitStatus, 0) << run.console.output;
    std::smatch m;
    const std::regex frame1("OctoProbe: frame 1, state \\d+, sum \\d+, target (\\d+)");
    ASSERT_TRUE(std::regex_search(run.console.output, m, frame1)) << run.console.output;
    const u16 target = static_cast<u16>(std::stoul(m[1]));

    // The same ticks in process; the random target is the console's.
    static GlobalUser::LEVEL_ID level{};
    std::strncpy(level.scene, "TEMP_OCTO.SCN", sizeof level.scene - 1);
    std::strncpy(level.layer0, "TEMP_OCTO.LYR", sizeof level.layer0 - 1);
    gGlobalUser = GlobalUser();
    gGlobalUser.m_currentLevel = &level;
    testsupport::SetPadWord(0);
    testsupport::SetPadWord(0);
    world_.reset(new OctoGameWorld());
    ASSERT_FALSE(world_->m_layer->m_bg.GetTileset()->IsDynamicallyLoading());
    NoteLayerTiles(0, world_->m_layer->m_bg.GetTileset());
    long hopped = -1;
    for (long tick = 0; tick <= kCaptureTick; ++tick) {
        testsupport::SetPadWord(PadAt(tick));
        testsupport::RunEngineFrame([&] { world_->Update(); });
        if (tick == 1)
            world_->m_targetScroll->m_number->SetValue(target);
        if (hopped < 0 && world_->m_sum == 1)
            hopped = tick;
    }
    ASSERT_GE(hopped, 0) << "the punch reached block 3";
    // A target of 1 reached by the punch stops the hop.
    if (target > 1) {
        EXPECT_LT(world_->m_octopus->GetY(), 412) << "in the air, " << kCaptureTick - hopped << " frames after the hit";
    }
    NoteResidentFrames();
    const Shown shown = ExpectFrameMatches(0);
    EXPECT_GT(shown.layerPixels, 320 * 200);
    // Four blocks, two panels, octopus, bag and hero, most of each.
    EXPECT_GT(shown.spritePixels, (6 * 64 * 32 + 40 * 56 + 32 * 32 + 32 * 48) / 2);

    const Image captured = ReadCapture(shot);
    ASSERT_EQ(captured.width, 320);
    const Difference d = Compare(Frame(), captured, 0);
    EXPECT_EQ(d.pixelsOver, 0) << "the console's capture: " << Describe(d);
}

}  // namespace
