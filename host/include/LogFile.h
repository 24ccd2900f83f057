// The learning log that parents read: records of what the player did, one
// JSON object a line, {"tick":N,"type":"CTitleStart",...fields}, kept per
// player in the player's folder (player<N>/learning.log) and also written to
// --log FILE when given. The record classes are in LogData.h.
#pragma once
#include <glibmm/ustring.h>
#include <string>
#include <vector>
#include "TesselTypes.h"

// A text field's value: from a C text (null reads as empty) or a string.
struct CLogText {
    CLogText(const char* s) : text(s ? s : "") {}
    CLogText(const std::string& s) : text(s) {}
    CLogText(const Glib::ustring& s) : text(s.raw()) {}
    std::string text;
};

class CLogData {
public:
    struct Field {
        std::string name;
        bool isText;
        S64 number;
        std::string text;
    };

    virtual ~CLogData() {}
    // The record's type as it appears in the log, e.g. "CTitleStart".
    const char* GetType() const { return type_; }
    const std::vector<Field>& GetFields() const { return fields_; }

protected:
    explicit CLogData(const char* type) : type_(type) {}
    void AddNumber(const char* name, S64 value) { fields_.push_back(Field{name, false, value, std::string()}); }
    void AddText(const char* name, const CLogText& value) { fields_.push_back(Field{name, true, 0, value.text}); }

private:
    const char* type_;
    std::vector<Field> fields_;
};

class CLogFile {
public:
    CLogFile() {}
    // True while the current player has a learning log: every player but the
    // guest.
    bool IsProfileSet() const;
    // Writes the record to the player's log (when a profile is set) and to
    // --log. True when every write that was due succeeded.
    bool Append(CLogData& record);
    // The current player's log file; empty for the guest.
    std::string GetPath() const;

private:
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;
};
