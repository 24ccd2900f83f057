/*
 * Implements the pause menu's sound page and controls page. Each page's Update runs a pending
 * back-button touch, takes input, draws, and returns true once DoBack has set m_done. The sound
 * page writes every change straight to gGlobalUser and redraws its slider from the same value, so
 * there is nothing to confirm or undo on leaving. The controls page keeps one highlight visible
 * and cuts the selected control's texts into heap-allocated lines, of which two are shown at a
 * time; the shown lines only point into that list, so they must be refreshed whenever it is
 * rebuilt.
 */
#include "PauseOptions.h"

#include <cstring>

#include "CommonFunctions.h"
#include "GlobalUser.h"
#include "InGameMenu.h"
#include "Input.h"

using menu::PlaySound;

namespace {
// Both pages load this into m_backDelay on a touch; BackButtonDue then tells Update when to call
// DoBack.
const s32 kBackTouchDelay = 4;
}  // namespace

// ---- Sound ---------------------------------------------------------------------------

namespace {
const char kSlider[] = "audiomenu.anm";
const char kRowSign[] = "std_menusign4.anm";
const int kSfxY = 80, kMusicY = 160;

// BigFontPtr is dereferenced here, so the pause menu's fonts must exist before the page is built.
// PositionText comes after the text and its offsets are set.
void InitSlider(menu::Sign& slider, int y, u32 text, u8 volume) {
    slider.Init(kSlider, 190, y, 0, 0);
    // The volume is rounded to the nearest of ten frames: 128 gives (1152 + 127) / 255 = 5, and
    // 255 gives 9.
    slider.m_frame = AudioMenu::SliderFrame(volume);
    slider.SetText(mmTxData[text], *InGameMenuCtrl::BigFontPtr, menu::kTitlePalette);
    slider.m_mainLine.m_offsetX = -82;
    slider.m_mainLine.m_offsetY = 1;
    slider.PositionText();
}
}  // namespace

AudioMenu::AudioMenu() {
    InitSlider(m_sfxSlider, kSfxY, 17, gGlobalUser.GetSFXVolume());
    InitSlider(m_musicSlider, kMusicY, 18, gGlobalUser.GetMusicVolume());
    m_sfxRow.Init(kRowSign, 160, kSfxY, 0, 0);
    m_musicRow.Init(kRowSign, 160, kMusicY, 0, 0);
    m_sfxRow.m_frame = 1;
    menu::InitBackButton(m_backButton);
}

bool AudioMenu::Update() {
    // A touch that falls due here still lets the page draw once more before this same call returns
    // true.
    if (menu::BackButtonDue(m_backDelay))
        DoBack();
    BasicMenuOverlay::Update();
    GetInput();
    m_sfxRow.Draw();
    m_musicRow.Draw();
    m_sfxSlider.Draw();
    m_musicSlider.Draw();
    m_backButton.Draw();
    return m_done != 0;
}

void AudioMenu::SelectRow(int row) {
    m_choice = row;
    m_sfxRow.m_frame = row == 0 ? 1 : 0;
    m_musicRow.m_frame = row == 1 ? 1 : 0;
    PlaySound(menu::kDefaultClickSfx);
}

void AudioMenu::DoUp() {
    if (m_choice == 1)
        SelectRow(0);
}

void AudioMenu::DoDown() {
    if (m_choice == 0)
        SelectRow(1);
}

void AudioMenu::SetVolume(int row, u8 v) {
    // Any row other than 0 counts as music. The slider is set from the value just stored, so the
    // two cannot drift apart.
    if (row == 0) {
        gGlobalUser.SetSFXVolume(v);
        m_sfxSlider.m_frame = SliderFrame(v);
    } else {
        gGlobalUser.SetMusicVolume(v);
        m_musicSlider.m_frame = SliderFrame(v);
    }
    // At the effects volume as it is now, so the player hears the new one.
    PlaySound(menu::kVolumeUpDownSfx);
}

void AudioMenu::Step(int delta) {
    const int v = m_choice == 0 ? gGlobalUser.GetSFXVolume() : gGlobalUser.GetMusicVolume();
    // Only a step that could change nothing is silent; a shortened one still sounds.
    if ((delta < 0 && v == 0) || (delta > 0 && v == 255))
        return;
    // Worked out in int, since a u8 would wrap: 250 + 26 is 276 and is cut to 255, where a u8
    // would hold 20. From 0 to 255 takes ten steps, the last one from 234.
    const int next = v + delta;
    SetVolume(m_choice, static_cast<u8>(next < 0 ? 0 : next > 255 ? 255 : next));
}

void AudioMenu::DoBack() {
    PlaySound(menu::kBackSfx);
    m_done = 1;
}

void AudioMenu::DoTouch(int x, int y) {
    const short tx = static_cast<short>(x), ty = static_cast<short>(y);
    const menu::Anim* rows[2] = {&m_sfxRow, &m_musicRow};
    const menu::Sign* sliders[2] = {&m_sfxSlider, &m_musicSlider};
    for (int row = 0; row < 2; ++row)
        if (rows[row]->CollideWith(tx, ty)) {
            // The row click is skipped when the row is already selected, so dragging or tapping
            // along one slider gives only the volume sound.
            if (m_choice != row)
                SelectRow(row);
            // A percentage of the slider, scaled to 0-254 in double precision
            // (100 % gives 254).
            SetVolume(row, static_cast<u8>(sliders[row]->GetPercentInXRect(tx) * 2.55));
            break;
        }
    if (m_backButton.CollideWith(tx, ty)) {
        menu::PressBackButton(m_backButton);
        m_backDelay = kBackTouchDelay;
    }
}

// ---- Controls ------------------------------------------------------------------------

// clang-format off
const ControlsMenu::CONTROL ControlsMenu::sControls[kControls] = {
    {-44, -83, 2, 2, kNone, kNone, 4},   // the pad
    {48, -102, 7, 7, 4, 3, 7},           // freeze
    {-32, -99, 4, 6, 0, 6, 3},           // the menu button
    {41, -102, 3, 7, 4, 2, 1},           // the hint button
    {37, -87, 0, 3, kNone, 0, 5},        // A
    {49, -90, 1, 1, kNone, 4, kNone},    // B
    {-51, -113, 5, kNone, 2, kNone, 7},  // L
    {58, -113, 8, kNone, 1, 6, kNone},   // R
};
// A control may have several texts, shown in table order, and a text may serve several controls:
// text 10 belongs to both 4 and 5. The value kNone can end the table because it is 9 and controls
// stop at 7.
const int ControlsMenu::sControlStrings[][2] = {
    {0, 7}, {1, 15}, {2, 16}, {3, 14}, {4, 8}, {4, 10}, {5, 9}, {5, 10},
    {6, 11}, {6, 13}, {7, 12}, {7, 13}, {kNone, 0},
};
// clang-format on

namespace {
const char kControlsArt[] = "controlsmenu.anm";
const int kPictureX = 152, kPictureY = 193;
// The two shown lines, about (156, 193).
const int sTxData[2][2] = {{-110, -30}, {-110, -12}};
const u8 kLineWidth = 32;
// A touched highlight is drawn this far right of where it was built.
const int kTouchedShift = 8;
}  // namespace

ControlsMenu::ControlsMenu() {
    m_picture.Init("controls.anm", kPictureX, kPictureY, 0, 0);
    for (int i = 0; i < kControls; ++i) {
        m_highlights[i].Init(kControlsArt, kPictureX + sControls[i].x, kPictureY + sControls[i].y, sControls[i].frame,
                             sControls[i].frame);
        m_highlights[i].m_visible = 0;
    }
    m_highlights[m_choice].m_visible = 1;
    m_leftArrow.Init(kControlsArt, 26, 160, 6, 6);
    m_rightArrow.Init(kControlsArt, 286, 160, 9, 9);
    menu::InitBackButton(m_backButton);
    // SetControlText builds the lines and UpdateControlText points the shown ones at them; the
    // second must follow the first, here and in Select.
    SetControlText(m_choice);
    UpdateControlText(m_firstLine);
    for (int i = 0; i < 2; ++i) {
        m_shownLines[i].m_font = InGameMenuCtrl::LittleFontPtr;
        m_shownLines[i].m_palette = menu::kTitlePalette;
        m_shownLines[i].m_x = 156 + sTxData[i][0];
        m_shownLines[i].m_y = 193 + sTxData[i][1];
    }
}

ControlsMenu::~ControlsMenu() { DeleteControlText(); }

void ControlsMenu::GetInput() {
    BasicMenuOverlay::GetInput();
    // When both shoulder buttons go down in one frame, L wins.
    if (Input::g_padStateDown & PAD_BUTTON_L)
        DoShoulderLeft();
    else if (Input::g_padStateDown & PAD_BUTTON_R)
        DoShoulderRight();
}

bool ControlsMenu::Update() {
    if (menu::BackButtonDue(m_backDelay))
        DoBack();
    BasicMenuOverlay::Update();
    GetInput();
    // The console's picture comes in two halves.
    m_picture.m_frame = 0;
    m_picture.Draw();
    m_picture.m_frame = 1;
    m_picture.Draw();
    m_backButton.Draw();
    for (menu::Anim& highlight : m_highlights)
        highlight.Draw();
    if (m_firstLine > 0)
        m_leftArrow.Draw();
    // True while lines remain below the two shown. With five lines the pages start at 0, 2 and 4;
    // at 4 the test is 4 < 3, so the arrow goes.
    if (m_firstLine < m_lineCount - 2)
        m_rightArrow.Draw();
    for (menu::Text& line : m_shownLines)
        line.Draw();
    return m_done != 0;
}

void ControlsMenu::Select(int control) {
    // The old highlight is hidden while m_choice still names it; after the assignment it could no
    // longer be found, and two would show.
    m_highlights[m_choice].m_visible = 0;
    m_choice = control;
    m_highlights[m_choice].m_visible = 1;
    SetControlText(control);
    UpdateControlText(m_firstLine);
    PlaySound(menu::kMenuSelectSfx);
}

void ControlsMenu::MoveTo(int control) {
    // kNone is no valid index into the highlights, so a direction without a neighbour ends here,
    // silently.
    if (control != kNone)
        Select(control);
}

void ControlsMenu::DoShoulderLeft() {
    if (m_firstLine <= 0)
        return;
    m_firstLine = m_firstLine - 2 < 0 ? 0 : m_firstLine - 2;
    UpdateControlText(m_firstLine);
    PlaySound(menu::kDefaultClickSfx);
}

void ControlsMenu::DoShoulderRight() {
    // The same limit as the right arrow's in Update, so paging works exactly when the arrow is
    // drawn. An odd line count leaves the last page with one line.
    if (m_firstLine >= m_lineCount - 2)
        return;
    m_firstLine += 2;
    UpdateControlText(m_firstLine);
    PlaySound(menu::kDefaultClickSfx);
}

void ControlsMenu::DoBack() {
    PlaySound(menu::kBackSfx);
    m_done = 1;
}

void ControlsMenu::DoTouch(int x, int y) {
    const short tx = static_cast<short>(x), ty = static_cast<short>(y);
    for (int i = 0; i < kControls; ++i)
        if (m_highlights[i].CollideWith(tx, ty)) {
            // Kept: the touched highlight stays 8 pixels right of its place
            // from then on (keys do not move it back); that is how the page
            // has always looked after a touch.
            m_highlights[i].m_x = kPictureX + kTouchedShift + sControls[i].x;
            m_highlights[i].m_y = kPictureY + sControls[i].y;
            Select(i);
            break;
        }
    // The arrows are tested even when not drawn; the shoulder methods check the limits themselves,
    // so such a touch does nothing.
    if (m_leftArrow.CollideWith(tx, ty))
        DoShoulderLeft();
    else if (m_rightArrow.CollideWith(tx, ty))
        DoShoulderRight();
    if (m_backButton.CollideWith(tx, ty)) {
        menu::PressBackButton(m_backButton);
        m_backDelay = kBackTouchDelay;
    }
}

void ControlsMenu::SetControlText(int control) {
    // Frees the lines the shown ones may still point to, so call UpdateControlText before the next
    // Draw.
    DeleteControlText();
    m_lineCount = 0;
    m_firstLine = 0;
    for (int i = 0; sControlStrings[i][0] != kNone; ++i)
        if (sControlStrings[i][0] == control)
            AddString(sControlStrings[i][1]);
}

void ControlsMenu::AddString(int text) {
    char buffer[512];
    FormatStringWithLineFeeds(mmTxData[text], buffer, sizeof buffer, kLineWidth, 256);
    char* p = buffer;
    // Ends on null or on a full list. Each text starts with a fresh line, so two texts of one
    // control never share one.
    while (p && m_lineCount < kMaxLines)
        p = GrabNextTextChunk(p);
}

char* ControlsMenu::GrabNextTextChunk(char* p) {
    // An empty text, or one that begins with a line feed, adds no line.
    if (!p || m_lineCount >= kMaxLines || *p == '\0' || *p == '\n')
        return nullptr;
    const size_t length = strcspn(p, "\n");
    // Allocated with new[] to match the delete[] in DeleteControlText; the extra byte holds the
    // terminator that memcpy does not copy.
    char* line = new char[length + 1];
    memcpy(line, p, length);
    line[length] = '\0';
    m_lines[m_lineCount++] = line;
    p += length;
    // Skips blank lines and leading spaces: from "ab", two line feeds and " cd", the next line is
    // "cd". After the last line the result points at the terminator, and the next call turns that
    // into null.
    if (*p == '\n')
        while (*p == '\n' || *p == ' ')
            ++p;
    return p;
}

void ControlsMenu::UpdateControlText(int first) {
    // A null text stands for a line past the end, as in the lower half of an odd last page.
    m_shownLines[0].m_text = first < m_lineCount ? m_lines[first] : nullptr;
    m_shownLines[1].m_text = first + 1 < m_lineCount ? m_lines[first + 1] : nullptr;
}

void ControlsMenu::DeleteControlText() {
    // Goes through every slot, not just m_lineCount of them; deleting null does nothing, and
    // clearing the slots lets this run again from the destructor.
    for (char*& line : m_lines) {
        delete[] line;
        line = nullptr;
    }
}
