// The player state's plain operations: meters, score, volumes, difficulty,
// bonus items, Gadget tutorials, per-level data and parent-made list fields.
#include "GlobalUser.h"

#include <cstring>

#include "AmbrelBaseGlue.h"
#include "AmbrelSound.h"
#include "GameState.h"
#include "Input.h"
#include "LittleEndian.h"
#include "ZelApp.h"
#include "curriculum/CurManager.h"

GlobalUser gGlobalUser;

namespace {

const char kEmptyText[] = "";
const u32 kHintButton = PAD_BUTTON_SELECT;  // the hint button arrives as SELECT
// The bonus word: bit i says bonus item i is owned, bit i + 10 that it is
// switched on (ten items).
const u32 kSwitchedOnShift = 10;

// The tutorial-played flag and cut-scene code of each Gadget state.
struct GadgetTutorial {
    GameStateId gadget;
    u8 cutScene;
};
const GadgetTutorial kGadgetTutorials[5] = {
    {kStateRuzidadAvedir, 35},  {kStateRudazIvuvu, 36},   {kStateDereruvaVerezede, 37},
    {kStateDoruvodUzaruda, 38}, {kStateVurodiDaziri, 34},
};

int GadgetIndex(GameStateId gadget) {
    for (int i = 0; i < 5; ++i) {
        if (kGadgetTutorials[i].gadget == gadget)
            return i;
    }
    return -1;
}

u8 StepMeter(u8 value, u8 maximum, s8 step) {
    if (step >= 0) {
        int raised = value + step;
        return static_cast<u8>(raised > maximum ? maximum : raised);
    }
    int lowered = value + step;
    return static_cast<u8>(lowered < 0 ? 0 : lowered);
}

}  // namespace

GlobalUser::GlobalUser()
    : m_diagIndex(0),
      m_xLockRight(0),
      m_xReleaseTarget(0),
      m_xLock(0),
      m_xRelease(0),
      m_yLockTop(0),
      m_yReleaseTarget(0),
      m_yLock(0),
      m_yRelease(0),
      m_leftLimit(0),
      m_lockedTop(0),
      m_arenaFlag(1),
      m_playMode(kPlayModeStory),
      m_pauseMenuLatch(0),
      m_answerStreak(0),
      m_perfectGadgetStreak(0),
      m_gadgetNoFirstTryRight(0),
      m_gadgetRatingBest(0),
      m_gadgetRatingSecond(0),
      m_gadgetRatingThird(0),
      m_gadgetRatingLowest(0),
      m_hintRequested(0),
      m_tutorialPlayed(0),
      m_pylBadgeFlag(0),
      m_pylBadgeFlag2(0),
      m_pylCompletions(0),
      m_queuedGadgetTutorial(0),
      m_scoreMultiplier(4),
      m_currentLevel(nullptr),
      m_curriculumLevel(nullptr),
      m_returnLevel(0),
      m_musicVolume(255),
      m_sfxVolume(255),
      m_heroStartX(0),
      m_heroStartY(0),
      m_life(10),
      m_maxLife(10),
      m_special(0),
      m_maxSpecial(10),
      m_cheatsAllowed(0),
      m_saveDue(0),
      m_usePYL(0),
      m_heroLevelEnd(0) {
    memset(m_autostartData, 0, sizeof m_autostartData);
    for (int i = 0; i < kBadgeTextSlots; ++i)
        m_badgeTexts[i] = kEmptyText;
    memset(&m_saveData, 0, sizeof m_saveData);
}

void GlobalUser::ChangeLife(s8 step) { m_life = StepMeter(m_life, m_maxLife, step); }

void GlobalUser::ChangeSpecial(s8 step) { m_special = StepMeter(m_special, m_maxSpecial, step); }

u32 GlobalUser::ChangeScore(s16 delta) {
    // The factor is formed in double and narrowed; the product is single
    // precision and truncated toward zero.
    float factor = static_cast<float>(m_scoreMultiplier * 0.25);
    float product = static_cast<float>(delta) * factor;
    u32 added = product > 0.0f ? static_cast<u32>(product) : 0;
    u8* score = &m_saveData.bytes[kSaveScore];
    u32 total = ReadLE32(score);
    total += added;
    for (int i = 0; i < 4; ++i)
        score[i] = static_cast<u8>(total >> (8 * i));
    return added;
}

u16 GlobalUser::GetScore() const { return ReadLE16(&m_saveData.bytes[kSaveScore]); }

u8 GlobalUser::GetDifficulty() const { return m_saveData.bytes[kSaveFlags] & 1; }

void GlobalUser::SetDifficulty(u8 d) {
    u8& flags = m_saveData.bytes[kSaveFlags];
    flags = static_cast<u8>((flags & ~1u) | (d == 1 ? 1u : 0u));
}

bool GlobalUser::GetHintInput() const { return (Input::g_padStateDown & kHintButton) != 0; }

u32 GlobalUser::GetBonusWord() const { return ReadLE32(&m_saveData.bytes[kSaveBonus]); }

void GlobalUser::SetBonusWord(u32 word) {
    u8* b = &m_saveData.bytes[kSaveBonus];
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<u8>(word >> (8 * i));
}

// Only items 0-9 exist: their bits are 0-19 of the bonus word, which never
// reach the badge byte that shares the word's top byte.
bool GlobalUser::GetBonzel(u32 i) const {
    if (i >= 32)
        return false;
    if (CanCheat())
        return true;
    return i < kBonzelCount && (GetBonusWord() >> i & 1) != 0;
}

void GlobalUser::SetBonzel(u32 i, bool owned) {
    if (i >= kBonzelCount)
        return;
    u32 word = GetBonusWord();
    if (owned)
        word |= 1u << i;
    else
        word &= ~(1u << i | 1u << (i + kSwitchedOnShift));
    SetBonusWord(word);
}

bool GlobalUser::GetBonzelState(u32 i) const {
    return i < kBonzelCount && (GetBonusWord() >> (i + kSwitchedOnShift) & 1) != 0;
}

void GlobalUser::SetBonzelState(u32 i, bool on) {
    if (i >= kBonzelCount)
        return;
    u32 word = GetBonusWord();
    if (on)
        word |= 1u << (i + kSwitchedOnShift);
    else
        word &= ~(1u << (i + kSwitchedOnShift));
    SetBonusWord(word);
}

u8 GlobalUser::GetGloveColor() const {
    if (GetBonzelState(kBonusGlovesGr))
        return 1;
    if (GetBonzelState(kBonusGlovesBg))
        return 2;
    if (GetBonzelState(kBonusGlovesOg))
        return 3;
    return 0;
}

void GlobalUser::QueueGadgetTutorial(GameStateId gadget) {
    int i = GadgetIndex(gadget);
    if (i < 0) {
        m_queuedGadgetTutorial = 0;
        return;
    }
    m_queuedGadgetTutorial = kGadgetTutorials[i].cutScene;
    m_saveData.bytes[kSaveTutorialPlayed + i] = 1;
}

bool GlobalUser::PlayedGadgetTutorial(GameStateId gadget) const {
    int i = GadgetIndex(gadget);
    return i >= 0 && m_saveData.bytes[kSaveTutorialPlayed + i] != 0;
}

void GlobalUser::PlayTutorial() {
    AmbrelSound::StopAllAudio();
    char* name = new char[64];
    gCurManager.CreateTutorialName(name);
    gAmbrelBase.LaunchTutorial(gCurManager.GetCurTypeGlue(), name, 0, 0, 0, nullptr);
    m_tutorialPlayed = 1;
    AmbrelSound::ResumeAllAudio();
    delete[] name;
}

void GlobalUser::SetAutostartData(const u8* bytes, u32 n) {
    if (n <= sizeof m_autostartData)
        memcpy(m_autostartData, bytes, n);
}

void GlobalUser::GetAutostartData(u8* bytes, u32 n) const {
    if (n <= sizeof m_autostartData)
        memcpy(bytes, m_autostartData, n);
}

void GlobalUser::ClearAutostartData() { memset(m_autostartData, 0, sizeof m_autostartData); }

void GlobalUser::OverwriteHeroLoc(s16* x, s16* y) {
    if (m_heroStartX == 0 || m_heroStartY == 0)
        return;
    *x = m_heroStartX;
    *y = m_heroStartY;
    m_heroStartX = 0;
    m_heroStartY = 0;
}

void GlobalUser::StartPlatformer() {
    m_playMode = kPlayModeStory;
    Game::SetState(kStatePlatformer);
}

// The player quits from the title screen or a menu: one of the run's three
// endings (the other two are in ZelApp.cpp).
void GlobalUser::ExitToBase() {
    SaveSaveGame();
    g_HackQuitFlag = 1;
    gAmbrelBase.ExitToBase();
}

void GlobalUser::SetPYLActive(bool active) { m_saveData.bytes[kSavePYLActive] = active ? 1 : 0; }

void GlobalUser::SetPYLSubLevel(u8 sub, u8 subsub) {
    m_saveData.bytes[kSavePYLSubLevel] = sub;
    m_saveData.bytes[kSavePYLSubSubLevel] = subsub;
}

// A loaded block need not hold a terminating zero in the field: copies stop
// at its last byte, which always ends the text.
void GlobalUser::SetPYLIDNum(const char* text) {
    char* field = reinterpret_cast<char*>(&m_saveData.bytes[kSavePYLIDNum]);
    size_t n = strnlen(text, kSavePYLIDNumSize - 1);
    memcpy(field, text, n);
    field[n] = '\0';
}

void GlobalUser::GetPYLIDNum(char* out) const {
    const char* field = reinterpret_cast<const char*>(&m_saveData.bytes[kSavePYLIDNum]);
    size_t n = strnlen(field, kSavePYLIDNumSize - 1);
    memcpy(out, field, n);
    out[n] = '\0';
}
