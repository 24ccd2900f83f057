/*
 * Runs a debug menu that can start any listed level or curriculum game and change the curriculum
 * settings. LEFT and RIGHT change the value on the cursor's row at once, in two file-level indices
 * or in gCurManager, and FormatRow reads it back from there for each Draw, so the menu holds no
 * copy. A does not act directly: it starts a fade-out and sets m_leaving, and Update calls the
 * row's action once the top screen's fade has ended. The actions are static functions that set the
 * level or state to go to.
 */
#include "ScreenMenu.h"

#include <cstdio>
#include <cstring>

#include "AmbrelGlue.h"
#include "BasicMenuOverlay.h"
#include "DsFont.h"
#include "File.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "HwPalette.h"
#include "Input.h"
#include "ObjFont.h"
#include "Transition.h"
#include "curriculum/CurManager.h"

// Index into PlatformerNames and PlatformerLevels, not a level number. Being global, it outlives
// the menu and can be read by the static actions.
u8 m_PlatformerLevel = 0;
u8 m_CurriculumGame = 0;

// clang-format off
const char PlatformerNames[ScreenMenu::kPlatformerNameCount][ScreenMenu::kNameSize] = {
    "Fuzmir 1-1", "Fuzmir 1-2", "Fuzmir 1-3", "Tickler",
    "Pirate Ship 2-1", "Pirate Ship 2-2", "Pirate Ship 2-3", "Vozi Zadava",
    "Port Town 3-1", "Port Town 3-2", "Port Town 3-3", "Zevovode",
    "Kelp Forest 4-1", "Kelp Forest 4-2", "Kelp Forest 4-3", "Duzoda Zive",
    "Ninja Castle 5-1", "Ninja Castle 5-2", "Ninja Castle 5-3", "Duzuze Dara",
    "Credits",
};
// Goes index by index with PlatformerNames: index 4 is "Pirate Ship 2-1" and gives level 11. The
// numbers have gaps (10 and 15 are missing, for instance), so a level cannot be worked out from
// its index.
const u8 PlatformerLevels[ScreenMenu::kPlatformerNameCount] = {
    6, 7, 8, 9, 11, 12, 13, 14, 16, 17, 18, 19, 21, 22, 23, 24, 26, 27, 28, 30, 32,
};
const char CurriculumNames[ScreenMenu::kCurriculumNameCount][ScreenMenu::kNameSize] = {
    "Lantern", "Rudaz Ivuvu", "Dereruva Verezede", "Doruvod Uzaruda", "Vurodi Daziri",
};
// Paired by index with CurriculumNames; an entry added to one table needs its partner at the same
// place in the other.
const u8 CurriculumStates[ScreenMenu::kCurriculumNameCount] = {
    kStateRuzidadAvedir, kStateRudazIvuvu, kStateDereruvaVerezede, kStateDoruvodUzaruda, kStateVurodiDaziri,
};
// Kept: "Geomtry" as the game has always spelt it on this testers' page.
const char CurriculumTypes[3][ScreenMenu::kNameSize] = {"Fractions", "Place Value", "Geomtry"};
// clang-format on

namespace {

// These values index m_rows, are what m_cursor holds, and set the order from top to bottom, since
// Draw places each row by its number.
enum Row : int {
    kRowIntro,
    kRowPlatformer,
    kRowCurriculum,
    kRowCurType,
    kRowCurLevel,
    kRowCurSubLevel,
    kRowCurIndex,
    kRowAutoLevel,
    kRowRandomSets,
    kRowGym,
    kRowMainMenu,
};

const u32 kWholeText = 0xFFFFFFFF;
const u32 kCentredTop = 0x40;
const u32 kLeftTop = 0x50;
const u32 kFadeFrames = 30;
const u8 kIntroLevel = 1;
const u8 kGadgetLevel = 43;
const u8 kGymLevel = 44;
const char kTitle[] = "Wembit VMZ Debug Menu";

// Sprite palettes of the menu's text.
enum : u32 { kBlack = 0, kBlue = 1, kRed = 2 };

// Steps value within 1 to max: down below 2 wraps to max, up at max to 1.
u8 StepWithin(u8 value, u8 max, int step) {
    // For values that count from 1. With a max of 4, down from 1 gives 4 and up from 4 gives 1; a
    // value of 0 is also sent to max on the way down.
    if (step < 0)
        return value < 2 ? max : u8(value - 1);
    return value >= max ? 1 : u8(value + 1);
}

}  // namespace

ScreenMenu::MenuInfo::MenuInfo(u8 id, const char* label, void (*action)()) : m_id(id), m_label(), m_action(action) {
    // Room is kept for the terminator, which strncpy leaves out when the label fills the space; a
    // longer label is cut.
    std::strncpy(m_label, label, kLabelSize - 1);
    m_label[kLabelSize - 1] = '\0';
}

ScreenMenu::ScreenMenu() : m_leaving(0), m_objVram(GX_VRAM_OBJ_128_A), m_rows(), m_cursor(0), m_font(nullptr) {
    Transition::Start(Transition::kTopScreen, Transition::kBrightnessIn, kFadeFrames);
    Transition::Start(Transition::kBottomScreen, Transition::kBrightnessIn, kFadeFrames);
    const u16 black = 0;
    HwPalette::SetBgColors(0, 0, &black, 1);
    // The three sprite palettes Draw picks from: black for plain rows, blue for the row under the
    // cursor, red for the title and build line.
    SetFontColor(kBlack, 0, 0, 0);
    SetFontColor(kBlue, 0, 15, 255);
    SetFontColor(kRed, 255, 0, 0);
    {
        // The file reference lives only for this block; m_font is held until the destructor
        // releases it.
        FileRef<DsFont> font = FileManager::MakeRef<DsFont>("Splash14.dsfont");
        m_font = ObjFont::Load(0, font);
    }
    InitMenuInfo();
}

ScreenMenu::~ScreenMenu() {
    if (m_font)
        m_font->Release();
    m_font = nullptr;
}

// Labels whose row shows a value end in a space, because FormatRow appends the value directly. The
// setting rows share SetGameState_Menu, as their changes have already taken effect by the time A
// is pressed.
void ScreenMenu::InitMenuInfo() {
    m_rows[kRowIntro] = MenuInfo(kRowIntro, "Normal Intro", SetGameState_Intro);
    m_rows[kRowPlatformer] = MenuInfo(kRowPlatformer, "Platformer - Lv ", SetGameState_Platformer);
    m_rows[kRowCurriculum] = MenuInfo(kRowCurriculum, "Curriculum - ", SetGameState_Curriculum);
    m_rows[kRowCurType] = MenuInfo(kRowCurType, "Cur Type - ", SetGameState_Menu);
    m_rows[kRowCurLevel] = MenuInfo(kRowCurLevel, " Cur Level - ", SetGameState_Menu);
    m_rows[kRowCurSubLevel] = MenuInfo(kRowCurSubLevel, " Cur SubLevel - ", SetGameState_Menu);
    m_rows[kRowCurIndex] = MenuInfo(kRowCurIndex, " Cur Ques Index - ", SetGameState_Menu);
    m_rows[kRowAutoLevel] = MenuInfo(kRowAutoLevel, "Auto Level - ", SetGameState_Menu);
    m_rows[kRowRandomSets] = MenuInfo(kRowRandomSets, "Random Sets - ", SetGameState_Menu);
    m_rows[kRowGym] = MenuInfo(kRowGym, "Gym", SetGameState_Gym);
    m_rows[kRowMainMenu] = MenuInfo(kRowMainMenu, "Main Menu", SetGameState_MainMenu);
}

// Returns false on every path; the menu is left through the state change its action makes. While
// leaving, input is no longer read, so m_cursor still names the row that was chosen.
bool ScreenMenu::Update() {
    if (m_leaving) {
        // The action switches the state, so it runs once.
        if (Transition::g_type[Transition::kTopScreen] == Transition::kNone && m_rows[m_cursor].m_action)
            m_rows[m_cursor].m_action();
        return false;
    }

    const u32 down = ::Input::g_padStateDown;
    // UP wins over DOWN when both are pressed. The cursor may step outside the rows for a moment
    // and is wrapped below before anything uses it as an index.
    if (down & PAD_KEY_UP)
        --m_cursor;
    else if (down & PAD_KEY_DOWN)
        ++m_cursor;
    if (m_cursor < 0)
        m_cursor = kRowCount - 1;
    else if (m_cursor > kRowCount - 1)
        m_cursor = 0;

    // Applies to the row the cursor has just reached, if both happen in one frame. Drawing comes
    // afterwards, so the new value shows at once.
    if (down & PAD_KEY_LEFT)
        Change(-1);
    else if (down & PAD_KEY_RIGHT)
        Change(1);

    Draw();

    // Only starts the fade. The action waits for a later Update, so the state does not change
    // while the picture is still visible.
    if (down & PAD_BUTTON_A) {
        Transition::Start(Transition::kTopScreen, Transition::kBrightnessOut, kFadeFrames);
        Transition::Start(Transition::kBottomScreen, Transition::kBrightnessOut, kFadeFrames);
        m_leaving = 1;
    }
    return false;
}

// Wraps value + step into 0 to count - 1.
static u8 Wrap(int value, int step, int count) {
    // For values that count from 0. With 21 names, 20 + 1 gives 0 and 0 - 1 gives 20. The sum is
    // an int so that -1 can be seen; a larger step would land on the end, without carrying the
    // rest over.
    const int v = value + step;
    return u8(v < 0 ? count - 1 : (v > count - 1 ? 0 : v));
}

void ScreenMenu::Change(int step) {
    // Level, sublevel and question index are kept per subject, so the next three rows act on the
    // subject chosen in the type row and show other values when it changes.
    const u8 subject = gCurManager.GetCurType();
    switch (m_cursor) {
    case kRowPlatformer:
        m_PlatformerLevel = Wrap(m_PlatformerLevel, step, kPlatformerNameCount);
        break;
    case kRowCurriculum:
        m_CurriculumGame = Wrap(m_CurriculumGame, step, kCurriculumNameCount);
        break;
    case kRowCurType:
        gCurManager.SetCurType(Wrap(subject, step, gCurManager.GetCurTypeMax()));
        break;
    case kRowCurLevel:
        // Levels and sublevels count from 1 and go through StepWithin; the type and the name
        // indices count from 0 and go through Wrap.
        gCurManager.SetLevel(subject,
                             StepWithin(gCurManager.GetLevel(subject), gCurManager.GetMaxLevel(subject), step));
        break;
    case kRowCurSubLevel:
        gCurManager.SetSubLevel(
            subject, StepWithin(gCurManager.GetSubLevel(subject), gCurManager.GetMaxSubLevel(subject), step));
        break;
    case kRowCurIndex: {
        const int position = gCurManager.GetCurIndex(subject);
        const int max = gCurManager.GetCurIndexMax(subject);
        // Kept: with no questions at this level LEFT asks for position 255,
        // which the curriculum manager refuses, so the row stays; testers
        // read the row as the manager's answer.
        if (step < 0)
            gCurManager.SetCurIndex(subject, position == 0 ? u8(max - 1) : u8(position - 1));
        else
            gCurManager.SetCurIndex(subject, position >= max - 1 ? 0 : u8(position + 1));
        break;
    }
    case kRowAutoLevel:
        // A switch has two values, so LEFT and RIGHT do the same.
        gCurManager.SetAutoLevel(!gCurManager.IsAutoLevelOn());
        break;
    case kRowRandomSets:
        gCurManager.SetRandomCur(!gCurManager.IsRandomCurOn());
        break;
    default:
        break;
    }
}

void ScreenMenu::FormatRow(int row, char* out, size_t size) const {
    const char* label = m_rows[row].m_label;
    const u8 subject = gCurManager.GetCurType();
    switch (row) {
    case kRowPlatformer:
        // The remainder keeps the index inside the table whatever the global holds; the actions do
        // the same, so the name shown and the level started agree.
        snprintf(out, size, "%s%s", label, PlatformerNames[m_PlatformerLevel % kPlatformerNameCount]);
        break;
    case kRowCurriculum:
        snprintf(out, size, "%s%s", label, CurriculumNames[m_CurriculumGame % kCurriculumNameCount]);
        break;
    case kRowCurType:
        // There are names for three subjects; a higher one shows the label alone.
        snprintf(out, size, "%s%s", label, subject < 3 ? CurriculumTypes[subject] : "");
        break;
    case kRowCurLevel:
        snprintf(out, size, "%s%d", label, gCurManager.GetLevel(subject));
        break;
    case kRowCurSubLevel:
        snprintf(out, size, "%s%d", label, gCurManager.GetSubLevel(subject));
        break;
    case kRowCurIndex: {
        const int position = gCurManager.GetCurIndex(subject);
        // Shows the position counted from 1, then the stored one: the first question reads "1
        // (0)".
        snprintf(out, size, "%s%d (%d)", label, position + 1, position);
        break;
    }
    case kRowAutoLevel:
        snprintf(out, size, gCurManager.IsAutoLevelOn() ? "%sYes" : "%sNo", label);
        break;
    case kRowRandomSets:
        snprintf(out, size, gCurManager.IsRandomCurOn() ? "%sYes" : "%sNo", label);
        break;
    default:
        snprintf(out, size, "%s", label);
        break;
    }
}

void ScreenMenu::Draw() const {
    const s32 h = static_cast<s32>(m_font->GetFont()->lineHeight);
    m_font->DrawTextN(kTitle, kWholeText, 128, h, kCentredTop, kRed, 0);
    char text[64];
    // Both macros give the time this source file was compiled, so the line stays the same when
    // only other files are rebuilt.
    snprintf(text, sizeof text, "Build: %s %s", __DATE__, __TIME__);
    m_font->DrawTextN(text, kWholeText, 190, 220, kCentredTop, kRed, 0);
    for (int row = 0; row < kRowCount; ++row) {
        // The list starts four line heights down, clear of the title at one. With a line height of
        // 14, row 2 is drawn at 56 + 28 = 84.
        const s32 y = 4 * h + row * h;
        if (row == m_cursor)
            m_font->DrawTextN(">", kWholeText, 20, y, kLeftTop, kBlack, 0);
        FormatRow(row, text, sizeof text);
        m_font->DrawTextN(text, kWholeText, 32, y, kLeftTop, row == m_cursor ? kBlue : kBlack, 0);
    }
}

void ScreenMenu::SetGameState_Intro() {
    gGlobalUser.SetCurrentLevel(kIntroLevel);
    Game::SetState(kStateLegalPage);
}

void ScreenMenu::SetGameState_Platformer() {
    // StartPlatformer takes no level, so the current level has to be set first; the gym action
    // relies on the same order.
    gGlobalUser.SetCurrentLevel(PlatformerLevels[m_PlatformerLevel % kPlatformerNameCount]);
    gGlobalUser.StartPlatformer();
}

void ScreenMenu::SetGameState_Curriculum() {
    // Every curriculum game gets the same current level; the choice only decides the state.
    gGlobalUser.SetCurrentLevel(kGadgetLevel);
    Game::SetState(CurriculumStates[m_CurriculumGame % kCurriculumNameCount]);
}

// Goes to the debug menu's own state, so A on a setting row leads back to this menu.
void ScreenMenu::SetGameState_Menu() { Game::SetState(kStateDebugMenu); }

void ScreenMenu::SetGameState_Gym() {
    gGlobalUser.SetCurrentLevel(kGymLevel);
    gGlobalUser.StartPlatformer();
}

void ScreenMenu::SetGameState_MainMenu() {
    Game::SetState(kStateMenu);
    menu::PlaySound(menu::kStartMenuSfx);
}
