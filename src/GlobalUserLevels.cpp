// Level records and the course of the game: what follows each level,
// cut-scene, Gadget and the credits.
#include <cstring>

#include "AmbrelSound.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "Math.h"
#include "curriculum/CurManager.h"

namespace {

const char kEmptyText[] = "";
const char kStartMenuSound[] = "A_KROX_StartMenuSfx_6.ogg";

// The Gadget of each draw of Math::Rand(5).
const GameStateId kGadgetByDraw[5] = {
    kStateRuzidadAvedir, kStateRudazIvuvu, kStateDereruvaVerezede, kStateVurodiDaziri, kStateDoruvodUzaruda,
};

bool IsStoryCutScene(int id) {
    return id == kLevelStoryFuzmire || id == kLevelStoryPirateShip || id == kLevelStoryPortTown ||
           id == kLevelStoryKelpForest || id == kLevelStoryNinjaCastle || id == kLevelStoryZiro ||
           id == kLevelStoryEnding;
}

bool IsPlatformerLevel(int id) { return IsRegularLevel(id) || IsBossLevel(id) || id == kLevelCredits; }

// The story's course: what follows each id when the hero did not die.
enum class Then : u8 {
    GoTo,         // to `next`, remembering the current id as the return level
    Following,    // to the id after the current one, remembering the current id
    AfterGadget,  // back to the return level, or on to the level after it
    Menu,         // back to the start (the menu), the return level untouched
};
struct CourseStep {
    u8 first, last;  // the current ids the step applies to
    Then then;
    u8 next;
};
// clang-format off
const CourseStep kCourse[] = {
    {kLevelNewGame,          kLevelNewGame,           Then::GoTo,        kLevelStoryFuzmire},
    {kLevelStoryFuzmire,     kLevelStoryFuzmire,      Then::Following,   0},
    {kLevelFuzmire1,         kLevelFuzmire3,          Then::GoTo,        kLevelGadgetFuzmire},
    {kLevelFuzmireBoss,      kLevelStoryPirateShip,   Then::Following,   0},
    {kLevelPirateShip1,      kLevelPirateShip3,       Then::GoTo,        kLevelGadgetPirateShip},
    {kLevelPirateShipBoss,   kLevelStoryPortTown,     Then::Following,   0},
    {kLevelPortTown1,        kLevelPortTown3,         Then::GoTo,        kLevelGadgetPortTown},
    {kLevelPortTownBoss,     kLevelStoryKelpForest,   Then::Following,   0},
    {kLevelKelpForest1,      kLevelKelpForest3,       Then::GoTo,        kLevelGadgetKelpForest},
    {kLevelKelpForestBoss,   kLevelStoryNinjaCastle,  Then::Following,   0},
    {kLevelNinjaCastle1,     kLevelNinjaCastle3,      Then::GoTo,        kLevelGadgetNinjaCastle},
    {kLevelStoryZiro,        kLevelStoryEnding,       Then::Following,   0},
    {kLevelGadgetFuzmire,    kLevelGadgetNinjaCastle, Then::AfterGadget, 0},
    {kLevelCredits,          kLevelBackToMenu,        Then::Menu,        kLevelNewGame},
    {kLevelEnemyZoo,         kLevelEnemyZoo,          Then::Menu,        kLevelNewGame},
};
// clang-format on

const CourseStep* CourseStepFor(int id) {
    for (const CourseStep& step : kCourse) {
        if (id >= step.first && id <= step.last)
            return &step;
    }
    return nullptr;
}

}  // namespace

const GlobalUser::LEVEL_ID* GlobalUser::GetLevel(u8 id) {
    for (int i = 0; i < kZadaduLevelCount; ++i) {
        if (Zadadu_Level_List[i].id == id)
            return &Zadadu_Level_List[i];
    }
    return nullptr;
}

void GlobalUser::SetCurrentLevel(u8 id) {
    ClearAutostartData();
    for (int i = 0; i < kBadgeTextSlots; ++i)
        m_badgeTexts[i] = kEmptyText;
    m_currentLevel = GetLevel(id);
    m_curriculumLevel = m_currentLevel;
}

void GlobalUser::SetCurriculumLevel(u8 id) { m_curriculumLevel = GetLevel(id); }

u8 GlobalUser::GetCurrentLevel() const { return m_currentLevel ? m_currentLevel->id : 0; }

void GlobalUser::GetCurrentLevelInfo(LEVEL_ID* out) const {
    if (m_currentLevel)
        memcpy(out, m_currentLevel, sizeof *out);
}

void GlobalUser::GetCurriculumLevelInfo(LEVEL_ID* out) const {
    if (m_curriculumLevel)
        memcpy(out, m_curriculumLevel, sizeof *out);
}

u8 GlobalUser::GetMaxLevel() const { return m_saveData.bytes[kSaveBestLevel + GetDifficulty()]; }

// Without a current level the id reads 0, for which nothing follows.
void GlobalUser::StartNextLevel() {
    const int current = GetCurrentLevel();
    // Every kind of step below sets it; a step of no kind known leads, like
    // no step, to nothing.
    int next = -1;

    // Step 1: the next id.
    if (m_life == 0) {
        // The hero died: the level is played again.
        next = current;
        m_life = m_maxLife;
        m_special = 0;
    } else {
        const CourseStep* step = CourseStepFor(current);
        if (!step)
            return;
        switch (step->then) {
        case Then::GoTo:
            next = step->next;
            m_returnLevel = static_cast<u8>(current);
            break;
        case Then::Following:
            next = current + 1;
            m_returnLevel = static_cast<u8>(current);
            break;
        case Then::AfterGadget:
            if (m_gadgetNoFirstTryRight) {
                // Not one first-try right answer: the level before the
                // Gadget is played again.
                next = m_returnLevel;
                m_life = m_maxLife;
                m_special = 0;
            } else {
                next = m_returnLevel + 1;
                m_returnLevel = static_cast<u8>(current);
            }
            break;
        case Then::Menu:
            next = step->next;
            break;
        }
    }

    // Step 2: save when the course reaches further, or a badge is waiting to
    // be stored.
    if (next >= kLevelStoryFuzmire && next <= kLevelStoryEnding) {
        u8& best = m_saveData.bytes[kSaveBestLevel + GetDifficulty()];
        if (best < next) {
            best = static_cast<u8>(next);
            SaveSaveGame();
        } else if (m_saveDue) {
            SaveSaveGame();
        }
    }

    // Step 3: the next screen.
    if (next == kLevelNewGame || next == kLevelBackToMenu) {
        Game::SetState(kStateMenu);
        AmbrelSound::PlayUniversalSystemSound(kStartMenuSound, GetSFXVolume(), 128, 0, 0);
    } else if (IsStoryCutScene(next)) {
        SetCurrentLevel(static_cast<u8>(next));
        Game::SetState(kStateStoryCutScene);
    } else if (IsPlatformerLevel(next)) {
        SetCurrentLevel(static_cast<u8>(next));
        StartPlatformer();
    } else if (IsGadgetLevel(next)) {
        UsePYL(true);
        gCurManager.CanChangeQuestionType(true);
        gCurManager.NextLessonType();
        SetCurrentLevel(static_cast<u8>(next));
        GameStateId gadget = kGadgetByDraw[Math::Rand(5)];
        if (PlayedGadgetTutorial(gadget)) {
            Game::SetState(gadget);
        } else {
            Game::SetState(kStateGadgetTutorialCutScene);
            QueueGadgetTutorial(gadget);
        }
    } else if (next == kLevelEnemyZoo) {
        SetCurrentLevel(kLevelEnemyZoo);
        Game::SetState(kStatePlatformer);
    }
    // 34-38: nothing.
}
