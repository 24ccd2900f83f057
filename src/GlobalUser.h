// The player's state for the whole run: the current level, the hero's meters,
// the score, volumes and difficulty, the Gadget results and streaks badges are
// judged on, the bonus items, the queued Gadget tutorial, and the 172-byte
// save block. The one instance is gGlobalUser.
//
// Several fields are read and written directly by the platformer, the Gadgets
// and the hero, so they are public and their widths and order are fixed.
#pragma once
#include "AmbrelTypes.h"
#include "Game.h"
#include "LevelTable.h"

class GlobalUser {
public:
    typedef ZadaduLevelRecord LEVEL_ID;

    // The save block, held in memory exactly as it is stored in the file
    // (little-endian numbers at fixed offsets, see the kSave offsets).
    struct SaveData {
        u8 bytes[172];
    };

    // Offsets within the save block.
    enum : u32 {
        kSaveScore = 0,         // u32
        kSaveRewardPoints = 4,  // u16
        kSaveBestLevel = 6,     // u8 per difficulty (6 first, 7 second)
        kSavePYLLevel = 8,
        kSavePYLSubLevel = 9,
        kSavePYLSubSubLevel = 10,
        kSavePYLIndex = 11,
        kSavePYLIDNum = 12,  // 102 bytes, zero-terminated
        kSavePYLIDNumSize = 102,
        kSaveTutorialPlayed = 114,  // 5 flags: Gadget states 8, 9, 10, 12, 13
        kSaveFlags = 119,           // bit 0 the difficulty
        kSaveBonus = 120,           // u32: bits 0-9 owned, 10-19 switched on
        kSaveBadges = 123,          // 5 bytes, 39 bits; byte 123 is also the bonus word's top byte
        kSaveReserved128 = 128,     // 29 bytes
        kSavePYLActive = 157,
        kSaveReserved160 = 160,      // u32
        kSaveSubjectLevel = 164,     // 3 bytes
        kSaveSubjectSubLevel = 167,  // 3 bytes
        kSaveGradeLevel = 170,
        kSaveSize = 172,
    };

    enum : u8 { kPlayModeStory = 0, kPlayModePractice = 1 };
    enum : u8 { kBadgeCount = 39, kBadgeTextSlots = 5, kBonzelCount = 10 };

    // The bonus items, by index: three glove colours (each names the hero
    // animation it wears), three idle dances, and three powers. Item 9 is
    // counted but nothing reads it.
    enum BonusItem : u8 {
        kBonusGlovesGr = 0,  // "wembit_gr.anm"
        kBonusGlovesOg = 1,  // "wembit_og.anm"
        kBonusGlovesBg = 2,  // "wembit_bg.anm"
        kBonusIdleDance1 = 3,
        kBonusIdleDance2 = 4,
        kBonusIdleDance3 = 5,
        kBonusSpeedy = 6,         // twice the walking speed
        kBonusInstantBubble = 7,  // the bubble blast without the long inhale
        kBonusMoonJump = 8,       // lighter gravity
    };

    GlobalUser();
    ~GlobalUser() {}

    // Meters. A step >= 0 raises and stops at the maximum; a negative one
    // lowers and stops at 0.
    u8 GetLife() const { return m_life; }
    u8 GetMaxLife() const { return m_maxLife; }
    u8 GetSpecial() const { return m_special; }
    u8 GetMaxSpecial() const { return m_maxSpecial; }
    void ChangeLife(s8 step);
    void ChangeSpecial(s8 step);

    // Score: adds delta times the multiplier (in quarters) and returns what
    // was added; a negative product adds 0.
    u32 ChangeScore(s16 delta);
    // The low 16 bits of the score.
    // Kept: not the whole u32 score: the score badges (ProcessBadges) judge
    // this value, so a score past 65,535 counts from 0 again for them.
    u16 GetScore() const;
    void SetScoreMultiplier(u8 quarters) { m_scoreMultiplier = quarters; }

    // Volumes and difficulty (0 "Hero", 1 the second difficulty).
    u8 GetMusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(u8 v) { m_musicVolume = v; }
    u8 GetSFXVolume() const { return m_sfxVolume; }
    void SetSFXVolume(u8 v) { m_sfxVolume = v; }
    u8 GetDifficulty() const;
    void SetDifficulty(u8 d);

    // The hint button (engine pad SELECT) went down this frame.
    bool GetHintInput() const;
    bool CanCheat() const { return m_cheatsAllowed != 0; }
    void SetCanCheat(bool allowed) { m_cheatsAllowed = allowed ? 1 : 0; }

    // Bonus items 0-9: owned (every one while cheats are allowed) and
    // switched on.
    bool GetBonzel(u32 i) const;
    void SetBonzel(u32 i, bool owned);
    bool GetBonzelState(u32 i) const;
    void SetBonzelState(u32 i, bool on);
    // 1 if item 0 is on, else 2 if item 2 is, else 3 if item 1 is, else 0.
    u8 GetGloveColor() const;

    // Gadget tutorials, by Gadget state (8, 9, 10, 12, 13).
    void QueueGadgetTutorial(GameStateId gadget);
    u8 GetGadgetTutorial() const { return m_queuedGadgetTutorial; }
    bool PlayedGadgetTutorial(GameStateId gadget) const;
    // Asks for the hint tutorial of the current question; it starts at the
    // next tick.
    void PlayTutorial();

    // The level's autostart state; n above 32 does nothing.
    void SetAutostartData(const u8* bytes, u32 n);
    void GetAutostartData(u8* bytes, u32 n) const;
    void ClearAutostartData();
    void OverwriteHeroLoc(s16* x, s16* y);
    void StartPlatformer();

    // Parent-made lists (switched off in this build).
    bool GetPYLActive() const { return false; }
    bool PYLUsed() const { return false; }
    void SetPYLActive(bool active);
    u8 GetPYLLevel() const { return m_saveData.bytes[kSavePYLLevel]; }
    void SetPYLLevel(u8 level) { m_saveData.bytes[kSavePYLLevel] = level; }
    u8 GetPYLSubLevel() const { return m_saveData.bytes[kSavePYLSubLevel]; }
    u8 GetPYLSubSubLevel() const { return m_saveData.bytes[kSavePYLSubSubLevel]; }
    void SetPYLSubLevel(u8 sub, u8 subsub);
    u8 GetPYLIndex() const { return m_saveData.bytes[kSavePYLIndex]; }
    void SetPYLIndex(u8 index) { m_saveData.bytes[kSavePYLIndex] = index; }
    // At most 101 characters go in and out; both always terminate. out holds
    // 102 bytes.
    void SetPYLIDNum(const char* text);
    void GetPYLIDNum(char* out) const;
    void UsePYL(bool use) { m_usePYL = use ? 1 : 0; }

    // The player's own quit from the title or a menu.
    void ExitToBase();

    // The save block and its file. SaveSaveGame writes nothing before
    // LoadSaveGame has run: until then the block holds no player's progress.
    void SaveSaveGame();
    bool LoadSaveGame();
    void NewSaveGame();
    void FirstSaveGame();
    u32 calculateChecksum(SaveData* data);

    // Levels and progression.
    static const LEVEL_ID* GetLevel(u8 id);
    void SetCurrentLevel(u8 id);
    void SetCurriculumLevel(u8 id);
    // The current record's id; 0 when none is set.
    u8 GetCurrentLevel() const;
    void GetCurrentLevelInfo(LEVEL_ID* out) const;
    void GetCurriculumLevelInfo(LEVEL_ID* out) const;
    u8 GetMaxLevel() const;
    void StartNextLevel();

    // Badges.
    bool GetBadge(u8 id) const;
    void SetBadge(u8 id);
    void SetSpecialBadge(u8 id);
    u16 ProcessBadges();
    const char* GetCurrentBadge() const { return m_badgeTexts[0]; }
    void RemoveCurrentBadge();
    u16 GetNumOfBits() const;

    // ---- Fields, in this order. ----
    u8 m_diagIndex;
    // Room locks of a platformer level (the platformer layer and the spawner).
    u16 m_xLockRight;
    u16 m_xReleaseTarget;
    u8 m_xLock;
    u8 m_xRelease;
    u16 m_yLockTop;
    u16 m_yReleaseTarget;
    u8 m_yLock;
    u8 m_yRelease;
    u16 m_leftLimit;  // left x edge of the locked room; enemies read it too
    u16 m_lockedTop;
    u8 m_arenaFlag;
    u8 m_playMode;
    u8 m_pauseMenuLatch;
    u8 m_answerStreak;
    u8 m_perfectGadgetStreak;
    // Results of the Gadget that just ended.
    u8 m_gadgetNoFirstTryRight;
    u8 m_gadgetRatingBest;
    u8 m_gadgetRatingSecond;
    u8 m_gadgetRatingThird;
    u8 m_gadgetRatingLowest;
    u8 m_hintRequested;
    u8 m_tutorialPlayed;
    u8 m_pylBadgeFlag;
    u8 m_pylBadgeFlag2;
    u8 m_pylCompletions;
    u8 m_queuedGadgetTutorial;  // cut-scene code 34-38, 0 for none
    u8 m_scoreMultiplier;       // in quarters
    const LEVEL_ID* m_currentLevel;
    const LEVEL_ID* m_curriculumLevel;
    u8 m_returnLevel;
    u8 m_musicVolume;
    u8 m_sfxVolume;
    u8 m_autostartData[32];
    s16 m_heroStartX;
    s16 m_heroStartY;
    u8 m_life;
    u8 m_maxLife;
    u8 m_special;
    u8 m_maxSpecial;
    u8 m_cheatsAllowed;
    u8 m_saveDue;
    const char* m_badgeTexts[kBadgeTextSlots];
    u8 m_usePYL;
    u8 m_heroLevelEnd;
    SaveData m_saveData;

private:
    // Set once the block holds the loaded save (or the new one made when
    // none was valid); only then may it overwrite the file.
    bool m_saveLoaded = false;

    u32 GetBonusWord() const;
    void SetBonusWord(u32 word);
    // The grade level (1-3) of the platform grade.
    static u8 GradeLevel();
    // Each subject's stored level and sublevel, raised by passed milestones,
    // into the curriculum.
    void LevelsToCurriculum();
    void LevelsFromCurriculum();
};

extern GlobalUser gGlobalUser;
