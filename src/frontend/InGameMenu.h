// The pause menu over a running level or Gadget: a small controller that
// shows one page at a time (the pause menu itself, badges, controls, sound,
// the quit question) and the fonts all its pages share.
//
// The owning screen pauses the audio and creates a controller in the frame
// the menu button goes down, calls Update in that frame and every frame after
// while its world stands still, and deletes the controller when Update
// answers true (then resumes the audio). Its destructor calls DeleteFonts,
// whether or not the game was ever paused.
#pragma once
#include "BasicMenuOverlay.h"
#include "Question.h"

class InGameMenuCtrl {
public:
    // Page ids.
    enum : u32 { kPageMenu = 0, kPageBadges = 1, kPageControls = 2, kPageSound = 3, kPageQuit = 4 };

    InGameMenuCtrl();
    ~InGameMenuCtrl();
    InGameMenuCtrl(const InGameMenuCtrl&) = delete;
    InGameMenuCtrl& operator=(const InGameMenuCtrl&) = delete;

    // One frame of the pause menu; true in the frame the player resumes the
    // game (the hero then ignores the next release of A).
    bool Update();
    static void DeleteFonts();

    // Titles and items ("Splash20.dsfont"), body text ("Splash14.dsfont");
    // made by the first controller, kept until DeleteFonts.
    static menu::Font* BigFontPtr;
    static menu::Font* LittleFontPtr;

    u32 m_currentPage = kPageMenu;
    u32 m_wantedPage = kPageMenu;
    menu::InGameMenuBase* m_page = nullptr;  // owned; null between two pages

private:
    static menu::InGameMenuBase* CreatePage(u32 id);
    void ClosePage(u32 next);
};

// The pause menu's six items; the choice is the cursor.
class InGameMenu : public menu::InGameMenuBase {
public:
    enum : int { kItems = 6 };
    enum : int { kReturnToGame = 0, kBadges, kControls, kSoundOptions, kExitToMainMenu, kExitGame };

    InGameMenu();
    bool Update() override;
    void DoSelect() override;
    void DoBack() override;
    void DoUp() override;
    void DoDown() override;
    // The menu button moves the cursor on, to "Exit Game" at the most.
    void DoHome() override;
    void DoTouch(int x, int y) override;

    u8 m_done = 0;
    menu::Sign m_items[kItems];

private:
    void MoveTo(int item);
};

// The pause menu's question base and its one question.
class InGameConfirmOverlay : public menu::Question<menu::InGameMenuBase> {};

class InGameQuitConfirmOverlay : public menu::SpokenQuestion<InGameConfirmOverlay> {
public:
    InGameQuitConfirmOverlay() { AskQuit(*InGameMenuCtrl::BigFontPtr); }
};
