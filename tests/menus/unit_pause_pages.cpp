// The pause menu, its sound and controls pages and the training room in
// process, over the generated data with the platform headless: page changes,
// the fonts' lives, the volumes and their sliders, the controls' texts and
// neighbours, and the training room's start of a practice Gadget with fixed
// random seeds. Sounds are read from the headless audio log.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AmbrelSound.h"
#include "HeadlessHost.h"
#include "HostRuntime.h"
#include "Math.h"
#include "MenuMachine.h"
#include "ResourcesFiles.h"
#include "RunConsole.h"
#include "ShellTrace.h"
#include "curriculum/CurManager.h"
#include "frontend/CurriculumMenu.h"
#include "frontend/InGameMenu.h"
#include "frontend/PauseOptions.h"

namespace {

const char kClick[] = "A_KROX_DefaultClickSfx_6.ogg";
const char kSelect[] = "A_KROX_MenuSelectSfx_6.ogg";
const char kStart[] = "A_KROX_StartMenuSfx_6.ogg";
const char kVolume[] = "A_KROX_VolumeUpDownSfx_6.ogg";

// ---- The controller -------------------------------------------------------------------

typedef PauseMachine PauseMenu;

// The menu button that opens the menu is seen by the menu in the same frame
// and moves it to "Badges"; pages change with one frame between them, and a
// page left for the menu brings it back on "Return To Game".
TEST_F(PauseMenu, OpensOnBadgesAndChangesPagesWithAnEmptyFrameBetween) {
    InGameMenuCtrl ctrl;
    EXPECT_FALSE(Frame(ctrl, PAD_BUTTON_Y));
    EXPECT_EQ(ctrl.m_page->m_choice, InGameMenu::kBadges);
    EXPECT_EQ(SoundNames(), (std::vector<std::string>{kStart, kClick}));
    // To "Controls" and into it: the frame of A ends the menu page.
    Frame(ctrl, PAD_KEY_DOWN);
    EXPECT_FALSE(Frame(ctrl, PAD_BUTTON_A));
    EXPECT_EQ(ctrl.m_page, nullptr);
    EXPECT_FALSE(Frame(ctrl));
    ASSERT_NE(dynamic_cast<ControlsMenu*>(ctrl.m_page), nullptr);
    EXPECT_EQ(ctrl.m_currentPage, InGameMenuCtrl::kPageControls);
    // B there: an empty frame, then the menu on its first item.
    EXPECT_FALSE(Frame(ctrl));
    EXPECT_FALSE(Frame(ctrl, PAD_BUTTON_B));
    EXPECT_EQ(ctrl.m_page, nullptr);
    EXPECT_FALSE(Frame(ctrl));
    ASSERT_NE(dynamic_cast<InGameMenu*>(ctrl.m_page), nullptr);
    EXPECT_EQ(ctrl.m_page->m_choice, InGameMenu::kReturnToGame);
    // B in the menu resumes and makes the hero ignore the next A release.
    gGlobalUser.m_pauseMenuLatch = 0;
    EXPECT_FALSE(Frame(ctrl));
    EXPECT_TRUE(Frame(ctrl, PAD_BUTTON_B));
    EXPECT_EQ(gGlobalUser.m_pauseMenuLatch, 1);
}

// UP and DOWN wrap; the menu button walks on to "Exit Game" and stops there.
TEST_F(PauseMenu, CursorWrapsAndTheMenuButtonStopsOnTheLastItem) {
    InGameMenuCtrl ctrl;
    Frame(ctrl);
    Frame(ctrl, PAD_KEY_UP);
    EXPECT_EQ(ctrl.m_page->m_choice, InGameMenu::kExitGame);
    Frame(ctrl, PAD_KEY_DOWN);
    EXPECT_EQ(ctrl.m_page->m_choice, InGameMenu::kReturnToGame);
    for (int i = 0; i < 7; ++i)
        Frame(ctrl, PAD_BUTTON_Y);
    EXPECT_EQ(ctrl.m_page->m_choice, InGameMenu::kExitGame);
    // "Exit Game" asks; "No" (B) comes back to the menu.
    Frame(ctrl, PAD_BUTTON_A);
    Frame(ctrl);
    ASSERT_NE(dynamic_cast<InGameQuitConfirmOverlay*>(ctrl.m_page), nullptr);
    Frame(ctrl);
    Frame(ctrl, PAD_BUTTON_B);
    Frame(ctrl);
    EXPECT_NE(dynamic_cast<InGameMenu*>(ctrl.m_page), nullptr);
}

// The two fonts are made by the first controller of a screen and kept by
// every later one until the screen lets them go.
TEST_F(PauseMenu, FontsAreMadeOncePerScreen) {
    EXPECT_EQ(InGameMenuCtrl::BigFontPtr, nullptr);
    menu::Font* big;
    ObjFont* little;
    {
        InGameMenuCtrl first;
        big = InGameMenuCtrl::BigFontPtr;
        little = InGameMenuCtrl::LittleFontPtr->Get();
    }
    for (int i = 0; i < 3; ++i) {
        InGameMenuCtrl again;
        EXPECT_EQ(InGameMenuCtrl::BigFontPtr, big);
        EXPECT_EQ(InGameMenuCtrl::LittleFontPtr->Get(), little);
    }
    InGameMenuCtrl::DeleteFonts();
    EXPECT_EQ(InGameMenuCtrl::BigFontPtr, nullptr);
    EXPECT_EQ(InGameMenuCtrl::LittleFontPtr, nullptr);
    InGameMenuCtrl::DeleteFonts();  // also when nothing was opened
}

// ---- The sound page ---------------------------------------------------------------------

typedef PauseMachine SoundPage;

TEST_F(SoundPage, SliderFrames) {
    const struct { int volume, frame; } cases[] = {{0, 0}, {14, 0}, {15, 1}, {128, 5}, {240, 8}, {241, 9}, {255, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(AudioMenu::SliderFrame(static_cast<u8>(c.volume)), c.frame) << c.volume;
}

// Steps of 26 down to 0 and up to 255, each with the volume sound at the
// effects volume it has now; nothing past either end.
TEST_F(SoundPage, LeftAndRightStepTheSelectedVolume) {
    InGameMenuCtrl ctrl;  // the fonts
    AudioMenu page;
    Sounds();
    Frame(page);
    std::vector<std::pair<std::string, int>> expected;
    for (int v : {229, 203, 177, 151, 125, 99, 73, 47, 21, 0})
        expected.emplace_back(kVolume, v);
    for (int i = 0; i < 11; ++i)
        Frame(page, PAD_KEY_LEFT);
    EXPECT_EQ(Sounds(), expected);
    EXPECT_EQ(page.m_sfxSlider.m_frame, 0);
    expected.clear();
    for (int i = 0; i < 11; ++i) {
        Frame(page, PAD_KEY_RIGHT);
        if (i < 10)
            expected.emplace_back(kVolume, i < 9 ? 26 * (i + 1) : 255);
    }
    EXPECT_EQ(Sounds(), expected);
    EXPECT_EQ(gGlobalUser.GetSFXVolume(), 255);
    EXPECT_EQ(page.m_sfxSlider.m_frame, 9);
    // The music row: down, one step; effects untouched.
    Frame(page, PAD_KEY_DOWN);
    Frame(page, PAD_KEY_DOWN);  // nothing below
    Frame(page, PAD_KEY_LEFT);
    EXPECT_EQ(Sounds(), (std::vector<std::pair<std::string, int>>{{kClick, 255}, {kVolume, 255}}));
    EXPECT_EQ(gGlobalUser.GetMusicVolume(), 229);
    EXPECT_EQ(gGlobalUser.GetSFXVolume(), 255);
}

// A touch on the music row sets its volume from the slider: 0 at its left
// end, 127 in the middle, 254 at its right end; the first selects the row
// with a click.
TEST_F(SoundPage, ATouchOnARowSetsItsVolumeFromTheSlider) {
    InGameMenuCtrl ctrl;
    AudioMenu page;
    Frame(page);
    Sounds();
    const struct {
        int x, volume;
        std::vector<std::string> sounds;
    } cases[] = {{130, 0, {kClick, kVolume}}, {190, 127, {kVolume}}, {250, 254, {kVolume}}};
    for (const auto& c : cases) {
        gAmbrelBase.m_penTouched = 1;
        gAmbrelBase.m_touchX = c.x;
        gAmbrelBase.m_touchY = 160;
        Frame(page);
        gAmbrelBase.m_penTouched = 0;
        EXPECT_EQ(gGlobalUser.GetMusicVolume(), c.volume) << c.x;
        EXPECT_EQ(page.m_choice, 1);
        EXPECT_EQ(SoundNames(), c.sounds) << c.x;
    }
    EXPECT_EQ(gGlobalUser.GetSFXVolume(), 255);
}

// ---- The controls page ------------------------------------------------------------------

typedef PauseMachine ControlsPage;

std::vector<std::string> Lines(const ControlsMenu& page) {
    return std::vector<std::string>(page.m_lines, page.m_lines + page.m_lineCount);
}

std::string Shown(const ControlsMenu& page, int i) {
    return page.m_shownLines[i].m_text ? page.m_shownLines[i].m_text : "(none)";
}

TEST_F(ControlsPage, TextsAreWrappedAndPagedTwoLinesAtATime) {
    InGameMenuCtrl ctrl;
    ControlsMenu page;
    Frame(page);
    Sounds();
    // Control 0 to control 4 (A): RIGHT.
    Frame(page, PAD_KEY_RIGHT);
    EXPECT_EQ(page.m_choice, 4);
    EXPECT_EQ(Lines(page), (std::vector<std::string>{"Jump.", "Tap both A and B buttons for",
                                                     "Jump Kick. Hold both A and B", "buttons to charge Crane Kick."}));
    EXPECT_EQ(Shown(page, 0), "Jump.");
    EXPECT_EQ(Shown(page, 1), "Tap both A and B buttons for");
    Frame(page, PAD_BUTTON_R);
    EXPECT_EQ(Shown(page, 0), "Jump Kick. Hold both A and B");
    EXPECT_EQ(Shown(page, 1), "buttons to charge Crane Kick.");
    Frame(page, PAD_BUTTON_R);  // nothing further
    EXPECT_EQ(page.m_firstLine, 2);
    Frame(page, PAD_BUTTON_L);
    EXPECT_EQ(page.m_firstLine, 0);
    EXPECT_EQ(SoundNames(), (std::vector<std::string>{kSelect, kClick, kClick}));
    // More than 32 lines: the rest is dropped.
    for (int i = 0; i < 20; ++i)
        page.AddString(14);
    EXPECT_EQ(page.m_lineCount, ControlsMenu::kMaxLines);
}

// Each control's neighbours as the table gives them; a missing neighbour is
// silent and leaves the selection.
TEST_F(ControlsPage, DirectionsFollowTheNeighbourTable) {
    const struct {
        int from;
        u32 button;
        int to;
    } cases[] = {
        {0, PAD_KEY_UP, 2}, {0, PAD_KEY_DOWN, 0}, {0, PAD_KEY_LEFT, 0},  {3, PAD_KEY_RIGHT, 1},
        {6, PAD_KEY_UP, 6}, {6, PAD_KEY_DOWN, 2}, {5, PAD_KEY_RIGHT, 5}, {7, PAD_KEY_LEFT, 6},
    };
    InGameMenuCtrl ctrl;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from * 100 + int(c.button));
        ControlsMenu page;
        Frame(page);
        if (c.from != 0)
            page.DoTouch(page.m_highlights[c.from].m_x, page.m_highlights[c.from].m_y);
        Sounds();
        Frame(page, c.button);
        EXPECT_EQ(page.m_choice, c.to);
        EXPECT_EQ(SoundNames(), c.to == c.from ? std::vector<std::string>{} : std::vector<std::string>{kSelect});
        for (int i = 0; i < ControlsMenu::kControls; ++i)
            EXPECT_EQ(page.m_highlights[i].m_visible, i == c.to ? 1 : 0);
    }
}

// "Freeze Game." is one line: no paging either way; a touched highlight sits
// 8 pixels right of its place from then on.
TEST_F(ControlsPage, OneLineTextsDoNotPageAndATouchedHighlightMovesRight) {
    InGameMenuCtrl ctrl;
    ControlsMenu page;
    Frame(page);
    const int x = page.m_highlights[1].m_x, y = page.m_highlights[1].m_y;
    gAmbrelBase.m_penTouched = 1;
    gAmbrelBase.m_touchX = x;
    gAmbrelBase.m_touchY = y;
    Frame(page);
    gAmbrelBase.m_penTouched = 0;
    EXPECT_EQ(page.m_choice, 1);
    EXPECT_EQ(Lines(page), std::vector<std::string>{"Freeze Game."});
    EXPECT_EQ(page.m_highlights[1].m_x, x + 8);
    EXPECT_EQ(page.m_highlights[1].m_y, y);
    Sounds();
    Frame(page, PAD_BUTTON_L);
    Frame(page, PAD_BUTTON_R);
    EXPECT_TRUE(SoundNames().empty());
    // Keys leave it where the touch put it: away (A) and back (UP from A's
    // upper neighbour, the hint button, reaches it).
    Frame(page, PAD_KEY_DOWN);
    Frame(page, PAD_KEY_UP);
    Frame(page, PAD_KEY_RIGHT);
    EXPECT_EQ(page.m_choice, 1);
    EXPECT_EQ(page.m_highlights[1].m_x, x + 8);
}

// ---- The training room --------------------------------------------------------------------

typedef PauseMachine TrainingRoom;

// The state requested last, from the shell's trace of state changes.
struct StateRecorder {
    std::vector<std::string> steps;
    StateRecorder() { ShellTrace::SetRecorder(&steps); }
    ~StateRecorder() { ShellTrace::SetRecorder(nullptr); }
    int LastState() const {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (it->find("Ambrel_LogStateChange(") == 0)
                return std::stoi(it->substr(it->rfind(", ") + 2));
        return -1;
    }
};

// The stage row wraps both ways and names its stage; a touched arrow steps
// the stage whatever row is highlighted.
TEST_F(TrainingRoom, StagesWrapAndTheArrowsWorkByTouchFromAnyRow) {
    CurriculumMenu room;
    Frame(room);
    EXPECT_EQ(room.m_row, 0);
    EXPECT_EQ(room.m_stage, 0);
    EXPECT_STREQ(room.m_rows[3]->m_mainLine.m_text, "Fuzmire");
    Frame(room, PAD_KEY_LEFT);  // not on the stage row
    EXPECT_EQ(room.m_stage, 0);
    for (int i = 0; i < 3; ++i)
        Frame(room, PAD_KEY_DOWN);
    Frame(room, PAD_KEY_LEFT);
    EXPECT_EQ(room.m_stage, 4);
    EXPECT_STREQ(room.m_rows[3]->m_mainLine.m_text, "Ninja Castle");
    Frame(room, PAD_KEY_RIGHT);
    EXPECT_EQ(room.m_stage, 0);
    Frame(room, PAD_KEY_UP);
    room.DoTouch(286, 157);
    EXPECT_EQ(room.m_stage, 1);
    EXPECT_EQ(room.m_row, 2);
    EXPECT_STREQ(room.m_rows[3]->m_mainLine.m_text, "Pirate Ship");
    room.DoTouch(34, 157);
    EXPECT_EQ(room.m_stage, 0);
    EXPECT_EQ(room.m_delay, 0) << "an arrow is no row";
}

// A on "Geometry" at stage 2: curriculum level 41, geometry, no subject
// rotation, practice mode, and the Gadget the one draw of the generator
// picks; a Gadget never played goes through its tutorial cut-scene.
TEST_F(TrainingRoom, SelectStartsTheDrawnGadgetInPractice) {
    const GameStateId table[5] = {13, 8, 9, 10, 12};
    for (u64 seed : {1ull, 2ull, 77ull, 123456789ull}) {
        for (bool played : {false, true}) {
            SCOPED_TRACE(std::to_string(seed) + (played ? " played" : " never played"));
            gGlobalUser = GlobalUser();
            gCurManager.CanChangeQuestionType(true);
            CurriculumMenu room;
            Frame(room);
            Frame(room, PAD_KEY_DOWN);
            Frame(room, PAD_KEY_DOWN);
            Frame(room, PAD_KEY_DOWN);
            Frame(room, PAD_KEY_RIGHT);
            Frame(room, PAD_KEY_RIGHT);
            Frame(room, PAD_KEY_UP);
            Frame(room, PAD_KEY_UP);
            ASSERT_EQ(room.m_row, 1);
            ASSERT_EQ(room.m_stage, 2);
            Math::s_randContext.x = seed;
            const Math::RandContext before = Math::s_randContext;
            const GameStateId gadget = table[Math::Rand(5)];
            const u64 afterOneDraw = Math::s_randContext.x;
            Math::s_randContext = before;
            GlobalUser fresh;
            fresh.QueueGadgetTutorial(gadget);
            if (played) {
                gGlobalUser.QueueGadgetTutorial(gadget);  // marks it played
                gGlobalUser.QueueGadgetTutorial(0);
            }
            StateRecorder rec;
            Frame(room, PAD_BUTTON_A);
            EXPECT_EQ(rec.LastState(), played ? int(gadget) : 15);
            EXPECT_EQ(gGlobalUser.GetGadgetTutorial(), played ? 0 : fresh.GetGadgetTutorial());
            EXPECT_EQ(Math::s_randContext.x, afterOneDraw) << "one draw";
            GlobalUser::LEVEL_ID level{};
            gGlobalUser.GetCurriculumLevelInfo(&level);
            EXPECT_EQ(level.id, 41);
            EXPECT_EQ(gCurManager.GetCurType(), 2);
            EXPECT_EQ(gGlobalUser.m_playMode, GlobalUser::kPlayModePractice);
            EXPECT_EQ(gGlobalUser.m_usePYL, 0);
            EXPECT_EQ(CurriculumMenu::sCurCurriculum, 1);
            EXPECT_EQ(CurriculumMenu::sCurLocation, 2);
        }
    }
    EXPECT_EQ(CurriculumMenu::Lookup(1, CurriculumMenu::sCurriculumType, 3), 2);
    EXPECT_EQ(CurriculumMenu::Lookup(9, CurriculumMenu::sCurriculumType, 3), 0);
    EXPECT_EQ(CurriculumMenu::Lookup(4, CurriculumMenu::sCurriculumLevel, 0), 0);
    // Built again in practice mode: the same row and stage, back to story.
    CurriculumMenu again;
    EXPECT_EQ(again.m_row, 1);
    EXPECT_EQ(again.m_stage, 2);
    EXPECT_EQ(again.m_rows[1]->m_frame, 1);
    EXPECT_EQ(gGlobalUser.m_playMode, GlobalUser::kPlayModeStory);
}

}  // namespace
