/*
 * Turns answers, level changes and game-state changes into records written through gAmbrelBase.
 * Question texts go through an escaped heap copy that lives only as long as the log call, while
 * level codes are built in local buffers. A state change first closes what the old state had open
 * and then opens what the new one needs, so the records nest as game, area and activity. The
 * activity table also decides which states count as Gadgets.
 */
#include "VMZ_Logging.h"

#include <cstdio>
#include <cstring>

#include "AmbrelBaseGlue.h"
#include "GameState.h"
#include "GlobalUser.h"
#include "ShellTrace.h"
#include "ZelApp.h"
#include "curriculum/CurManager.h"

namespace {

const char kPracticeModeCode[] = "TRM";
const char kStoryModeCode[] = "PM";

// Activity outcomes of the exit record.
const int kOutcomeRated = 1;
const int kOutcomeNoFirstTryRight = 2;
const int kOutcomeLeftEarly = 3;
const int kOutcomeForcedQuit = 5;

struct AreaCode {
    u8 level;
    const char* code;
};
// clang-format off
const AreaCode kAreaCodes[] = {
    {6, "11"},  {7, "12"},  {8, "13"},  {9, "14"},  {11, "21"}, {12, "22"}, {13, "23"},
    {14, "24"}, {16, "31"}, {17, "32"}, {18, "33"}, {19, "34"}, {21, "41"}, {22, "42"},
    {23, "43"}, {24, "44"}, {26, "51"}, {27, "52"}, {28, "53"}, {30, "54"},
};
// clang-format on

struct Activity {
    GameStateId gadget;
    const char* code;
};
// In table order.
const Activity kActivities[] = {
    {kStateRudazIvuvu, "PP"},    {kStateVurodiDaziri, "BB"},     {kStateDoruvodUzaruda, "SF"},
    {kStateRuzidadAvedir, "LK"}, {kStateDereruvaVerezede, "SS"},
};

struct Escape {
    char c;
    const char* code;
};
const Escape kEscapes[] = {
    {'#', "[3]"}, {'$', "[4]"}, {'%', "[5]"}, {'(', "[9]"}, {')', "[0]"},
    {'*', "[8]"}, {'@', "[2]"}, {'^', "[6]"}, {'}', "[7]"}, {'~', "[1]"},
};
// Each code in kEscapes must have exactly this many characters, because the copy takes that fixed
// length and no terminator.
const size_t kEscapeLength = 3;

int s_curriculumModeOutcome = 0;

// Adding a state to kActivities is enough to give it activity start and exit records.
bool IsGadget(GameStateId id) { return ActivityCode(id) != nullptr; }

// The tutorial cut-scene counts as part of going to a Gadget, so a platformer area stays open
// across it and a practice game starts with it.
bool IsGadgetOrItsTutorial(GameStateId id) { return IsGadget(id) || id == kStateGadgetTutorialCutScene; }

// Letter 'M' with 2 and 3 gives "M2.3". Two ints of eleven characters each make at most 24
// characters, so the callers' 32-byte buffers hold any result.
void FormatLevelCode(char* out, size_t size, char letter, int level, int sublevel) {
    snprintf(out, size, "%c%d.%d", letter, level, sublevel);
}

// The text with its special characters escaped, as the log's readers expect.
template <typename Log>
void LogEscaped(const char* question, Log log) {
    // The escaped copy is valid only until log returns, since it is deleted right after.
    char* escaped = nullptr;
    Ambrel_LogParse(question, &escaped);
    log(escaped);
    delete[] escaped;
}

}  // namespace

const char* const GamePlayModeTable[2] = {kStoryModeCode, kPracticeModeCode};

// Level 13 gives "23", while 10 is not in the table and gives null, so callers must test the
// result.
const char* GamePlayAreaCode(u8 levelId) {
    for (const AreaCode& a : kAreaCodes) {
        if (a.level == levelId)
            return a.code;
    }
    return nullptr;
}

const char* ActivityCode(GameStateId gadget) {
    for (const Activity& a : kActivities) {
        if (a.gadget == gadget)
            return a.code;
    }
    return nullptr;
}

// Null text is treated as empty and still yields an allocated string, so the caller deletes the
// result in every case.
void Ambrel_LogParse(const char* text, char** out) {
    if (!text)
        text = "";
    // Every character may grow to three.
    size_t length = strlen(text);
    // Sized for the worst case, where every character is escaped. "5*4" reserves 10 bytes and
    // becomes "5[8]4", which uses 6 with the terminator.
    char* copy = new char[length * kEscapeLength + 1];
    size_t n = 0;
    for (const char* p = text; *p; ++p) {
        const char* code = nullptr;
        for (const Escape& e : kEscapes) {
            if (e.c == *p) {
                code = e.code;
                break;
            }
        }
        if (code) {
            memcpy(copy + n, code, kEscapeLength);
            n += kEscapeLength;
        } else {
            copy[n++] = *p;
        }
    }
    copy[n] = '\0';
    *out = copy;
}

void Ambrel_LogHintRequest(u32 skill, const char* question) {
    LogEscaped(question, [skill](const char* q) { gAmbrelBase.LogHintRequest(skill, q); });
}

void Ambrel_LogCorrectAnswer(u32 skill, const char* question, const char* answer) {
    LogEscaped(question, [skill, answer](const char* q) { gAmbrelBase.LogCorrectAnswer(skill, q, answer); });
}

void Ambrel_LogWrongAnswer(u32 skill, const char* question, const char* answer) {
    LogEscaped(question, [skill, answer](const char* q) { gAmbrelBase.LogWrongAnswer(skill, q, answer); });
}

void Ambrel_LogLevelUp(char letter, int level, int sublevel) {
    char code[32];
    FormatLevelCode(code, sizeof code, letter, level, sublevel);
    gAmbrelBase.LogLevelUp(code);
}

void Ambrel_LogLevelDown(char letter, int level, int sublevel) {
    char code[32];
    FormatLevelCode(code, sizeof code, letter, level, sublevel);
    gAmbrelBase.LogLevelDown(code);
}

// A parent-made list is never active in this game (GlobalUser::GetPYLActive),
// so there is nothing to write.
void Ambrel_LogPYLStart(char, int, int) {}
void Ambrel_LogPYLEnd(char, int, int) {}

void Ambrel_SetCurriculumModeOutcome(int outcome) { s_curriculumModeOutcome = outcome; }

// Play mode, current level and ratings are read at the moment of the call, so they must be set
// before the change is requested. The trace step is written even for changes that log nothing. The
// early return relies on the boot states having ids no higher than kStateTitle; thus going from
// the title to the menu writes no game exit.
void Ambrel_LogStateChange(GameStateId from, GameStateId to) {
    char step[64];
    snprintf(step, sizeof step, "Ambrel_LogStateChange(%d, %d)", static_cast<int>(from), static_cast<int>(to));
    ShellTrace::Step(step);

    // The boot screens (debug menu, legal page, logos, title) start nothing.
    if (from == to || from <= kStateTitle)
        return;

    u8 subject = gCurManager.GetCurType();
    char levelCode[32];
    FormatLevelCode(levelCode, sizeof levelCode, gCurManager.GetCurTypeChar(subject), gCurManager.GetLevel(subject),
                    gCurManager.GetSubLevel(subject));
    const bool practice = gGlobalUser.m_playMode == GlobalUser::kPlayModePractice;

    // Leaving.
    if (IsGadget(from)) {
        // The order of the tests sets the priority: a forced quit is logged as 5 even if a rating
        // was already earned. ForceLogMessage raises that flag before it switches to the menu.
        int outcome;
        if (g_HackSystemForcedQuit)
            outcome = kOutcomeForcedQuit;
        else if (gGlobalUser.m_gadgetNoFirstTryRight)
            outcome = kOutcomeNoFirstTryRight;
        else if (gGlobalUser.m_gadgetRatingBest || gGlobalUser.m_gadgetRatingSecond ||
                 gGlobalUser.m_gadgetRatingThird || gGlobalUser.m_gadgetRatingLowest)
            outcome = kOutcomeRated;
        else
            outcome = kOutcomeLeftEarly;
        gAmbrelBase.LogActivityExit(0, outcome);
        // Closes the area in both modes: the one opened under the activity's code in practice, or
        // the platformer's area that was left open in story play.
        gAmbrelBase.LogGameAreaExit();
    } else if (from == kStateMenu) {
        if (IsGadgetOrItsTutorial(to)) {
            if (practice)
                gAmbrelBase.LogGameStart(kPracticeModeCode);
        } else if (to == kStatePlatformer || to == kStateStoryCutScene) {
            gAmbrelBase.LogGameStart(kStoryModeCode);
        }
    } else if (from == kStatePlatformer) {
        // Going to a Gadget keeps the area open, because leaving the Gadget writes the area exit;
        // writing it here too would close the area twice.
        if (!IsGadgetOrItsTutorial(to))
            gAmbrelBase.LogGameAreaExit();
    }

    // Entering.
    if (to == kStateMenu) {
        // Comes after the leaving records, so a Gadget left for the menu logs activity exit, area
        // exit and game exit in that order.
        gAmbrelBase.LogGameExit();
    } else if (to == kStatePlatformer) {
        const char* area = GamePlayAreaCode(gGlobalUser.GetCurrentLevel());
        if (area)
            gAmbrelBase.LogGameAreaStart(area);
    } else if (IsGadget(to)) {
        // Never null here, since IsGadget has just found the same table entry.
        const char* activity = ActivityCode(to);
        if (practice)
            gAmbrelBase.LogGameAreaStart(activity);
        gAmbrelBase.LogActivityStart(activity, "", levelCode);
    }
}
