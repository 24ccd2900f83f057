// The heads-up display over the generated bars, pop-ups and font, through the
// engine's frame hooks: the bars' looks, the score text in the committed
// sprite table, the badge queue's pop-ups and their sounds in the audio log.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "EngineFrame.h"
#include "GlobalUser.h"
#include "PlatformerTestSupport.h"
#include "platformer/PlatformerHUD.h"

using namespace platformertest;

namespace {

const char kBadgeSound[] = "A_KROX_BadgeNotificationSfx_6.ogg";
const char kListSound[] = "A_KROX_PylAlert_6.ogg";
const char kFirstBadge[] = "Complete Kelp Forest Stage";
const char kSecondBadge[] = "Take no damage in a level";
// The score's own palette here; its shadow and the pop-up texts use 0.
const u8 kScorePalette = 2;
const char kListText[] = "Personal Fractions list completed!";

class Hud : public PlatformerTest {
protected:
    void SetUp() override {
        PlatformerTest::SetUp();
        gGlobalUser.m_maxSpecial = 10;
        gGlobalUser.m_maxLife = 10;
    }
    void Run(PlatformerHUD& hud, bool paused) {
        testsupport::RunEngineFrame([&] { hud.Update(true, paused); });
    }
    // Without the bars and the score, so every text sprite is the pop-up's.
    void RunPopup(PlatformerHUD& hud, bool paused) {
        testsupport::RunEngineFrame([&] { hud.Update(false, paused); });
    }
    // Queues texts as the badge awards leave them.
    void Queue(std::vector<const char*> texts) {
        for (size_t i = 0; i < texts.size(); ++i)
            gGlobalUser.m_badgeTexts[i] = texts[i];
    }
};

TEST_F(Hud, BarsShowTheMetersAndAFullSpecialBarBlinksUnlessPaused) {
    PlatformerHUD hud(kScorePalette);
    for (u8 life : {0, 4, 10}) {
        gGlobalUser.m_life = life;
        Run(hud, false);
        EXPECT_EQ(hud.GetLifeBar().GetFrameNumber(), life);
        EXPECT_FALSE(hud.GetLifeBar().GetFlipH());
    }
    // One below full: steady and mirrored.
    gGlobalUser.m_special = 9;
    for (int i = 0; i < 50; ++i) {
        Run(hud, false);
        ASSERT_EQ(hud.GetSpecialBar().GetFrameNumber(), 9) << "update " << i;
        ASSERT_TRUE(hud.GetSpecialBar().GetFlipH()) << "update " << i;
    }
    // The bars stand in the corners: the life bar from (2, 2) rightwards,
    // the mirrored special bar leftwards from x 318.
    int lifeLeft = 320, specialRight = 0, top = 240;
    for (const Sprite& s : ArtSprites()) {
        if (s.x < 160)
            lifeLeft = std::min(lifeLeft, s.x);
        else
            specialRight = std::max(specialRight, s.x + s.width);
        top = std::min(top, s.y);
    }
    EXPECT_EQ(lifeLeft, 2);
    EXPECT_EQ(specialRight, 318);
    EXPECT_EQ(top, 2);

    // Full: the value mirrored (the bar's look so far) for 21 updates, then
    // the full look for 21, and so on.
    gGlobalUser.m_special = 10;
    std::vector<std::pair<int, bool>> looks;
    for (int i = 0; i < 72; ++i) {
        Run(hud, false);
        looks.push_back({hud.GetSpecialBar().GetFrameNumber(), hud.GetSpecialBar().GetFlipH()});
    }
    for (int i = 0; i < 72; ++i) {
        const bool full = (i / 21) % 2 == 1;
        EXPECT_EQ(looks[i], std::make_pair(full ? 11 : 10, !full)) << "update " << i;
    }
    // The full look, unmirrored, covers the same corner.
    int left = 320, right = 0;
    for (const Sprite& s : ArtSprites())
        if (s.x >= 160) {
            left = std::min(left, s.x);
            right = std::max(right, s.x + s.width);
        }
    EXPECT_EQ(left, 238);
    EXPECT_EQ(right, 318);
    // Paused 9 updates into a full look's hold: the value mirrored, the
    // count standing.
    for (int i = 0; i < 30; ++i) {
        Run(hud, true);
        ASSERT_EQ(hud.GetSpecialBar().GetFrameNumber(), 10);
        ASSERT_TRUE(hud.GetSpecialBar().GetFlipH());
    }
    // Resumed, the 12 updates left of the hold keep the paused look; the
    // swap then finds the value and shows the full look.
    for (int i = 0; i < 12; ++i) {
        Run(hud, false);
        ASSERT_EQ(hud.GetSpecialBar().GetFrameNumber(), 10) << "update " << i;
    }
    Run(hud, false);
    EXPECT_EQ(hud.GetSpecialBar().GetFrameNumber(), 11);
    EXPECT_FALSE(hud.GetSpecialBar().GetFlipH());
}

TEST_F(Hud, TheScoreHasItsShadowOnePixelDownRightAndIsLeftOutWhilePaused) {
    PlatformerHUD hud(kScorePalette);
    gGlobalUser.ChangeScore(1250);
    const std::string text = "Score: " + std::to_string(gGlobalUser.GetScore());
    Run(hud, false);
    const std::vector<Sprite> front = TextSprites(kScorePalette), shadow = TextSprites(0);
    // One sprite a character but the space.
    ASSERT_EQ(front.size(), text.size() - 1);
    ASSERT_EQ(shadow.size(), front.size());
    int left = 320, top = 240;
    for (size_t i = 0; i < front.size(); ++i) {
        EXPECT_EQ(shadow[i].x, front[i].x + 1) << "glyph " << i;
        EXPECT_EQ(shadow[i].y, front[i].y + 1) << "glyph " << i;
        left = std::min(left, front[i].x);
        top = std::min(top, front[i].y);
    }
    // Laid out from its top-left corner at (20, 20).
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 22);
    EXPECT_GE(top, 20);
    EXPECT_LE(top, 30);

    Run(hud, true);
    EXPECT_TRUE(TextSprites(0).empty());
    EXPECT_TRUE(TextSprites(kScorePalette).empty());
    EXPECT_FALSE(ArtSprites().empty()) << "the bars are still drawn";
}

TEST_F(Hud, TwoBadgesShowOneAfterTheOtherNinetyUpdatesEach) {
    PlatformerHUD hud(kScorePalette);
    Queue({kFirstBadge, kSecondBadge});
    std::vector<int> soundAt;
    std::vector<int> popupX;
    size_t sounds = 0;
    std::vector<std::string> current;
    for (int u = 0; u < 200; ++u) {
        current.push_back(gGlobalUser.GetCurrentBadge());
        Run(hud, false);
        const std::vector<std::string> played = PlayedSounds();
        for (; sounds < played.size(); ++sounds) {
            EXPECT_EQ(played[sounds], kBadgeSound);
            soundAt.push_back(u);
        }
        popupX.push_back(hud.GetBadgePopup().GetX());
    }
    EXPECT_EQ(soundAt, (std::vector<int>{0, 90}));
    EXPECT_EQ(current[0], kFirstBadge);
    EXPECT_EQ(current[89], kFirstBadge);
    EXPECT_EQ(current[90], kSecondBadge);
    EXPECT_EQ(current[179], kSecondBadge);
    EXPECT_EQ(current[180], "");
    EXPECT_EQ(hud.GetPopupTimer(), 90);

    // Each pop-up slides in from the left, stands near the middle and leaves
    // to the right.
    for (int start : {0, 90}) {
        EXPECT_LT(popupX[start], -150);
        EXPECT_EQ(popupX[start + 50], popupX[start + 40]) << "standing";
        EXPECT_GT(popupX[start + 50], 20);
        EXPECT_LT(popupX[start + 50], 120);
        EXPECT_GT(popupX[start + 89], 300);
    }
}

TEST_F(Hud, ABadgeTextRidesOnThePanelOnceItIsInView) {
    PlatformerHUD hud(kScorePalette);
    Queue({kFirstBadge});
    RunPopup(hud, false);
    EXPECT_TRUE(TextSprites(0).empty()) << "the panel is still far left";
    for (int u = 1; u < 45; ++u)
        RunPopup(hud, false);
    const std::vector<Sprite> text = TextSprites(0);
    ASSERT_FALSE(text.empty());
    // Inside the text rectangle 75-235 x 10-80 of the panel's position.
    const int x = hud.GetBadgePopup().GetX(), y = hud.GetBadgePopup().GetY();
    for (const Sprite& s : text) {
        EXPECT_GE(s.x, x + 75);
        EXPECT_LE(s.x + s.width, x + 235 + 16);
        EXPECT_GE(s.y, y + 10);
        EXPECT_LE(s.y, y + 80);
    }
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{kBadgeSound}));
}

TEST_F(Hud, AListTextDropsTheAlertWithItsOwnSound) {
    PlatformerHUD hud(kScorePalette);
    Queue({kListText, kFirstBadge});
    std::vector<int> leftY;
    for (int u = 0; u < 90; ++u) {
        RunPopup(hud, false);
        leftY.push_back(hud.GetAlertLeft().GetY());
        if (u == 30) {
            EXPECT_EQ(hud.GetAlertRight().GetX(), hud.GetAlertLeft().GetX() + 141);
            EXPECT_EQ(hud.GetAlertRight().GetY(), 0);
            EXPECT_EQ(hud.GetLightBulb().GetX(), hud.GetAlertLeft().GetX() + 3);
            EXPECT_EQ(hud.GetLightBulb().GetY(), 4);
            // The text stands at (left half x + 20, 14), left-aligned.
            const std::vector<Sprite> text = TextSprites(0);
            ASSERT_FALSE(text.empty());
            int left = 320;
            for (const Sprite& s : text)
                left = std::min(left, s.x);
            EXPECT_GE(left, hud.GetAlertLeft().GetX() + 20);
            EXPECT_LE(left, hud.GetAlertLeft().GetX() + 22);
            EXPECT_EQ(hud.GetBadgePopup().GetY(), -200) << "the badge panel stays parked";
        }
    }
    EXPECT_EQ(leftY[0], -28 + 10);
    EXPECT_EQ(leftY[2], 0) << "caught at the top and stopped";
    EXPECT_EQ(leftY[58], 0);
    EXPECT_LT(leftY[89], -20) << "risen out of view";
    EXPECT_EQ(hud.GetAlertLeft().GetX(), 18);
    // The badge after it takes the panel and its own sound.
    RunPopup(hud, false);
    EXPECT_EQ(PlayedSounds(), (std::vector<std::string>{kListSound, kBadgeSound}));
}

TEST_F(Hud, APauseFreezesThePopupWhereItStands) {
    // The same badge with and without a pause of 40 updates after update 10:
    // the pop-up's path and sounds are the same once the pause is left out.
    auto path = [&](bool pause, std::vector<std::string>* sounds) -> std::vector<int> {
        gGlobalUser = GlobalUser();
        Queue({kFirstBadge});
        PlatformerHUD hud(kScorePalette);
        std::vector<int> xs;
        for (int u = 0; u < 95; ++u) {
            if (pause && u == 10) {
                const int x = hud.GetBadgePopup().GetX();
                const u8 timer = hud.GetPopupTimer();
                for (int p = 0; p < 40; ++p) {
                    RunPopup(hud, true);
                    EXPECT_EQ(hud.GetBadgePopup().GetX(), x);
                    EXPECT_EQ(hud.GetPopupTimer(), timer);
                    EXPECT_TRUE(TextSprites(0).empty());
                }
            }
            RunPopup(hud, false);
            xs.push_back(hud.GetBadgePopup().GetX());
        }
        *sounds = PlayedSounds();
        return xs;
    };
    std::vector<std::string> plain, paused;
    const std::vector<int> a = path(false, &plain);
    const size_t before = plain.size();
    const std::vector<int> b = path(true, &paused);
    EXPECT_EQ(a, b);
    EXPECT_EQ(before, 1u);
    EXPECT_EQ(paused.size(), 2u) << "one sound for each run";
}

TEST_F(Hud, ThePausedPopupIsStillDrawn) {
    PlatformerHUD hud(kScorePalette);
    Queue({kFirstBadge});
    gGlobalUser.m_special = 3;
    for (int u = 0; u < 40; ++u)
        Run(hud, false);
    Run(hud, false);
    const size_t shown = ArtSprites().size();
    Run(hud, true);
    EXPECT_EQ(ArtSprites().size(), shown) << "bars and panel as before";
    testsupport::RunEngineFrame([&] { hud.Update(false, true); });
    EXPECT_FALSE(ArtSprites().empty()) << "the panel without the bars";
}

}  // namespace
