// The learning-log records the modules write. Each is built on the stack (or
// with new), appended with CLogFile::Append and dropped; the field names are
// those of the log's JSON lines.
#pragma once
#include "LogFile.h"

namespace LogData {
namespace Ambrel {

// Declares a record class without fields.
#define TESSEL_LOG_RECORD0(Name)    \
    class Name : public CLogData {  \
    public:                         \
        Name() : CLogData(#Name) {} \
    };

// The base class keeps the type text as a pointer and does not copy it, so the text must outlive
// the record; a string literal does. Here it is typed by hand, so renaming the class alone leaves
// the type in the log unchanged.
class CTitleStart : public CLogData {
public:
    CTitleStart(U32 productId, const CLogText& partNumber, const CLogText& packageVersion, U8 flag)
        : CLogData("CTitleStart") {
        // Each call appends to the record's field list, so the order of these calls is the order
        // GetFields returns. The number is widened to S64, so a product id of 0x80000000 or more
        // stays positive.
        AddNumber("productId", productId);
        AddText("partNumber", partNumber);
        AddText("packageVersion", packageVersion);
        AddNumber("flag", flag);
    }
};

// reason: 1 the player quit (or powered off), 3 the title was ended for it.
class CTitleExit : public CLogData {
public:
    explicit CTitleExit(U8 reason) : CLogData("CTitleExit") { AddNumber("reason", reason); }
};

class CGameStart : public CLogData {
public:
    // CLogText converts from a C text, a std::string or a Glib::ustring, so callers pass any of
    // them directly; a null C text is stored as an empty mode.
    explicit CGameStart(const CLogText& mode) : CLogData("CGameStart") { AddText("mode", mode); }
};
// The macro makes the log type from the class name, so renaming a record declared this way also
// changes its type in the log.
TESSEL_LOG_RECORD0(CGameExit)

class CGameAreaStart : public CLogData {
public:
    explicit CGameAreaStart(const CLogText& area) : CLogData("CGameAreaStart") { AddText("area", area); }
};
TESSEL_LOG_RECORD0(CGameAreaExit)

class CActivityStart : public CLogData {
public:
    CActivityStart(const CLogText& activity, const CLogText& detail, const CLogText& level)
        : CLogData("CActivityStart") {
        AddText("activity", activity);
        AddText("detail", detail);
        AddText("level", level);
    }
};

class CActivityExit : public CLogData {
public:
    // The value is signed and keeps its sign: -5 is stored as -5. The outcome is a U8 but is
    // widened to a number, so 1 is stored as the number 1, not as a character.
    CActivityExit(S32 value, U8 outcome) : CLogData("CActivityExit") {
        AddNumber("value", value);
        AddNumber("outcome", outcome);
    }
};
TESSEL_LOG_RECORD0(CActivityPause)
TESSEL_LOG_RECORD0(CActivityUnpause)

class CHintRequest : public CLogData {
public:
    CHintRequest(U32 skill, const CLogText& question) : CLogData("CHintRequest") {
        AddNumber("skill", skill);
        AddText("question", question);
    }
};

// The answer records: skill, question and answer, and for the timed forms
// the time taken.
class CAnswerRecord : public CLogData {
protected:
    // The constructors are protected, so an answer record is made only through a derived class,
    // which passes its own name as the type.
    CAnswerRecord(const char* type, U32 skill, const CLogText& question, const CLogText& answer) : CLogData(type) {
        AddNumber("skill", skill);
        AddText("question", question);
        AddText("answer", answer);
    }
    // Delegating first puts the three shared fields ahead of the time. For example,
    // CWrongAnswerTimed(7, "3+4", "8", 12) holds skill 7, question "3+4", answer "8", then time
    // 12. A time above 65535 does not fit the U16 and wraps before it gets here.
    CAnswerRecord(const char* type, U32 skill, const CLogText& question, const CLogText& answer, U16 time)
        : CAnswerRecord(type, skill, question, answer) {
        AddNumber("time", time);
    }
};

#define TESSEL_LOG_ANSWER(Name)                                           \
    class Name : public CAnswerRecord {                                   \
    public:                                                               \
        Name(U32 skill, const CLogText& question, const CLogText& answer) \
            : CAnswerRecord(#Name, skill, question, answer) {}            \
    };
#define TESSEL_LOG_ANSWER_TIMED(Name)                                               \
    class Name : public CAnswerRecord {                                             \
    public:                                                                         \
        Name(U32 skill, const CLogText& question, const CLogText& answer, U16 time) \
            : CAnswerRecord(#Name, skill, question, answer, time) {}                \
    };
TESSEL_LOG_ANSWER(CCorrectAnswer)
TESSEL_LOG_ANSWER(CWrongAnswer)
TESSEL_LOG_ANSWER(CSemiCorrectAnswer)
TESSEL_LOG_ANSWER_TIMED(CCorrectAnswerTimed)
TESSEL_LOG_ANSWER_TIMED(CWrongAnswerTimed)
TESSEL_LOG_ANSWER_TIMED(CSemiCorrectAnswerTimed)
#undef TESSEL_LOG_ANSWER
#undef TESSEL_LOG_ANSWER_TIMED

class CLevelUp : public CLogData {
public:
    explicit CLevelUp(const CLogText& level) : CLogData("CLevelUp") { AddText("level", level); }
};
class CLevelDown : public CLogData {
public:
    explicit CLevelDown(const CLogText& level) : CLogData("CLevelDown") { AddText("level", level); }
};

class CAchievementEarned : public CLogData {
public:
    // An id above 65535 wraps when it is converted for the call: 65537 would be stored as 1.
    explicit CAchievementEarned(U16 achievement) : CLogData("CAchievementEarned") {
        AddNumber("achievement", achievement);
    }
};

class CTutorialStart : public CLogData {
public:
    explicit CTutorialStart(const CLogText& name) : CLogData("CTutorialStart") { AddText("name", name); }
};
TESSEL_LOG_RECORD0(CTutorialExit)

class CDebugInfo : public CLogData {
public:
    CDebugInfo(S32 code, const CLogText& text) : CLogData("CDebugInfo") {
        AddNumber("code", code);
        AddText("text", text);
    }
};

#undef TESSEL_LOG_RECORD0

}  // namespace Ambrel
}  // namespace LogData
