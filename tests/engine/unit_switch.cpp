// The game-state switch requires both engines blanked in the frame on show.
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "Game.h"
#include "GfxRegs.h"

using namespace enginetest;

namespace {

class StateSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        ResetMachine();
        Game::KillState();
        GfxRegs::Init();
        Game::SetState(3);
        Game::Loop();  // builds state 3 on the blank frames of Init
        ASSERT_EQ(Game::GetState(), 3u);
    }
    void TearDown() override { Game::KillState(); }
};

TEST_F(StateSwitch, ARequestDuringUpdateBlanksTheFrameAndSwitchesInTheNext) {
    Game::Loop();
    EXPECT_FALSE(GfxRegs::IsBlanked(kEngineA)) << "an ordinary frame is not blanked";
    g_requestInUpdate = 4;
    Game::Loop();
    EXPECT_TRUE(GfxRegs::IsBlanked(kEngineA));
    EXPECT_TRUE(GfxRegs::IsBlanked(kEngineB));
    EXPECT_EQ(Game::GetState(), 3u) << "carried out in the next frame";
    Game::Loop();
    EXPECT_EQ(Game::GetState(), 4u);
}

TEST_F(StateSwitch, ASwitchWithoutBothEnginesBlankedIsFatal) {
    g_requestInUpdate = 4;
    Game::Loop();
    // One more finished frame without blanking: the frame on show is no
    // longer black when the switch comes.
    GfxRegs::EndFrame();
    EXPECT_EXIT(Game::Loop(), ::testing::ExitedWithCode(1),
                "kresh/src/Game.cpp, 91: GfxRegs::IsBlanked\\(kEngineA\\) && GfxRegs::IsBlanked\\(kEngineB\\)");
}

}  // namespace
