// The platformer screen and its world in process over the generated levels:
// the loading frames, the reward pickups of a Gadget's rating, a pending
// start position, the pause with a changed music volume, and the credits
// level without a heads-up display.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "EngineFrame.h"
#include "GlobalUser.h"
#include "Input.h"
#include "Math.h"
#include "PlatformerTestSupport.h"
#include "frontend/Credits.h"
#include "platformer/PlatformerEnemies.h"
#include "platformer/PlatformerLayer.h"
#include "platformer/PlatformerScreen.h"
#include "platformer/PlatformerWorld.h"
#include "platformer/WembitObj.h"

using PlatformerGame::PlatformerScreen;
using PlatformerGame::PlatformerWorld;

namespace {

class WorldTest : public platformertest::PlatformerTest {
protected:
    void TearDown() override {
        screen_.reset();
        PlatformerTest::TearDown();
    }
    void Start(u8 level) {
        gGlobalUser.SetCurrentLevel(level);
        screen_.reset(new PlatformerScreen());
    }
    // One frame of the screen with the buttons pressed in it.
    void Frame(u32 down = 0) {
        testsupport::RunEngineFrame([&] {
            ::Input::g_padStateDown = down;
            ::Input::g_padState = down;
            screen_->Update();
            ::Input::g_padStateDown = ::Input::g_padState = 0;
        });
    }
    PlatformerWorld& World() { return *screen_->GetWorld(); }
    CommonSimpleObject& Hero() { return *World().GetHero()->GetHeroObject(); }

    std::vector<nlohmann::json> AudioCalls() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(audioLog_);
        std::string line;
        while (std::getline(in, line))
            out.push_back(nlohmann::json::parse(line));
        return out;
    }
    static std::vector<CollectibleObj*> Pickups(PlatformerWorld& w) {
        std::vector<CollectibleObj*> out;
        for (CollectibleObj* o = w.GetEnemies()->m_pickups.head; o; o = o->m_next)
            out.push_back(o);
        return out;
    }

    std::unique_ptr<PlatformerScreen> screen_;
};

// The first frame only shows the text, the second loads the level (hero,
// display, music), the third starts the play; the pause button does nothing
// meanwhile.
TEST_F(WorldTest, LoadsInItsSecondFrameAndIgnoresThePauseWhileLoading) {
    Start(6);
    EXPECT_EQ(World().GetHero(), nullptr);
    Frame(PAD_BUTTON_Y);
    EXPECT_EQ(World().GetHero(), nullptr);
    EXPECT_EQ(screen_->GetPauseMenu(), nullptr);
    Frame(PAD_BUTTON_Y);
    ASSERT_NE(World().GetHero(), nullptr);
    ASSERT_NE(World().GetHUD(), nullptr);
    EXPECT_FALSE(screen_->IsLoaded());
    Frame(PAD_BUTTON_Y);
    EXPECT_TRUE(screen_->IsLoaded());
    EXPECT_EQ(screen_->GetPauseMenu(), nullptr);
    EXPECT_FALSE(screen_->IsPaused());
    // The hero stands at the middle of the start rect's top.
    s16 x = 0, y = 0;
    World().GetLayer()->GetHeroStart(&x, &y);
    EXPECT_EQ(Hero().GetX(), x);
    EXPECT_EQ(Hero().GetY(), y);
    EXPECT_EQ(PlayedSounds(), std::vector<std::string>{"A_SX_FuzmireSong_6.ogg"});
}

// With the best rating level 6 gets five visible pickups beside the hero,
// each 0-10 px lower than its slot by one draw of its own, in order; without
// a flag nothing is spawned and nothing drawn. The two runs start from the
// same random state, so the flagged one's draws are the plain one's next
// five.
TEST_F(WorldTest, TheBestRatingSpawnsFiveRewardsOneDrawEach) {
    const Math::RandContext seed = Math::s_randContext;
    Start(6);
    Frame();
    Frame();
    const std::vector<CollectibleObj*> none = Pickups(World());
    u32 draws[5];
    for (u32& d : draws)
        d = Math::Rand(11);
    const Math::RandContext afterDraws = Math::s_randContext;
    const s16 hx = Hero().GetX(), hy = Hero().GetY();
    const size_t hiddenOnly = none.size();  // pickups hidden in props spawned by the camera
    for (CollectibleObj* o : none)
        EXPECT_TRUE(o->HasContainer());
    screen_.reset();

    Math::s_randContext = seed;
    gGlobalUser.m_gadgetRatingBest = 1;
    Start(6);
    Frame();
    Frame();
    EXPECT_EQ(gGlobalUser.m_gadgetRatingBest, 0);
    std::vector<CollectibleObj*> got = Pickups(World());
    ASSERT_EQ(got.size(), hiddenOnly + 5);
    got.erase(got.begin(), got.begin() + static_cast<long>(hiddenOnly));
    struct Want {
        u16 id;
        int dx, dy;
    };
    const Want want[5] = {{24, 80, 10}, {24, 50, -10}, {26, 60, 10}, {26, 70, -10}, {23, 90, -10}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i]->GetObjectPtr()->GetObjID(), want[i].id);
        EXPECT_EQ(got[i]->GetObjectPtr()->GetX(), hx + want[i].dx);
        EXPECT_EQ(got[i]->GetObjectPtr()->GetY(), hy + want[i].dy + static_cast<int>(draws[i]));
        EXPECT_FALSE(got[i]->HasContainer());
    }
    // No other draw: the random state is the plain run's plus five.
    EXPECT_EQ(Math::s_randContext.x, afterDraws.x);
    // Other ids make nothing.
    World().SpawnObject(22, 10, 10);
    EXPECT_EQ(Pickups(World()).size(), hiddenOnly + 5);
}

// A pending start position places the hero once; the next level start
// uses the start rect again.
TEST_F(WorldTest, APendingStartPlacesTheHeroOnce) {
    gGlobalUser.m_heroStartX = 300;
    gGlobalUser.m_heroStartY = 170;
    Start(6);
    Frame();
    Frame();
    EXPECT_EQ(Hero().GetX(), 300);
    EXPECT_EQ(Hero().GetY(), 170);
    screen_.reset();
    Start(6);
    Frame();
    Frame();
    s16 x = 0, y = 0;
    World().GetLayer()->GetHeroStart(&x, &y);
    EXPECT_EQ(Hero().GetX(), x);
    EXPECT_EQ(Hero().GetY(), y);
}

// The pause menu pauses every sound; closed with the music volume changed,
// the music starts again from its start at the new volume and nothing else
// is resumed. Unchanged, everything is resumed.
TEST_F(WorldTest, AChangedMusicVolumeRestartsTheMusicWhenThePauseEnds) {
    struct Case {
        const char* name;
        u8 volume;
        bool resumed;
    };
    const Case cases[] = {{"unchanged", 255, true}, {"changed", 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gGlobalUser.SetMusicVolume(255);
        Start(6);
        for (int i = 0; i < 4; ++i)
            Frame();
        const size_t before = AudioCalls().size();
        Frame(PAD_BUTTON_Y);
        ASSERT_NE(screen_->GetPauseMenu(), nullptr);
        EXPECT_TRUE(screen_->IsPaused());
        // The pause button again: still one menu, the audio still paused.
        Frame(PAD_BUTTON_Y);
        EXPECT_NE(screen_->GetPauseMenu(), nullptr);
        EXPECT_TRUE(screen_->IsPaused());
        gGlobalUser.SetMusicVolume(c.volume);
        Frame(PAD_BUTTON_B);
        EXPECT_EQ(screen_->GetPauseMenu(), nullptr);
        EXPECT_FALSE(screen_->IsPaused());
        EXPECT_EQ(gGlobalUser.m_pauseMenuLatch, 1);
        std::vector<std::string> calls;
        std::vector<nlohmann::json> starts;
        const std::vector<nlohmann::json> all = AudioCalls();
        for (size_t i = before; i < all.size(); ++i) {
            const std::string call = all[i].value("call", "");
            // The pause menu's own interface sounds start too; only the song counts.
            const bool song = all[i].value("file", "").find("A_SX_FuzmireSong_6.ogg") != std::string::npos;
            if (call == "PauseAudio" || call == "ResumeAudio" || (call == "StartAudio" && song))
                calls.push_back(call);
            if (call == "StartAudio" && song)
                starts.push_back(all[i]);
        }
        const long pauses = std::count(calls.begin(), calls.end(), "PauseAudio");
        const long resumes = std::count(calls.begin(), calls.end(), "ResumeAudio");
        EXPECT_GT(pauses, 0);
        if (c.resumed) {
            EXPECT_GT(resumes, 0);
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "StartAudio"), 0);
        } else {
            EXPECT_EQ(resumes, 0);
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_NE(starts[0].value("file", "").find("A_SX_FuzmireSong_6.ogg"), std::string::npos);
            EXPECT_EQ(starts[0].value("volume", -1), c.volume);
        }
        screen_.reset();
        gGlobalUser.m_pauseMenuLatch = 0;
    }
}

// The credits level runs without a display; its credits rise and end in the
// level progression, which goes back to the menus with their start sound.
TEST_F(WorldTest, TheCreditsLevelHasNoDisplayAndEndsInTheMenus) {
    Start(32);
    Frame();
    Frame();
    EXPECT_EQ(World().GetHUD(), nullptr);
    ASSERT_NE(World().GetCredits(), nullptr);
    int frames = 0;
    auto menuSoundPlayed = [&] {
        const std::vector<std::string> played = PlayedSounds();
        return std::find(played.begin(), played.end(), "A_KROX_StartMenuSfx_6.ogg") != played.end();
    };
    // Paused, nothing moves: the list stays where it was.
    Frame();
    const u16 line = World().GetCredits()->m_topLine;
    const u32 counted = World().GetCredits()->m_frames;
    World().GetCredits()->Update(true);
    EXPECT_EQ(World().GetCredits()->m_topLine, line);
    EXPECT_EQ(World().GetCredits()->m_frames, counted);
    // The whole list's roll is the credits' own test; here the world only
    // has to carry the last lines off and hand on to the menus.
    World().GetCredits()->m_topLine = PlatformerGame::Credits::kLineCount - 2;
    while (!menuSoundPlayed() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_TRUE(menuSoundPlayed()) << frames;
}

}  // namespace
