// A yes-or-no question drawn over a menu or a paused game: a title sign,
// "Yes" on the left, "No" on the right (highlighted when it opens) and the
// back button. The front end's questions and the pause menu's are the same
// question on two bases: Base supplies the s32 choice (0 "No", 1 "Yes").
#pragma once
#include "BasicMenuOverlay.h"

namespace menu {

// A menu overlay that reports a choice: the front end's questions stand on
// it, the pause pages on InGameMenuBase.
class ChoiceOverlay : public BasicMenuOverlay {
public:
    s32 m_choice = 0;
};

template <class Base>
class Question : public Base {
public:
    Question() {
        m_title.Init(kQuestionArt, 160, 83, 2, 2);
        m_yes.Init(kQuestionArt, 88, 168, 0, 1);
        m_no.Init(kQuestionArt, 232, 168, 0, 1);
        m_yes.m_frame = 0;
        m_no.m_frame = 1;
        InitBackButton(m_backButton);
    }
    // Runs the back button's delay, counts the frame, takes input and draws
    // the question; returns done.
    bool Update() override {
        if (BackButtonDue(m_backDelay))
            DoBack();
        BasicMenuOverlay::Update();
        this->GetInput();
        m_title.Draw();
        m_no.Draw();
        m_yes.Draw();
        m_backButton.Draw();
        return m_done != 0;
    }
    void DoSelect() override { m_done = 1; }
    void DoLeft() override { HighlightChoice(1); }
    void DoRight() override { HighlightChoice(0); }
    void DoBack() override {
        this->m_choice = 0;
        m_done = 1;
        PlaySound(kBackSfx);
    }
    void DoTouch(int x, int y) override {
        const short tx = static_cast<short>(x), ty = static_cast<short>(y);
        if (m_no.CollideWith(tx, ty)) {
            HighlightChoice(0);
            DoSelect();
        } else if (m_yes.CollideWith(tx, ty)) {
            HighlightChoice(1);
            DoSelect();
        }
        if (m_backButton.CollideWith(tx, ty)) {
            PressBackButton(m_backButton);
            m_backDelay = 4;
        }
    }
    // 0 "No", 1 "Yes"; other values change nothing.
    virtual void HighlightChoice(int n) {
        if (n != 0 && n != 1)
            return;
        m_no.m_frame = n == 0 ? 1 : 0;
        m_yes.m_frame = n == 1 ? 1 : 0;
        this->m_choice = n;
    }

    u8 m_done = 0;
    Sign m_title;
    Sign m_no;
    Sign m_yes;
    Anim m_backButton;
    s32 m_backDelay = 0;

protected:
    static constexpr const char* kQuestionArt = "binarymenu.anm";
    // The title sign with its text in palette 9, above the sign's centre.
    void SetTitle(const char* text, const Font& font) {
        m_title.SetText(text, font, kTitlePalette);
        m_title.m_mainLine.m_offsetY = -24;
    }
    // "Yes" and "No" in the given font, centred on their signs.
    void LabelChoices(const Font& font) {
        m_yes.SetText(mmTxData[27], font, kTitlePalette);
        m_no.SetText(mmTxData[28], font, kTitlePalette);
        m_yes.PositionText();
        m_no.PositionText();
    }
};

// What every asked question adds: the select sound on an answer and a click
// when the highlight moves.
template <class Q>
class SpokenQuestion : public Q {
public:
    void DoSelect() override {
        Q::DoSelect();
        PlaySound(kMenuSelectSfx);
    }
    void HighlightChoice(int n) override {
        Q::HighlightChoice(n);
        if (n == 0 || n == 1)
            PlaySound(kDefaultClickSfx);
    }

protected:
    // "Exit Game" in font, and the two answers in it too.
    void AskQuit(const Font& font) {
        this->SetTitle(mmTxData[108], font);
        this->m_title.PositionText();
        this->LabelChoices(font);
    }
};

}  // namespace menu
