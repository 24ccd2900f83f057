// The front end in the console: the real module from the title into the main
// menu, its questions, the difficulty menu and the level select, driven by
// scripted presses and touches and judged by the audio log, the learning log
// and the save file the run leaves.
#include <gtest/gtest.h>

#include <utility>

#include "MenuTestSupport.h"

using namespace menutest;
using titletest::RecordsOf;

namespace {

const char kClick[] = "A_KROX_DefaultClickSfx_6.ogg";
const char kSelect[] = "A_KROX_MenuSelectSfx_6.ogg";
const char kBack[] = "A_KROX_BackSfx_6.ogg";

typedef std::vector<std::pair<long, std::string>> Sounds;

// The areas the run's CGameAreaStart records name, with their ticks.
std::vector<std::pair<long, std::string>> AreaStarts(const MenuRun& r) {
    std::vector<std::pair<long, std::string>> out;
    for (const auto& e : RecordsOf(r, "CGameAreaStart"))
        out.emplace_back(e.value("tick", -1L), e.value("area", ""));
    return out;
}

const long m = MainMenuTick();

}  // namespace

// A second press of a button needs a tick without it in between: the
// title's A is released in the main menu's first tick, so the menus' first A
// comes a tick later.

// The rows wrap both ways, one click a move, and A takes the row that is
// highlighted: six DOWN come back to "Start New Game", which for a fresh
// player goes straight to the difficulty menu with "Hero" chosen, and A there
// starts the story's opening cut-scene.
TEST(MainMenuRun, SixDownWrapToTheFirstRowWhichStartsAFreshGame) {
    std::vector<std::string> script;
    for (int i = 0; i < 6; ++i) {
        auto p = Press(m + 2 * i, "DOWN");
        script.insert(script.end(), p.begin(), p.end());
    }
    script = Steps({script, Press(m + 12, "A"), Press(m + 14, "A")});
    const MenuRun r = RunMenus(m + 16, script);
    Sounds expected;
    for (int i = 0; i < 6; ++i)
        expected.emplace_back(m + 2 * i, kClick);
    expected.emplace_back(m + 12, kSelect);
    expected.emplace_back(m + 14, kSelect);
    // The opening cut-scene starts with the first stage's music.
    expected.emplace_back(m + 15, "A_SX_FuzmireSong_6.ogg");
    EXPECT_EQ(SoundsFrom(r, m), expected);
    // The cut-scene state, not a level: a story start without an area.
    const auto starts = RecordsOf(r, "CGameStart");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].value("mode", ""), "PM");
    EXPECT_EQ(starts[0].value("tick", -1L), m + 14);
    EXPECT_TRUE(AreaStarts(r).empty());
}

// UP on the first row highlights the last, "Exit Game": its question opens
// with "No" highlighted, A answers "No" and the rows come back; then LEFT
// ("Yes") and A quit, ending the run as the player's own quit.
TEST(MainMenuRun, UpFromTheFirstRowReachesTheQuitQuestion) {
    const MenuRun r = RunMenus(m + 40,
                               Steps({Press(m, "UP"), Press(m + 2, "A"), Press(m + 4, "A"), Press(m + 6, "A"),
                                      Press(m + 8, "LEFT"), Press(m + 10, "A")}),
                               SaveBlock(9, 7, false));
    const Sounds expected = {{m, kClick},      {m + 2, kSelect}, {m + 4, kSelect},
                             {m + 6, kSelect}, {m + 8, kClick},  {m + 10, kSelect}};
    EXPECT_EQ(SoundsFrom(r, m), expected);
    const auto exits = RecordsOf(r, "CTitleExit");
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].value("reason", -1), 1);
    EXPECT_LE(exits[0].value("tick", -1L), m + 11);
    // The quit saved the player's progress as it was.
    ASSERT_GE(r.saveAfter.size(), 172u);
    EXPECT_EQ(r.saveAfter[6], 9);
    EXPECT_EQ(r.saveAfter[7], 7);
}

// With progress, "Start New Game" asks first. B answers "No" and keeps the
// save; "Yes" starts afresh: the save a later quit writes has a zero score
// and best levels 5 and 5, but keeps the badges and reward points.
TEST(MainMenuRun, ANewGameOverProgressAsksAndYesStartsAfresh) {
    Bytes save = SaveBlock(12, 8, false);
    save[0] = 0x40;    // score
    save[4] = 0x21;    // reward points
    save[123] = 0x09;  // badges 0 and 3
    const MenuRun r = RunMenus(
        m + 40,
        Steps({Press(m + 1, "A"), Press(m + 2, "B"), Press(m + 4, "A"), Press(m + 6, "LEFT"), Press(m + 8, "A"),
               // The difficulty menu; back to the main menu and quit.
               Press(m + 12, "B"), Press(m + 16, "UP"), Press(m + 18, "A"), Press(m + 20, "LEFT"), Press(m + 22, "A")}),
        save);
    const Sounds expected = {{m + 1, kSelect}, {m + 2, kBack},   {m + 4, kSelect}, {m + 6, kClick},
                             {m + 8, kSelect}, {m + 12, kBack},  {m + 16, kClick}, {m + 18, kSelect},
                             {m + 20, kClick}, {m + 22, kSelect}};
    EXPECT_EQ(SoundsFrom(r, m), expected);
    ASSERT_GE(r.saveAfter.size(), 172u);
    EXPECT_EQ(r.saveAfter[0], 0);
    EXPECT_EQ(r.saveAfter[6], 5);
    EXPECT_EQ(r.saveAfter[7], 5);
    EXPECT_EQ(r.saveAfter[4], 0x21);
    EXPECT_EQ(r.saveAfter[123] & 0x09, 0x09);
}

// L and R together open the new-game question from any row when cheats are
// allowed (B then answers it with the back sound); without cheats they do
// nothing, and B on the rows is silent.
TEST(MainMenuRun, ShouldersOpenTheQuestionOnlyWithCheats) {
    for (bool cheats : {true, false}) {
        SCOPED_TRACE(cheats ? "cheats" : "no cheats");
        const std::vector<std::string> extra =
            cheats ? std::vector<std::string>{"--cheats"} : std::vector<std::string>{};
        const MenuRun r = RunMenus(
            m + 12,
            Steps({Press(m, "DOWN"),
                   Press(m + 2, "DOWN"),
                   {"tick " + std::to_string(m + 4) + " press L R", "tick " + std::to_string(m + 6) + " release L R"},
                   Press(m + 7, "B")}),
            SaveBlock(5, 5, false), extra);
        Sounds expected = {{m, kClick}, {m + 2, kClick}};
        if (cheats)
            expected.emplace_back(m + 7, kBack);
        EXPECT_EQ(SoundsFrom(r, m), expected);
    }
}

// A touched row clicks at once and is taken two frames later; A in the frame
// after the touch takes it at once, and the menu is gone before the delay
// would have ended.
TEST(MainMenuRun, ATouchedRowActsTwoFramesLaterUnlessATakesItFirst) {
    {
        const MenuRun r = RunMenus(m + 8, Touch(m, 160, 61), SaveBlock(9, 7, false));
        const Sounds expected = {{m, kClick}, {m + 2, kSelect}};
        EXPECT_EQ(SoundsFrom(r, m), expected);
    }
    {
        const MenuRun r = RunMenus(m + 8, Steps({Touch(m, 160, 61), Press(m + 1, "A")}), SaveBlock(9, 7, false));
        const Sounds expected = {{m, kClick}, {m + 1, kSelect}};
        EXPECT_EQ(SoundsFrom(r, m), expected);
    }
}

// The difficulty menu opens on the saved difficulty and goes on from that
// difficulty's furthest level: a RIGHT on "Super Hero" (or LEFT on "Hero") is
// silent, furthest level 6 starts level 6, and a touched sign acts two frames
// after the touch.
TEST(DifficultyMenuRun, OpensOnTheSavedDifficultyAndStartsItsFurthestLevel) {
    const long d = m + 2;  // "Continue Saved Game" in m, the difficulty menu from m + 1
    {
        SCOPED_TRACE("Super Hero saved");
        const MenuRun r =
            RunMenus(d + 8, Steps({Press(m - 0, "DOWN"), Press(m + 2, "A"), Press(d + 2, "RIGHT"), Press(d + 4, "A")}),
                     SaveBlock(20, 6, true));
        // The level's music starts as it loads, in its second frame.
        const Sounds expected = {{m, kClick}, {m + 2, kSelect}, {d + 4, kSelect}, {d + 6, "A_SX_FuzmireSong_6.ogg"}};
        EXPECT_EQ(SoundsFrom(r, m), expected);
        const std::vector<std::pair<long, std::string>> areas = {{d + 4, "11"}};
        EXPECT_EQ(AreaStarts(r), areas);
    }
    {
        SCOPED_TRACE("Hero saved, the Hero sign touched");
        const MenuRun r =
            RunMenus(d + 10, Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(d + 2, "LEFT"), Touch(d + 4, 75, 154)}),
                     SaveBlock(6, 20, false));
        const Sounds expected = {
            {m, kClick}, {m + 2, kSelect}, {d + 4, kClick}, {d + 6, kSelect}, {d + 8, "A_SX_FuzmireSong_6.ogg"}};
        EXPECT_EQ(SoundsFrom(r, m), expected);
        const std::vector<std::pair<long, std::string>> areas = {{d + 6, "11"}};
        EXPECT_EQ(AreaStarts(r), areas);
    }
}

// The level select offers the rows up to the furthest level reached on the
// chosen difficulty and opens on the last of them: A there starts that level.
TEST(LevelSelectRun, OffersEveryLevelUpToTheFurthest) {
    const struct {
        int furthest;
        const char* area;  // of the last row's level
    } cases[] = {{7, "12"}, {10, "21"}, {15, "31"}, {30, "54"}, {31, "54"}, {32, "54"}};
    const long d = m + 2, s = d + 4;
    for (bool superHero : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(superHero ? "Super Hero" : "Hero") + ", furthest " + std::to_string(c.furthest));
            const uint8_t furthest = static_cast<uint8_t>(c.furthest);
            const MenuRun r =
                RunMenus(s + 4, Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(d + 2, "A"), Press(s, "A")}),
                         superHero ? SaveBlock(6, furthest, true) : SaveBlock(furthest, 6, false));
            const std::vector<std::pair<long, std::string>> areas = {{s, c.area}};
            EXPECT_EQ(AreaStarts(r), areas);
        }
}

// LEFT from the first row wraps to the last and RIGHT from the last to the
// first, one click each; B goes back to the difficulty menu, which opens on
// the difficulty chosen; a touch on the level sign starts the level at once.
TEST(LevelSelectRun, ArrowsWrapBackReturnsAndTheSignStartsAtOnce) {
    const long d = m + 2, s = d + 4;
    // Furthest 10: rows 0 to 4, opening on row 4 (level 11).
    const MenuRun r =
        RunMenus(s + 30,
                 Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(d + 2, "A"), Press(s, "RIGHT"),  // row 4 -> 0
                        Press(s + 2, "LEFT"),                                                       // row 0 -> 4
                        Press(s + 4, "LEFT"),                                                       // row 3
                        Press(s + 6, "B"),  // the difficulty menu
                        Press(s + 9, "A"),  // Super Hero still chosen
                        Touch(s + 12, 160, 120)}),
                 SaveBlock(6, 10, true));
    const Sounds expected = {
        {m, kClick},     {m + 2, kSelect}, {d + 2, kSelect}, {s, kClick},       {s + 2, kClick},
        {s + 4, kClick}, {s + 6, kBack},   {s + 9, kSelect}, {s + 12, kSelect}, {s + 14, "A_SX_PirateShipSong_6.ogg"}};
    EXPECT_EQ(SoundsFrom(r, m), expected);
    // The level select built again opens on the last row.
    const std::vector<std::pair<long, std::string>> areas = {{s + 12, "21"}};
    EXPECT_EQ(AreaStarts(r), areas);
}

// The bonus-content and badges menus: B and Y both return to the main menu
// (back and start sounds), and Y inside a question rebuilds the main menu
// too.
TEST(MainMenuRun, TheOtherMenusAndAQuestionReturnOnBAndY) {
    const MenuRun r = RunMenus(
        m + 30,
        Steps({Press(m, "DOWN"), Press(m + 2, "DOWN"), Press(m + 4, "A"), Press(m + 7, "B"),  // the bonus menu: back
               Press(m + 10, "DOWN"), Press(m + 12, "DOWN"), Press(m + 14, "DOWN"), Press(m + 16, "A"),  // badges
               Press(m + 19, "PAUSE"),                   // Y: back to the main menu
               Press(m + 22, "UP"), Press(m + 24, "A"),  // the quit question
               Press(m + 26, "PAUSE")}));
    const char kStart[] = "A_KROX_StartMenuSfx_6.ogg";
    const Sounds expected = {{m, kClick},      {m + 2, kClick},  {m + 4, kSelect},  {m + 7, kBack},
                             {m + 10, kClick}, {m + 12, kClick}, {m + 14, kClick},  {m + 16, kSelect},
                             {m + 19, kStart}, {m + 22, kClick}, {m + 24, kSelect}, {m + 26, kStart}};
    EXPECT_EQ(SoundsFrom(r, m), expected);
    // Y left the quit question unanswered: the run was not quit.
    for (const auto& e : RecordsOf(r, "CTitleExit"))
        EXPECT_NE(e.value("reason", -1), 1);
}

// A touch on the back button shows it pressed and acts two frames later: in
// a question it answers "No", in the level select it goes back to the
// difficulty menu.
TEST(MainMenuRun, TheBackButtonActsTwoFramesAfterItsTouch) {
    {
        SCOPED_TRACE("the quit question");
        const MenuRun r =
            RunMenus(m + 12, Steps({Press(m, "UP"), Press(m + 2, "A"), Touch(m + 4, 295, 225), Press(m + 8, "A")}),
                     SaveBlock(9, 7, false));
        const Sounds expected = {{m, kClick}, {m + 2, kSelect}, {m + 6, kBack}, {m + 8, kSelect}};
        EXPECT_EQ(SoundsFrom(r, m), expected);
        for (const auto& e : RecordsOf(r, "CTitleExit"))
            EXPECT_NE(e.value("reason", -1), 1) << "not quit";
    }
    {
        SCOPED_TRACE("the level select");
        const long d = m + 2, s = d + 4;
        const MenuRun r = RunMenus(
            s + 8,
            Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(d + 2, "A"), Touch(s, 295, 225), Press(s + 5, "A")}),
            SaveBlock(10, 6, false));
        const Sounds expected = {{m, kClick}, {m + 2, kSelect}, {d + 2, kSelect}, {s + 2, kBack}, {s + 5, kSelect}};
        EXPECT_EQ(SoundsFrom(r, m), expected);
    }
}

// The bonus menu keeps a changed choice in the save when it is left: with
// cheats every item is owned, Right twice on the colour row is "Orange"
// (item 1 on, item 0 off again). Nothing owned: Left and Right change
// nothing, and the save stays as it was.
TEST(BonusMenuRun, AChangedChoiceIsSavedOnLeaving) {
    const auto script = Steps({Press(m, "DOWN"), Press(m + 2, "DOWN"), Press(m + 4, "A"), Press(m + 6, "RIGHT"),
                               Press(m + 8, "RIGHT"), Press(m + 10, "B")});
    const Bytes save = SaveBlock(9, 7, false);
    const MenuRun cheats = RunMenus(m + 14, script, save, {"--cheats"});
    const Sounds expected = {{m, kClick},      {m + 2, kClick},  {m + 4, kSelect},
                             {m + 6, kSelect}, {m + 8, kSelect}, {m + 10, kBack}};
    EXPECT_EQ(SoundsFrom(cheats, m), expected);
    ASSERT_GE(cheats.saveAfter.size(), 172u);
    const uint32_t bonus =
        uint32_t(cheats.saveAfter[120]) | uint32_t(cheats.saveAfter[121]) << 8 | uint32_t(cheats.saveAfter[122]) << 16;
    EXPECT_TRUE(bonus & (1u << 11)) << "item 1 on";
    EXPECT_FALSE(bonus & (1u << 10)) << "item 0 off";

    const MenuRun none = RunMenus(m + 14, script, save);
    EXPECT_EQ(SoundsFrom(none, m), (Sounds{{m, kClick}, {m + 2, kClick}, {m + 4, kSelect}, {m + 10, kBack}}));
    ASSERT_GE(none.saveAfter.size(), 172u);
    EXPECT_EQ(Bytes(none.saveAfter.begin(), none.saveAfter.begin() + 172), save);
}
