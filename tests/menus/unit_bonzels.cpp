// The bonus-content menu in process over the generated data: what each row
// steps through for a set of owned items, the items it switches, its silence
// when nothing can change, the pop-up's slides and the touch rows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MenuMachine.h"
#include "ShellTrace.h"
#include "frontend/BonzelsMenu.h"

namespace {

const char kClick[] = "A_KROX_DefaultClickSfx_6.ogg";
const char kSelect[] = "A_KROX_MenuSelectSfx_6.ogg";

typedef PauseMachine BonusMenu;

void Own(const std::set<int>& items) {
    for (u32 i = 0; i < 10; ++i) {
        gGlobalUser.SetBonzel(i, items.count(int(i)) != 0);
        gGlobalUser.SetBonzelState(i, false);
    }
}

std::vector<std::string> Values(const BonzelsMenu& menu) {
    std::vector<std::string> out;
    for (const menu::Text& v : menu.m_values)
        out.push_back(v.m_text);
    return out;
}

// Nothing owned: every row is silent both ways and nothing changes.
TEST_F(BonusMenu, NothingOwnedChangesNothing) {
    Own({});
    BonzelsMenu menu;
    Frame(menu);
    Sounds();
    for (int row = 0; row < 5; ++row) {
        Frame(menu, PAD_KEY_LEFT);
        Frame(menu, PAD_KEY_RIGHT);
        Frame(menu, PAD_BUTTON_A);
        if (row < 4)
            Frame(menu, PAD_KEY_DOWN);
    }
    EXPECT_EQ(SoundNames(), std::vector<std::string>(4, kClick));
    EXPECT_EQ(Values(menu), (std::vector<std::string>{"Red", "No New Idle", "OFF", "OFF", "OFF"}));
    EXPECT_EQ(menu.m_changed, 0);
}

// Row 0 steps over the owned colours, "Red" always there; the old colour's
// item goes off and the new one's on.
TEST_F(BonusMenu, ColoursStepOverWhatIsOwned) {
    const struct {
        const char* name;
        std::set<int> owned;
        u32 button;
        std::vector<std::string> names;
    } cases[] = {
        {"only blue, right", {2}, PAD_KEY_RIGHT, {"Blue", "Red"}},
        {"only blue, left", {2}, PAD_KEY_LEFT, {"Blue", "Red"}},
        {"all, right", {0, 1, 2}, PAD_KEY_RIGHT, {"Green", "Orange", "Blue", "Red"}},
        {"all, left", {0, 1, 2}, PAD_KEY_LEFT, {"Blue", "Orange", "Green", "Red"}},
        {"green and blue, left", {0, 2}, PAD_KEY_LEFT, {"Blue", "Green", "Red"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Own(c.owned);
        BonzelsMenu menu;
        Frame(menu);
        Sounds();
        std::vector<std::string> names;
        for (size_t i = 0; i < c.names.size(); ++i) {
            Frame(menu, c.button);
            names.push_back(menu.m_values[0].m_text);
            const int item = BonzelsMenu::sClothes[menu.m_costume].item;
            for (int other : {0, 1, 2})
                EXPECT_EQ(gGlobalUser.GetBonzelState(u32(other)), other == item) << names.back();
            EXPECT_EQ(menu.m_values[0].m_palette, u32(BonzelsMenu::sClothes[menu.m_costume].palette & 15));
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(SoundNames(), std::vector<std::string>(c.names.size(), kSelect));
        EXPECT_EQ(menu.m_changed, 1);
    }
}

// Idles likewise; the toggles flip items 8, 6 and 7; cheats own everything.
TEST_F(BonusMenu, IdlesAndTogglesWithCheats) {
    Own({});
    gGlobalUser.SetCanCheat(true);
    {
        BonzelsMenu menu;
        Frame(menu);
        Frame(menu, PAD_KEY_DOWN);
        Frame(menu, PAD_KEY_RIGHT);
        EXPECT_STREQ(menu.m_values[1].m_text, "New Idle 1");
        EXPECT_TRUE(gGlobalUser.GetBonzelState(3));
        Frame(menu, PAD_KEY_LEFT);
        EXPECT_STREQ(menu.m_values[1].m_text, "No New Idle");
        EXPECT_FALSE(gGlobalUser.GetBonzelState(3));
        const int items[3] = {8, 6, 7};
        for (int row = 2; row < 5; ++row) {
            Frame(menu, PAD_KEY_DOWN);
            Frame(menu, PAD_KEY_LEFT);
            EXPECT_STREQ(menu.m_values[row].m_text, "ON");
            EXPECT_TRUE(gGlobalUser.GetBonzelState(u32(items[row - 2])));
            Frame(menu, PAD_KEY_RIGHT);
            EXPECT_STREQ(menu.m_values[row].m_text, "OFF");
            EXPECT_FALSE(gGlobalUser.GetBonzelState(u32(items[row - 2])));
        }
    }
    // Built again with an item on: its name shows.
    gGlobalUser.SetBonzelState(1, true);
    gGlobalUser.SetBonzelState(7, true);
    BonzelsMenu again;
    EXPECT_STREQ(again.m_values[0].m_text, "Orange");
    EXPECT_STREQ(again.m_values[4].m_text, "ON");
}

// The pop-up stays down on entering; Down to a row with nothing owned slides
// it up from 310 to 235, 2 pixels an update; an owned row sends it down; a
// touch that changes the row leaves it; a touch on the highlighted row acts
// as Right.
TEST_F(BonusMenu, ThePopupSlidesForRowsWithNothingOwned) {
    Own({6});
    BonzelsMenu menu;
    for (int i = 0; i < 5; ++i)
        Frame(menu);
    EXPECT_EQ(menu.m_popup.GetState(), QelPopupText::kHidden);
    EXPECT_EQ(menu.m_popup.m_sprite.GetY(), 310);
    Frame(menu, PAD_KEY_DOWN);
    EXPECT_EQ(menu.m_popup.GetState(), QelPopupText::kSlidingIn);
    int updates = 0;
    while (menu.m_popup.GetState() == QelPopupText::kSlidingIn && updates < 100) {
        Frame(menu);
        ++updates;
    }
    EXPECT_EQ(menu.m_popup.GetState(), QelPopupText::kShown);
    EXPECT_EQ(menu.m_popup.m_sprite.GetY(), 235);
    EXPECT_GE(updates, 37);
    EXPECT_LE(updates, 39);
    // A touch on row 3 (owned) changes the row and leaves the pop-up up.
    gAmbrelBase.m_penTouched = 1;
    gAmbrelBase.m_touchX = 100;
    gAmbrelBase.m_touchY = 110;
    Frame(menu);
    EXPECT_EQ(menu.m_row, 3);
    EXPECT_EQ(menu.m_popup.GetState(), QelPopupText::kShown);
    // Touched again: Right.
    Frame(menu);
    gAmbrelBase.m_penTouched = 0;
    EXPECT_STREQ(menu.m_values[3].m_text, "ON");
    // Up to row 2 (nothing owned) asks for it again: it is up already, so
    // the next update ends the slide where it is; Down to row 3 slides it
    // out.
    Frame(menu, PAD_KEY_UP);
    Frame(menu);
    EXPECT_EQ(menu.m_popup.GetState(), QelPopupText::kShown);
    EXPECT_EQ(menu.m_popup.m_sprite.GetY(), 235);
    Frame(menu, PAD_KEY_DOWN);
    EXPECT_EQ(menu.m_popup.GetState(), QelPopupText::kSlidingOut);
    for (int i = 0; i < 40; ++i)
        Frame(menu);
    EXPECT_EQ(menu.m_popup.GetState(), QelPopupText::kHidden);
    EXPECT_EQ(menu.m_popup.m_sprite.GetY(), 310);
}

}  // namespace

// The back button leaves two frames after its touch, B at once; nothing
// changed, so nothing is saved.
TEST_F(BonusMenu, TheBackButtonActsTwoFramesAfterItsTouch) {
    Own({});
    const auto backRequested = [](const std::vector<std::string>& steps) {
        for (const std::string& s : steps)
            if (s.find("Ambrel_LogStateChange(") == 0 && s.find(", 6)") != std::string::npos)
                return true;
        return false;
    };
    for (bool touch : {true, false}) {
        SCOPED_TRACE(touch ? "touch" : "B");
        BonzelsMenu menu;
        Frame(menu);
        std::vector<std::string> steps;
        ShellTrace::SetRecorder(&steps);
        if (touch) {
            gAmbrelBase.m_penTouched = 1;
            gAmbrelBase.m_touchX = 300;
            gAmbrelBase.m_touchY = 225;
            Frame(menu);
            gAmbrelBase.m_penTouched = 0;
            EXPECT_EQ(menu.m_backButton.ShownFrame(), 2);
            Frame(menu);
            EXPECT_FALSE(backRequested(steps));
            Frame(menu);
        } else {
            Frame(menu, PAD_BUTTON_B);
        }
        ShellTrace::SetRecorder(nullptr);
        EXPECT_TRUE(backRequested(steps));
        EXPECT_EQ(menu.m_changed, 0);
    }
}
