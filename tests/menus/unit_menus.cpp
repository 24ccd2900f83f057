// The menu framework in process: the overlay's input dispatch over the real
// pad and touch state, the menu state's bookkeeping of menu ids with the real
// menus built from the generated data, and the menus' sprites and texts drawn
// into the engine's sprite table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AmbrelBaseGlue.h"
#include "AmbrelFS.h"
#include "EngineFrame.h"
#include "File.h"
#include "GfxRegs.h"
#include "GlobalUser.h"
#include "HwPalette.h"
#include "Input.h"
#include "MenuMachine.h"
#include "Oam.h"
#include "ShellTrace.h"
#include "SpObjAnim.h"
#include "Transition.h"
#include "VBlankDma.h"
#include "VRamBank.h"
#include "frontend/BadgesMenu.h"
#include "frontend/BonzelsMenu.h"
#include "frontend/CurriculumMenu.h"
#include "frontend/GenericMenu.h"
#include "frontend/MMDifficultyMenu.h"
#include "frontend/MMMainMenu.h"

namespace {

// ---- Input dispatch ------------------------------------------------------------------

// The framework's overlay with every handler noted; the chords' handlers and
// the debug menu's state request are the framework's own.
class RecordingOverlay : public menu::BasicMenuOverlay {
public:
    // Handler names in the order GetInput ran them. The tests compare the whole list, so a missing
    // handler, an extra one and a wrong order all fail.
    std::vector<std::string> calls;
    int DoComboHL() override {
        calls.push_back("HL");
        // The framework's own handler still runs, since its result decides whether GetInput goes
        // on. With cheats the list ends at "HL" although A and the pen are down; without cheats
        // the same chord lets "LR" and "Select" follow.
        return BasicMenuOverlay::DoComboHL();
    }
    int DoComboLR() override {
        calls.push_back("LR");
        return BasicMenuOverlay::DoComboLR();
    }
    void DoSelect() override { calls.push_back("Select"); }
    void DoUp() override { calls.push_back("Up"); }
    void DoDown() override { calls.push_back("Down"); }
    void DoLeft() override { calls.push_back("Left"); }
    void DoRight() override { calls.push_back("Right"); }
    void DoBack() override { calls.push_back("Back"); }
    void DoHome() override { calls.push_back("Home"); }
    void DoTouch(int x, int y) override { calls.push_back("Touch " + std::to_string(x) + "," + std::to_string(y)); }
};

typedef MenuMachine OverlayInput;

// Each row fixes one rule of precedence: A wins over DOWN, RIGHT over B, and B over Y, so one
// button handler at most runs in a frame. The pen is no part of that choice and is handled after
// the button. The chords are read from the held state, the single buttons from the newly pressed
// one.
TEST_F(OverlayInput, OneButtonAFrameAfterTheChordsThenThePen) {
    const u32 kChord = PAD_KEY_LEFT | PAD_KEY_DOWN, kShoulders = PAD_BUTTON_L | PAD_BUTTON_R;
    const struct {
        const char* name;
        u32 held, down;
        bool pen, cheats;
        std::vector<std::string> calls;
        bool debugMenu;  // state 0 requested
    } cases[] = {
        {"A and DOWN", 0, PAD_BUTTON_A | PAD_KEY_DOWN, false, false, {"Select"}, false},
        {"B and Y", 0, PAD_BUTTON_B | PAD_BUTTON_Y, false, false, {"Back"}, false},
        {"RIGHT and B", 0, PAD_KEY_RIGHT | PAD_BUTTON_B, false, false, {"Right"}, false},
        {"Y alone", 0, PAD_BUTTON_Y, false, false, {"Home"}, false},
        {"a button and the pen", 0, PAD_KEY_UP, true, false, {"Up", "Touch 12,34"}, false},
        {"the pen alone", 0, 0, true, false, {"Touch 12,34"}, false},
        {"chord with cheats", kChord, PAD_BUTTON_A, true, true, {"HL"}, true},
        {"chord without cheats", kChord | kShoulders, PAD_BUTTON_A, false, false, {"HL", "LR", "Select"}, false},
        {"L and R held", kShoulders, PAD_KEY_LEFT, false, false, {"LR", "Left"}, false},
        {"L alone", PAD_BUTTON_L, PAD_BUTTON_B, false, false, {"Back"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOverlay overlay;
        // GetInput ignores an overlay that has not been updated yet, so without this call every
        // list would be empty.
        overlay.Update();
        gGlobalUser.SetCanCheat(c.cheats);
        Input::g_padStateHeld = c.held;
        Input::g_padStateDown = c.down;
        gAmbrelBase.m_penTouched = c.pen ? 1 : 0;
        gAmbrelBase.m_touchX = 12;
        gAmbrelBase.m_touchY = 34;
        std::vector<std::string> steps;
        // The recorder writes into a vector local to this pass of the loop, so it has to be taken
        // off again before the vector goes out of scope.
        ShellTrace::SetRecorder(&steps);
        overlay.GetInput();
        ShellTrace::SetRecorder(nullptr);
        EXPECT_EQ(overlay.calls, c.calls);
        // Looks for a state change whose last argument is 0. Comparing from the last ", " to the
        // end keeps a state such as 10 from matching, because that yields ", 10)". The prefix is
        // tested first, as substr would throw on a step without a comma.
        const bool requested = std::any_of(steps.begin(), steps.end(), [](const std::string& s) {
            return s.find("Ambrel_LogStateChange(") == 0 && s.substr(s.rfind(", ")) == ", 0)";
        });
        EXPECT_EQ(requested, c.debugMenu);
    }
}

TEST_F(OverlayInput, TakesInputInTheFrameItIsBuiltAndNeverBeforeItsFirstUpdate) {
    Input::g_padStateDown = PAD_BUTTON_A;
    RecordingOverlay overlay;
    overlay.GetInput();  // frame counter 0: nothing
    EXPECT_TRUE(overlay.calls.empty());
    overlay.Update();
    // One update is enough: the press of A set before the overlay was built is still seen.
    overlay.GetInput();
    EXPECT_EQ(overlay.calls, std::vector<std::string>{"Select"});
    // L and R held: the combination is asked every frame.
    Input::g_padStateDown = 0;
    Input::g_padStateHeld = PAD_BUTTON_L | PAD_BUTTON_R;
    overlay.calls.clear();
    for (int i = 0; i < 3; ++i) {
        overlay.Update();
        overlay.GetInput();
    }
    EXPECT_EQ(overlay.calls, (std::vector<std::string>{"LR", "LR", "LR"}));
}

// ---- The menu state's ids --------------------------------------------------------------

typedef MenuMachine MenuIds;

// The menu a fresh menu state builds, and the ids it records.
struct Built {
    // Stays "?" when the created state is not a generic menu state, and also when its screen is
    // none of the types BuildMenuState tests for.
    std::string menu;
    int current, previous, next;
};

// Creating the state is what uses up the requested id and moves the other two, so the ids are read
// only after Create. The state is destroyed on return, but the ids are static and carry over into
// the next call.
Built BuildMenuState() {
    std::unique_ptr<Game::State> state(GameState::Create(kStateMenu));
    auto* menuState = dynamic_cast<SimpleGameState<menu::GenericMenu>*>(state.get());
    Built b{"?", menu::GenericMenu::sCurrentMenu, menu::GenericMenu::sPreviousMenu, menu::GenericMenu::sNextMenu};
    if (!menuState)
        return b;
    Screen* s = menuState->Get().GetScreen();
    if (dynamic_cast<MainMenu*>(s))
        b.menu = "main";
    else if (dynamic_cast<DifficultyMenu*>(s))
        b.menu = "difficulty";
    else if (dynamic_cast<PlayGameMenu*>(s))
        b.menu = "level select";
    else if (dynamic_cast<CurriculumMenu*>(s))
        b.menu = "training room";
    else if (dynamic_cast<BonzelsMenu*>(s))
        b.menu = "bonus content";
    else if (dynamic_cast<BadgesMenu*>(s))
        b.menu = "badges";
    return b;
}

void ExpectBuilt(const Built& b, const std::string& menu, int current, int previous) {
    EXPECT_EQ(b.menu, menu);
    EXPECT_EQ(b.current, current);
    EXPECT_EQ(b.previous, previous);
    EXPECT_EQ(b.next, 0) << "the request is used up";
}

TEST_F(MenuIds, RequestsBuildTheirMenusAndRecordTheIds) {
    // The ids are reset just once. From here on each expected previous id is the current id left
    // by an earlier build, so the blocks depend on their order.
    menu::GenericMenu::sCurrentMenu = menu::GenericMenu::sPreviousMenu = 0;
    gGlobalUser.SetDifficulty(0);
    {
        SCOPED_TRACE("an unlisted id");
        menu::GenericMenu::SetNextMenu(9);
        // The main menu stands in for the unlisted id, yet 9 is what gets recorded as current. The
        // next build therefore reports 9 as its previous menu.
        ExpectBuilt(BuildMenuState(), "main", 9, 0);
    }
    {
        SCOPED_TRACE("main, difficulty, then the previous menu");
        menu::GenericMenu::SetNextMenu(0);
        ExpectBuilt(BuildMenuState(), "main", 0, 9);
        menu::GenericMenu::SetNextMenu(5);
        ExpectBuilt(BuildMenuState(), "difficulty", 5, 0);
        // Id 7 is resolved, not recorded. At this point current is 5 and previous is 0, so the
        // request builds menu 0 and records 0 as current; previous remains 0 and does not become
        // 5.
        menu::GenericMenu::SetNextMenu(7);
        ExpectBuilt(BuildMenuState(), "main", 0, 0);
    }
    {
        SCOPED_TRACE("the training room once, then the main menu");
        menu::GenericMenu::SetNextMenu(4);
        Game::SetState(kStateMenu);
        ExpectBuilt(BuildMenuState(), "training room", 4, 0);
        // Nothing is requested before this build. The build above left the next id at 0, and 0 is
        // the main menu.
        ExpectBuilt(BuildMenuState(), "main", 0, 4);
    }
    {
        SCOPED_TRACE("a negative id counts as unlisted");
        menu::GenericMenu::SetNextMenu(-1);
        ExpectBuilt(BuildMenuState(), "main", -1, 0);
        menu::GenericMenu::SetNextMenu(1);
        ExpectBuilt(BuildMenuState(), "level select", 1, -1);
    }
}

// ---- Sprites and texts ---------------------------------------------------------------

class MenuSprites : public MenuMachine {
protected:
    // The machine comes up before the sprite memory bank, and TearDown goes the opposite way, so
    // the bank's whole life lies within the machine's.
    void SetUp() override {
        MenuMachine::SetUp();
        objBank_.reset(new VRamBank(GX_VRAM_OBJ_128_B));
    }
    void TearDown() override {
        objBank_.reset();
        MenuMachine::TearDown();
    }
    std::unique_ptr<VRamBank> objBank_;
};

// Two ticks make one game frame, and an odd count rounds up: 3 ticks give 2 frames. Zero ticks
// still give 1, so a step never lasts less than a frame.
TEST_F(MenuSprites, SpeedRoundsSixtyHertzTicksUpToGameFrames) {
    const struct { int ticks, frames; } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {6, 3}, {60, 30}};
    for (const auto& c : cases) {
        menu::Anim a;
        a.SetSpeed(c.ticks);
        EXPECT_EQ(a.m_framesPerStep, c.frames) << c.ticks << " ticks";
    }
}

TEST_F(MenuSprites, APlayedRangeStepsAtItsSpeedAndStopsOnItsLastFrame) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        menu::Anim a;
        // The last two arguments are the first and last frame of the range, here 0 and 1.
        a.Init("binarymenu.anm", 100, 100, 0, 1);
        a.SetSpeed(4);  // two game frames a step
        a.m_loop = loop ? 1 : 0;
        a.Play();
        std::vector<int> shown;
        // A full pass takes four game frames, two for each of the two steps. Seven frames run well
        // into a second pass, which is where looping and stopping differ: the fifth frame shows 0
        // again or stays on 1.
        for (int i = 0; i < 7; ++i)
            testsupport::RunEngineFrame([&] {
                a.Draw();
                shown.push_back(a.ShownFrame());
            });
        const std::vector<int> expected =
            loop ? std::vector<int>{0, 0, 1, 1, 0, 0, 1} : std::vector<int>{0, 0, 1, 1, 1, 1, 1};
        EXPECT_EQ(shown, expected);
        // An animation played once clears its playing flag by itself; a looping one keeps it set.
        EXPECT_EQ(a.m_playing, loop ? 1 : 0);
    }
}

// A drawn frame stays held for the screen after its menu is gone; the game's
// shut-down gives the holds up (before the file cache frees the files the
// frames were read from), so a later start finds no frame of freed data.
TEST_F(MenuSprites, ShutDownLeavesNoHeldFrameBehind) {
    {
        menu::Anim a;
        a.Init("back_button.anm", 303, 235, 0, 1);
        testsupport::RunEngineFrame([&] { a.Draw(); });
    }
    EXPECT_EQ(testsupport::CachedFrames(), 1u);
    Sp::ObjFrame::DropAllHolds();
    EXPECT_EQ(testsupport::CachedFrames(), 0u);
}

TEST_F(MenuSprites, TouchBoxesCountTheirEdgesAndIgnoreVisibility) {
    // A main-menu row at (160, 23): its box is x 40..279, y 7..38.
    menu::Anim row;
    row.Init("std_menusign4.anm", 160, 23, 0, 0);
    // Hidden on purpose: the hits below must come out the same as for a visible row.
    row.m_visible = 0;
    const struct {
        short x, y;
        bool hit;
    } points[] = {{40, 23, true}, {279, 23, true}, {39, 23, false}, {280, 23, false},
                  {160, 7, true}, {160, 38, true}, {160, 6, false}, {160, 39, false}};
    for (const auto& p : points)
        EXPECT_EQ(row.CollideWith(p.x, p.y), p.hit) << p.x << ", " << p.y;
    // An offset of 3 moves the left limit from 40 to 37, so 37 still hits and 36 misses.
    EXPECT_TRUE(row.CollideWithOffset(37, 23, 3));
    EXPECT_FALSE(row.CollideWithOffset(36, 23, 3));
    // Positions left of the box give 0 and positions right of it give 100, so a touch outside
    // cannot produce a value beyond the range.
    EXPECT_EQ(row.GetPercentInXRect(40), 0);
    EXPECT_EQ(row.GetPercentInXRect(10), 0);
    EXPECT_EQ(row.GetPercentInXRect(279), 100);
    EXPECT_EQ(row.GetPercentInXRect(300), 100);
    EXPECT_EQ(row.GetPercentInXRect(160), 50);  // 120 / 239 of the way
}

// The sprite-table entries the last frame left on engine 0, as (x, y,
// palette).
std::vector<std::vector<int>> Glyphs() {
    const GXOamAttr* t = Oam::GetScreenTable(Oam::GetRenderBufferIndex(), 0);
    std::vector<std::vector<int>> out;
    for (u32 i = 0; i < 128 && !(t[i].attr0 == 0x200 && t[i].attr2 == 0x200); ++i)
        out.push_back({t[i].attr1 & 0x1FF, t[i].attr0 & 0xFF, t[i].attr2 >> 12});
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(MenuSprites, AShadowedTextIsDrawnTwiceTheShadowOnePixelDownRight) {
    menu::Font font;
    font.SetFont("Splash14.dsfont");
    menu::Text text;
    // A single letter makes a single glyph, so the two entries expected below can only be the text
    // and its shadow.
    text.m_text = "I";
    text.m_font = &font;
    text.m_palette = 9;
    text.m_x = 50;
    text.m_y = 100;
    testsupport::RunEngineFrame([&] { text.Draw(); });
    const auto shadowed = Glyphs();
    ASSERT_EQ(shadowed.size(), 2u);
    // The shadow lies one pixel further right, so sorting puts the text's own glyph at index 0 and
    // the shadow at index 1.
    EXPECT_EQ(shadowed[1][0], shadowed[0][0] + 1);
    EXPECT_EQ(shadowed[1][1], shadowed[0][1] + 1);
    EXPECT_EQ(shadowed[0][2], 9);
    // The shadow takes the palette just below the text's own, 8 for a text in 9.
    EXPECT_EQ(shadowed[1][2], 8);
    // Without the shadow, the one glyph where the text's own stood.
    text.m_shadow = 0;
    testsupport::RunEngineFrame([&] { text.Draw(); });
    EXPECT_EQ(Glyphs(), std::vector<std::vector<int>>{shadowed[0]});
    // No font, or no text: nothing.
    text.m_font = nullptr;
    testsupport::RunEngineFrame([&] { text.Draw(); });
    EXPECT_TRUE(Glyphs().empty());
}

TEST_F(MenuSprites, ExtraLinesAreReplacedAndRemoved) {
    menu::Sign sign;
    sign.CreateExtraLines(3);
    EXPECT_EQ(sign.m_extraLineCount, 3);
    ASSERT_NE(sign.m_extraLines, nullptr);
    sign.CreateExtraLines(0);
    EXPECT_EQ(sign.m_extraLineCount, 0);
    EXPECT_EQ(sign.m_extraLines, nullptr);
    // A negative count acts like 0 and leaves no array behind.
    sign.CreateExtraLines(-2);
    EXPECT_EQ(sign.m_extraLineCount, 0);
    EXPECT_EQ(sign.m_extraLines, nullptr);
}

// Bad art stops the game on the fatal screen with the file's name: a missing
// file in the file cache, a frame past the animation's end in the engine.
TEST_F(MenuSprites, MissingArtAndFramesPastTheEndAreFatalNamingTheFile) {
    // Each block runs in a child process, so the exit does not end the test run. Both the exit
    // code and the message on the error output have to match.
    EXPECT_EXIT(
        {
            menu::Anim a;
            a.Init("no_such_menu.anm");
        },
        ::testing::ExitedWithCode(1), "no_such_menu.anm");
    EXPECT_EXIT(
        {
            menu::Anim a;
            a.Init("back_button.anm", 10, 10, 3, 3);
            testsupport::RunEngineFrame([&] { a.Draw(); });
        },
        ::testing::ExitedWithCode(1), "back_button.anm");
    // Nothing is drawn here: asking for the touch box of a frame that does not exist must be just
    // as fatal.
    EXPECT_EXIT(
        {
            menu::Anim a;
            a.Init("back_button.anm", 10, 10, 3, 3);
            a.CollideWith(10, 10);
        },
        ::testing::ExitedWithCode(1), "back_button.anm");
}

TEST(MenuTexts, TheTableKeepsItsOddSpellings) {
    EXPECT_STREQ(mmTxData[0], "Text Missing");
    EXPECT_STREQ(mmTxData[9], "Attack. Press repeatedly for combo attacks! Press after  Jump for an Air Kick.");
    // These entries end in exactly one space: the last character is a space and the one before it
    // is not.
    for (int i : {93, 95, 103, 104}) {
        const std::string s = mmTxData[i];
        EXPECT_EQ(s.back(), ' ') << i;
        EXPECT_NE(s[s.size() - 2], ' ') << i;
    }
    // The same words are stored under two ids, and both must stay in step.
    EXPECT_STREQ(mmTxData[2], mmTxData[108]);
    EXPECT_STREQ(mmTxData[108], "Exit Game");
    for (u32 i = 0; i < kMenuTextCount; ++i)
        EXPECT_NE(mmTxData[i], nullptr) << i;
}

}  // namespace
