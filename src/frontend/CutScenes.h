// Cut-scenes: the story told between the stages and the one-page tutorial
// before a Gadget's first play. WemCutScenePlayer is the content of game
// states 14 and 15; it decides by itself what to show and shows it record by
// record, each record a CutSceneManager screen of its own (a picture inside a
// frame, and up to three pages of word-wrapped text under it).
#pragma once
#include "AmbrelTypes.h"
#include "CommonScrollLayer.h"
#include "CutSceneData.h"
#include "GameState.h"
#include "Screen.h"
#include "VRamBank.h"

class ObjFont;
struct DsFont;

class CutSceneManager : public Screen {
public:
    typedef CutSceneRecord CUTSCENE_DATA;
    enum : u32 { kMaxLines = 5, kLineBytes = 256 };

    CutSceneManager(const CUTSCENE_DATA* record, s16 x, s16 y, const char* fontFile, s16 lineHeight);
    ~CutSceneManager() override;
    // The picture layer's scroll position.
    void Init(s16 scrollX, s16 scrollY);
    // Draws the record; true in the frame in which A moves past the last
    // page.
    bool Update() override;

    // Lays out a page into at most five lines no wider than width (each line
    // NUL-terminated); returns how many lines it made. "^" breaks a line, a
    // space at a line's start is skipped, and a line that reaches the width
    // moves its last word down unless it ends exactly at a space or at the
    // text's end.
    // Kept: a word wider than the width cannot be broken and leaves empty
    // lines from there on; the page texts are written so that none is.
    static u32 LayoutPage(const char* text, const DsFont* font, u32 width, char (*lines)[kLineBytes]);

    // ---- Fields, in this order. ----
    s16 m_textX;
    s16 m_textY;  // the vertical centre of the first line
    s16 m_pictureX, m_pictureY;
    s16 m_lineHeight;
    u16 m_textWidth;
    const CUTSCENE_DATA* m_record;
    VRamBank m_objVram;
    VRamBank m_bgVram;
    CommonScrollLayer m_frameLayer;
    CommonScrollLayer m_pictureLayer;
    ObjFont* m_font;
    u16 m_page;
    s16 m_pageCount;
};

class WemCutScenePlayer {
public:
    WemCutScenePlayer();
    ~WemCutScenePlayer();
    WemCutScenePlayer(const WemCutScenePlayer&) = delete;
    WemCutScenePlayer& operator=(const WemCutScenePlayer&) = delete;
    // One frame; always false.
    bool Update();

    // ---- Fields, in this order. ----
    CutSceneManager* m_manager;  // owned; null in the frame between two records
    const CutSceneManager::CUTSCENE_DATA* m_record;
    u8 m_scene;
    u8 m_code;      // the level id of a story scene, or the tutorial code 34-38
    u8 m_tutorial;  // 1 for a Gadget tutorial
    s32 m_nextStart;
    s32 m_frames;
    s32 m_tutorialEnd;

private:
    void BuildManager();
    void Finish();
};

// States 14 and 15 hold the player and pass the blanks on to the record on
// screen, when there is one.
template <>
class SimpleGameState<WemCutScenePlayer> : public Game::State {
public:
    void Update() override {
        if (m_player.Update())
            Game::SetState(kStateDebugMenu);
    }
    void VBlank() override {
        if (m_player.m_manager)
            m_player.m_manager->VBlank();
    }
    void HBlank() override {
        if (m_player.m_manager)
            m_player.m_manager->HBlank();
    }
    void Sleep() override {}
    void Awaken() override {}

    WemCutScenePlayer& Get() { return m_player; }

private:
    WemCutScenePlayer m_player;
};
