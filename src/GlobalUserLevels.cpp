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

bool IsStoryCutScene(int id) { return id == 5 || id == 10 || id == 15 || id == 20 || id == 25 || id == 29 || id == 31; }

bool IsPlatformerLevel(int id) {
    return (id >= 6 && id <= 9) || (id >= 11 && id <= 14) || (id >= 16 && id <= 19) || (id >= 21 && id <= 24) ||
           (id >= 26 && id <= 28) || id == 30 || id == 32;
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
    int next;

    // Step 1: the next id.
    if (m_life == 0) {
        // The hero died: the level is played again.
        next = current;
        m_life = m_maxLife;
        m_special = 0;
    } else {
        switch (current) {
        case 4:
            next = 5;
            m_returnLevel = 4;
            break;
        case 5: case 9: case 10: case 14: case 15: case 19:
        case 20: case 24: case 25: case 29: case 30: case 31:
            next = current + 1;
            m_returnLevel = static_cast<u8>(current);
            break;
        case 6: case 7: case 8:
            next = 39;
            m_returnLevel = static_cast<u8>(current);
            break;
        case 11: case 12: case 13:
            next = 40;
            m_returnLevel = static_cast<u8>(current);
            break;
        case 16: case 17: case 18:
            next = 41;
            m_returnLevel = static_cast<u8>(current);
            break;
        case 21: case 22: case 23:
            next = 42;
            m_returnLevel = static_cast<u8>(current);
            break;
        case 26: case 27: case 28:
            next = 43;
            m_returnLevel = static_cast<u8>(current);
            break;
        case 39: case 40: case 41: case 42: case 43:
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
        case 32: case 33: case 44:
            next = 4;
            break;
        default:
            return;
        }
    }

    // Step 2: save when the course reaches further, or a badge is waiting to
    // be stored.
    if (next >= 5 && next <= 31) {
        u8& best = m_saveData.bytes[kSaveBestLevel + GetDifficulty()];
        if (best < next) {
            best = static_cast<u8>(next);
            SaveSaveGame();
        } else if (m_saveDue) {
            SaveSaveGame();
        }
    }

    // Step 3: the next screen.
    if (next == 4 || next == 33) {
        Game::SetState(kStateMenu);
        AmbrelSound::PlayUniversalSystemSound(kStartMenuSound, GetSFXVolume(), 128, 0, 0);
    } else if (IsStoryCutScene(next)) {
        SetCurrentLevel(static_cast<u8>(next));
        Game::SetState(kStateStoryCutScene);
    } else if (IsPlatformerLevel(next)) {
        SetCurrentLevel(static_cast<u8>(next));
        StartPlatformer();
    } else if (next >= 39 && next <= 43) {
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
    } else if (next == 44) {
        SetCurrentLevel(44);
        Game::SetState(kStatePlatformer);
    }
    // 34-38: nothing.
}
