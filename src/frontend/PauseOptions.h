// Two pages of the pause menu: the sound page, which sets the effects and
// the music volume of the player state, and the controls page, which shows a
// picture of the console and explains each control in a short wrapped text.
#pragma once
#include "BasicMenuOverlay.h"

// The sound page; the choice is the selected row (0 effects, 1 music).
class AudioMenu : public menu::InGameMenuBase {
public:
    AudioMenu();
    bool Update() override;
    void DoUp() override;
    void DoDown() override;
    void DoLeft() override { Step(-kVolumeStep); }
    void DoRight() override { Step(kVolumeStep); }
    void DoBack() override;
    void DoHome() override {}
    void DoTouch(int x, int y) override;

    // The slider frame (0-9) that shows volume v.
    static s32 SliderFrame(u8 v) { return (v * 9 + 127) / 255; }

    u8 m_done = 0;
    menu::Sign m_sfxSlider;
    menu::Sign m_musicSlider;
    menu::Anim m_sfxRow;
    menu::Anim m_musicRow;
    menu::Anim m_backButton;
    s32 m_backDelay = 0;

private:
    enum : int { kVolumeStep = 26 };
    void SelectRow(int row);
    // The selected row's volume moved by delta within 0-255; silent when it
    // is already at that end.
    void Step(int delta);
    void SetVolume(int row, u8 v);
};

// The controls page; the choice is the selected control (0-7).
class ControlsMenu : public menu::InGameMenuBase {
public:
    enum : int { kControls = 8, kMaxLines = 32, kNone = 9 };
    struct CONTROL {
        s32 x, y;  // about the picture's position
        s32 frame;
        s32 up, down, left, right;  // the control in that direction, kNone for none
    };
    static const CONTROL sControls[kControls];
    // {control, text}, ended by control kNone.
    static const int sControlStrings[][2];

    ControlsMenu();
    ~ControlsMenu() override;
    ControlsMenu(const ControlsMenu&) = delete;
    ControlsMenu& operator=(const ControlsMenu&) = delete;

    bool Update() override;
    void GetInput() override;
    void DoUp() override { MoveTo(sControls[m_choice].up); }
    void DoDown() override { MoveTo(sControls[m_choice].down); }
    void DoLeft() override { MoveTo(sControls[m_choice].left); }
    void DoRight() override { MoveTo(sControls[m_choice].right); }
    void DoShoulderLeft();
    void DoShoulderRight();
    void DoBack() override;
    void DoSelect() override {}
    void DoHome() override {}
    void DoTouch(int x, int y) override;

    // The control's texts cut into lines, shown from the first.
    void SetControlText(int control);
    void AddString(int text);
    // Takes the line at p into the list; the start of the next one, or null
    // when there is none or the list is full.
    char* GrabNextTextChunk(char* p);
    void UpdateControlText(int first);
    void DeleteControlText();

    char* m_lines[kMaxLines] = {};  // owned
    s32 m_lineCount = 0;
    s32 m_firstLine = 0;
    menu::Anim m_highlights[kControls];
    menu::Text m_shownLines[2];
    u8 m_done = 0;
    menu::Anim m_picture;
    menu::Anim m_leftArrow;
    menu::Anim m_rightArrow;
    menu::Anim m_backButton;
    s32 m_backDelay = 0;

private:
    void Select(int control);
    void MoveTo(int control);
};
