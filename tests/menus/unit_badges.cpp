// The badges list in process over the generated data: its pages, what each
// row shows, the arrows by key and by touch, the digits it writes, the
// badges menu's way back and the pause menu's badges page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuMachine.h"
#include "ShellTrace.h"
#include "frontend/BadgesMenu.h"
#include "frontend/InGameMenu.h"

namespace {

const char kClick[] = "A_KROX_DefaultClickSfx_6.ogg";
const char kBack[] = "A_KROX_BackSfx_6.ogg";

TEST(BadgeDigits, IntToStringTable) {
    const struct {
        int value, digits;
        bool keep;
        const char* text;
    } cases[] = {
        {0, 3, false, "  0"},
        {550, 3, false, "550"},
        {7, 3, true, "007"},
        {7, 3, false, "  7"},
        {1234, 3, false, "234"},
        {6, 1, false, "6"},
        {123456789, 12, false, "123456789"},
        {5, 12, true, "000000005"},
    };
    for (const auto& c : cases) {
        char buffer[16];
        BasicBadgesMenu::IntToString(buffer, c.value, c.digits, c.keep);
        EXPECT_STREQ(buffer, c.text) << c.value << " in " << c.digits;
    }
}

typedef PauseMachine BadgesList;

// Six pages of four from badge 0, 4, ... 20 with the page digit; Down on the
// last page and Up on the first are silent but refresh the rows; badge 24 is
// never listed, earned or not.
TEST_F(BadgesList, PagesTurnWithoutWrapAndTheRowsFollowTheSave) {
    for (u8 id : {1, 5, 20, 23, 24})
        gGlobalUser.SetSpecialBadge(id);
    BadgesMenu menu;
    Frame(menu);
    Sounds();
    EXPECT_EQ(menu.m_total, 15 + 15 + 20 + 25) << "badge 24 counts for nothing";
    EXPECT_STREQ(menu.m_totalDigits, " 75");
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(menu.m_top, 4 * (page - 1));
        EXPECT_EQ(menu.m_pageDigit, std::to_string(page));
        for (int i = 0; i < 4; ++i) {
            const int id = 4 * (page - 1) + i;
            EXPECT_EQ(BasicBadgesMenu::sItems[i].badge, id);
            EXPECT_EQ(BasicBadgesMenu::sItems[i].text, 83 + id);
            EXPECT_EQ(BasicBadgesMenu::sItems[i].earned, (id == 1 || id == 5 || id == 20 || id == 23) ? 1 : 0);
        }
        Frame(menu, PAD_KEY_DOWN);
    }
    EXPECT_EQ(menu.m_page, 6);
    EXPECT_EQ(SoundNames(), std::vector<std::string>(5, kClick));
    // Silent at the end, the rows still read again.
    gGlobalUser.SetSpecialBadge(21);
    Frame(menu, PAD_KEY_DOWN);
    EXPECT_TRUE(SoundNames().empty());
    EXPECT_EQ(BasicBadgesMenu::sItems[1].earned, 1);
    for (int i = 0; i < 6; ++i)
        Frame(menu, PAD_KEY_UP);
    EXPECT_EQ(menu.m_page, 1);
    EXPECT_EQ(SoundNames(), std::vector<std::string>(5, kClick));
    // Icons: frame 5 earned, 4 not, drawn once a row.
    menu.DrawForeground();
    EXPECT_EQ(menu.m_badgeIcon.ShownFrame(), 4) << "row 3, badge 3";
    EXPECT_EQ(menu.m_downArrow.ShownFrame(), 0);
}

// A touch in both arrows' margins turns up, then down; B leaves at once for
// the main menu.
TEST_F(BadgesList, ATouchOnBothArrowsTurnsUpThenDownAndBLeaves) {
    BadgesMenu menu;
    Frame(menu);
    Frame(menu, PAD_KEY_DOWN);
    Sounds();
    menu.DoTouch(200, 175);
    EXPECT_EQ(menu.m_page, 2);
    EXPECT_EQ(SoundNames(), (std::vector<std::string>{kClick, kClick}));
    std::vector<std::string> steps;
    ShellTrace::SetRecorder(&steps);
    Frame(menu, PAD_BUTTON_B);
    ShellTrace::SetRecorder(nullptr);
    EXPECT_EQ(SoundNames(), std::vector<std::string>{kBack});
    ASSERT_FALSE(steps.empty());
    EXPECT_NE(steps.back().find(", 6)"), std::string::npos) << steps.back();
}

// The pause menu's "Badges" opens the page; B there brings the menu back on
// its first item.
TEST_F(BadgesList, ThePauseMenusBadgesPageReturnsToTheMenu) {
    InGameMenuCtrl ctrl;
    Frame(ctrl, PAD_BUTTON_Y);
    Frame(ctrl, PAD_BUTTON_A);
    Frame(ctrl);
    ASSERT_NE(dynamic_cast<BadgesOverlay*>(ctrl.m_page), nullptr);
    Frame(ctrl);
    Frame(ctrl, PAD_KEY_DOWN);
    EXPECT_EQ(static_cast<BadgesOverlay*>(ctrl.m_page)->m_page, 2);
    Frame(ctrl, PAD_BUTTON_B);
    EXPECT_EQ(ctrl.m_page, nullptr);
    Frame(ctrl);
    ASSERT_NE(dynamic_cast<InGameMenu*>(ctrl.m_page), nullptr);
    EXPECT_EQ(ctrl.m_page->m_choice, InGameMenu::kReturnToGame);
}

}  // namespace
