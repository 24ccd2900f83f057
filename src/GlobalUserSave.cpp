// The save block's contents: what a new and a first save hold, loading at
// start-up and saving.
#include <cstdio>
#include <cstring>

#include "AmbrelBaseGlue.h"
#include "GlobalUser.h"
#include "ShellTrace.h"
#include "curriculum/CurManager.h"

namespace {
const u8 kNewGameBestLevel = 5;
}

u8 GlobalUser::GradeLevel() {
    u8 grade = static_cast<u8>(gAmbrelBase.GetGrade());
    if (grade == 0 || grade == 255 || grade == 1)
        return 1;
    if (grade == 2)
        return 2;
    return 3;
}

void GlobalUser::LevelsToCurriculum() {
    for (u8 s = 0; s < CurManager::CUR_SUBJECT_COUNT; ++s) {
        u8* level = &m_saveData.bytes[kSaveSubjectLevel + s];
        u8* sublevel = &m_saveData.bytes[kSaveSubjectSubLevel + s];
        gCurManager.AdjustLevelByMilestoneDone(s, level, sublevel);
        gCurManager.SetLevel(s, *level);
        gCurManager.SetSubLevel(s, *sublevel);
    }
}

void GlobalUser::LevelsFromCurriculum() {
    for (u8 s = 0; s < CurManager::CUR_SUBJECT_COUNT; ++s) {
        m_saveData.bytes[kSaveSubjectLevel + s] = gCurManager.GetLevel(s);
        m_saveData.bytes[kSaveSubjectSubLevel + s] = gCurManager.GetSubLevel(s);
    }
}

void GlobalUser::SaveSaveGame() {
    ShellTrace::Step("GlobalUser::SaveSaveGame()");
    // A run that ends before the legal page has loaded the save (a power-off
    // or a quit in its first frame) would otherwise replace the player's file
    // with an empty block.
    if (!m_saveLoaded) {
        puts("Save skipped: the save game is not loaded yet");
        return;
    }
    LevelsFromCurriculum();
    if (!gAmbrelBase.IsGuestUser())
        gAmbrelBase.SaveQRNUserData(&m_saveData, sizeof m_saveData);
}

void GlobalUser::NewSaveGame() {
    u8 g = GradeLevel();
    for (u8 s = 0; s < CurManager::CUR_SUBJECT_COUNT; ++s) {
        m_saveData.bytes[kSaveSubjectLevel + s] = g;
        m_saveData.bytes[kSaveSubjectSubLevel + s] = 1;
    }
    LevelsToCurriculum();
    gCurManager.Setup();
    memset(&m_saveData.bytes[kSaveScore], 0, 4);
    m_saveData.bytes[kSaveBestLevel] = kNewGameBestLevel;
    m_saveData.bytes[kSaveBestLevel + 1] = kNewGameBestLevel;
    m_saveData.bytes[kSaveGradeLevel] = g;
}

void GlobalUser::FirstSaveGame() {
    NewSaveGame();
    memset(&m_saveData.bytes[kSaveRewardPoints], 0, 2);
    SetDifficulty(0);
    for (u32 i = 0; i < kBonzelCount; ++i) {
        SetBonzelState(i, false);
        SetBonzel(i, false);
    }
    memset(&m_saveData.bytes[kSaveBadges], 0, kSavePYLActive - kSaveBadges);
    memset(&m_saveData.bytes[kSaveReserved160], 0, 4);
    memset(&m_saveData.bytes[kSaveTutorialPlayed], 0, 5);
    LevelsFromCurriculum();
}

bool GlobalUser::LoadSaveGame() {
    m_saveLoaded = true;
    if (gAmbrelBase.IsGuestUser()) {
        FirstSaveGame();
        m_cheatsAllowed = 0;
        return true;
    }

    SaveData loaded;
    u32 read = 0;
    int result = gAmbrelBase.LoadQRNUserData(&loaded, sizeof loaded, &read);
    SetCanCheat(gAmbrelBase.IsCheatActive());

    if (result == kQRNDataNoFile || result == kQRNDataBad) {
        // The first save must not take the only copy of a damaged file.
        if (result == kQRNDataBad)
            gAmbrelBase.KeepBadQRNUserData(sizeof loaded);
        FirstSaveGame();
        puts("Check for Bonzels");
        for (u32 i = 0; i < kBonzelCount; ++i)
            SetBonzel(i, gAmbrelBase.IsBonzelPresent(i));
        SaveSaveGame();
        return false;
    }

    if (result == kQRNDataOk)
        m_saveData = loaded;
    puts("Check for Bonzels");
    for (u32 i = 0; i < kBonzelCount; ++i) {
        bool present = gAmbrelBase.IsBonzelPresent(i);
        SetBonzel(i, present);
        printf("Bonzel %d is %d\n", static_cast<int>(i), present ? 1 : 0);
    }

    // A player whose grade changed starts every subject afresh at the new
    // grade's level; passed milestones then raise it again.
    u8 g = GradeLevel();
    if (g != m_saveData.bytes[kSaveGradeLevel]) {
        m_saveData.bytes[kSaveGradeLevel] = g;
        for (u8 s = 0; s < CurManager::CUR_SUBJECT_COUNT; ++s) {
            m_saveData.bytes[kSaveSubjectLevel + s] = g;
            m_saveData.bytes[kSaveSubjectSubLevel + s] = 1;
        }
    }
    LevelsToCurriculum();
    gCurManager.Setup();
    return true;
}

u32 GlobalUser::calculateChecksum(SaveData* data) {
    u32 sum = 0;
    for (u32 i = 0; i < sizeof data->bytes; ++i)
        sum += data->bytes[i];
    return sum;
}
