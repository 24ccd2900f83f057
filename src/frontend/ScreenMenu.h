// The debug menu (game state 0): a plain text list for testers that starts
// any level or Gadget, sets the curriculum's subject, level, sublevel and
// question position, and switches automatic levelling and shuffled question
// order. It draws sprite text only.
#pragma once
#include "AmbrelTypes.h"
#include "Screen.h"
#include "VRamBank.h"

class ObjFont;

class ScreenMenu : public Screen {
public:
    enum : int { kRowCount = 11, kLabelSize = 35, kNameSize = 20 };
    enum : u8 { kPlatformerNameCount = 21, kCurriculumNameCount = 5 };

    struct MenuInfo {
        MenuInfo() : m_id(0), m_label(), m_action(nullptr) {}
        // Copies at most 34 characters of the label.
        MenuInfo(u8 id, const char* label, void (*action)());
        u8 m_id;
        char m_label[kLabelSize];
        void (*m_action)();
    };

    ScreenMenu();
    ~ScreenMenu() override;
    bool Update() override;

    // The text a row shows, formatted into out (bounded by size).
    void FormatRow(int row, char* out, size_t size) const;

    // The rows' actions.
    static void SetGameState_Intro();
    static void SetGameState_Platformer();
    static void SetGameState_Curriculum();
    static void SetGameState_Menu();
    static void SetGameState_Gym();
    static void SetGameState_MainMenu();

    // ---- Fields, in this order. ----
    u8 m_leaving;
    VRamBank m_objVram;
    MenuInfo m_rows[kRowCount];
    s16 m_cursor;
    ObjFont* m_font;

private:
    void InitMenuInfo();
    // LEFT (step -1) or RIGHT (+1) on the row under the cursor; the rows
    // without a value do nothing.
    void Change(int step);
    void Draw() const;
};

// The platformer level and the Gadget the menu starts; they keep their values
// from one visit to the next.
extern u8 m_PlatformerLevel;
extern u8 m_CurriculumGame;

// The names the rows show, and what the platformer and Gadget rows start.
extern const char PlatformerNames[ScreenMenu::kPlatformerNameCount][ScreenMenu::kNameSize];
extern const u8 PlatformerLevels[ScreenMenu::kPlatformerNameCount];
extern const char CurriculumNames[ScreenMenu::kCurriculumNameCount][ScreenMenu::kNameSize];
extern const u8 CurriculumStates[ScreenMenu::kCurriculumNameCount];
extern const char CurriculumTypes[3][ScreenMenu::kNameSize];
