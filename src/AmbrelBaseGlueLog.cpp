// The facade's learning-log records: each member builds one record on the
// stack and appends it to the application manager's log file, only while a
// player's log is open.
#include "AmbrelBaseGlue.h"
#include "AppManager.h"
#include "LogData.h"
#include "LogFile.h"

using namespace LogData::Ambrel;

namespace {

// The caller names the record type and the arguments' types are deduced, so a new kind of record
// needs only a one-line member. The arguments must match one of that record's constructors.
template <typename Record, typename... Args>
void Append(Args&&... args) {
    CLogFile* log = CAppManager::Instance()->GetLogFile();
    // Checked before the record is built, so without a profile no constructor runs and the call
    // does nothing.
    if (!log->IsProfileSet())
        return;
    // The arguments are passed on as named variables, not forwarded, so a constructor cannot take
    // them as rvalues. The record lives only until this function returns.
    Record record(args...);
    log->Append(record);
}

}  // namespace

void AmbrelBaseGlue::LogGameStart(const char* mode) { Append<CGameStart>(mode); }
void AmbrelBaseGlue::LogGameExit() { Append<CGameExit>(); }
void AmbrelBaseGlue::LogGameAreaStart(const char* area) { Append<CGameAreaStart>(area); }
void AmbrelBaseGlue::LogGameAreaExit() { Append<CGameAreaExit>(); }

void AmbrelBaseGlue::LogActivityStart(const char* activity, const char* second, const char* level) {
    Append<CActivityStart>(activity, second, level);
}

// The outcome is cut to its low 8 bits, so 256 would be logged as 0; the first value keeps its
// sign.
void AmbrelBaseGlue::LogActivityExit(int first, int outcome) {
    Append<CActivityExit>(static_cast<S32>(first), static_cast<U8>(outcome));
}

void AmbrelBaseGlue::LogActivityPause() { Append<CActivityPause>(); }
void AmbrelBaseGlue::LogActivityUnpause() { Append<CActivityUnpause>(); }

void AmbrelBaseGlue::LogHintRequest(u32 skill, const char* question) { Append<CHintRequest>(skill, question); }

// The answer members differ only in the record type they name, so the type alone tells the
// outcomes apart in the log.
void AmbrelBaseGlue::LogCorrectAnswer(u32 skill, const char* question, const char* answer) {
    Append<CCorrectAnswer>(skill, question, answer);
}

void AmbrelBaseGlue::LogWrongAnswer(u32 skill, const char* question, const char* answer) {
    Append<CWrongAnswer>(skill, question, answer);
}

void AmbrelBaseGlue::LogSemiCorrectAnswer(u32 skill, const char* question, const char* answer) {
    Append<CSemiCorrectAnswer>(skill, question, answer);
}

// The timed forms use record types of their own and add the time as the last argument, in the
// caller's unit and at most 65535.
void AmbrelBaseGlue::LogCorrectAnswerTimed(u32 skill, const char* question, const char* answer, u16 time) {
    Append<CCorrectAnswerTimed>(skill, question, answer, time);
}

void AmbrelBaseGlue::LogWrongAnswerTimed(u32 skill, const char* question, const char* answer, u16 time) {
    Append<CWrongAnswerTimed>(skill, question, answer, time);
}

void AmbrelBaseGlue::LogSemiCorrectAnswerTimed(u32 skill, const char* question, const char* answer, u16 time) {
    Append<CSemiCorrectAnswerTimed>(skill, question, answer, time);
}

void AmbrelBaseGlue::LogLevelUp(const char* code) { Append<CLevelUp>(code); }
void AmbrelBaseGlue::LogLevelDown(const char* code) { Append<CLevelDown>(code); }
void AmbrelBaseGlue::LogAchievementEarned(u16 value) { Append<CAchievementEarned>(value); }
void AmbrelBaseGlue::LogTutorialStart(const char* name) { Append<CTutorialStart>(name); }
void AmbrelBaseGlue::LogTutorialExit() { Append<CTutorialExit>(); }
// The first argument is fixed at 0, and callers supply only the text. Inside Append it is an int
// variable, so it can no longer act as a null pointer constant when the constructor is chosen.
void AmbrelBaseGlue::LogDebugInfo(const char* text) { Append<CDebugInfo>(0, text); }
