// Scripted input: one command a line, delivered before the named tick's Update.
//   tick 30 press A        tick 45 release A
//   tick 60 touch 100 120  tick 61 untouch
// Blank lines and lines starting with '#' are ignored.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>
#include "ButtonMPI.h"
#include "HostInternal.h"

namespace Host {

namespace {

struct ScriptCommand {
    enum Kind { kPress, kRelease, kTouch, kUntouch } kind;
    U32 buttons;
    int x, y;
};

std::multimap<long, ScriptCommand> s_script;

bool ButtonByName(const std::string& name, U32& bit) {
    using namespace Corvane::Tessel;
    static const std::pair<const char*, U32> kNames[] = {
        {"UP", kButtonUp},       {"DOWN", kButtonDown},   {"RIGHT", kButtonRight},
        {"LEFT", kButtonLeft},   {"A", kButtonA},         {"B", kButtonB},
        {"L", kButtonLeftShoulder}, {"R", kButtonRightShoulder}, {"PAUSE", kButtonPause},
        {"HINT", kButtonHint},   {"MENU", kButtonMenu},
    };
    for (auto& n : kNames) {
        if (name == n.first) {
            bit = n.second;
            return true;
        }
    }
    return false;
}

}  // namespace

bool LoadInputScript(const std::string& path, std::string& error) {
    s_script.clear();
    std::ifstream in(path);
    if (!in) {
        error = "cannot read input script " + path;
        return false;
    }
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#')
            continue;
        std::string where = path + ":" + std::to_string(lineNo) + ": ";
        long tick = -1;
        std::string verb;
        if (first != "tick" || !(words >> tick) || tick < 0 || !(words >> verb)) {
            error = where + "expected 'tick N COMMAND'";
            return false;
        }
        ScriptCommand c = {};
        if (verb == "press" || verb == "release") {
            std::string name;
            c.kind = verb == "press" ? ScriptCommand::kPress : ScriptCommand::kRelease;
            if (!(words >> name)) {
                error = where + "'" + verb + "' needs a button name";
                return false;
            }
            do {
                U32 bit = 0;
                if (!ButtonByName(name, bit)) {
                    error = where + "unknown button '" + name +
                            "' (A, B, L, R, UP, DOWN, LEFT, RIGHT, HINT, PAUSE, MENU)";
                    return false;
                }
                c.buttons |= bit;
            } while (words >> name);
        } else if (verb == "touch") {
            c.kind = ScriptCommand::kTouch;
            if (!(words >> c.x >> c.y) || c.x < 0 || c.x >= 320 || c.y < 0 || c.y >= 240) {
                error = where + "'touch' needs X Y inside the 320 x 240 screen";
                return false;
            }
        } else if (verb == "untouch") {
            c.kind = ScriptCommand::kUntouch;
        } else {
            error = where + "unknown command '" + verb + "' (press, release, touch, untouch)";
            return false;
        }
        std::string extra;
        if (c.kind != ScriptCommand::kPress && c.kind != ScriptCommand::kRelease && (words >> extra)) {
            error = where + "unexpected '" + extra + "'";
            return false;
        }
        s_script.emplace(tick, c);
    }
    return true;
}

void ApplyInputScript(long tick) {
    auto range = s_script.equal_range(tick);
    for (auto it = range.first; it != range.second; ++it) {
        const ScriptCommand& c = it->second;
        switch (c.kind) {
        case ScriptCommand::kPress:
            SetButtons(GetHeldButtons() | c.buttons);
            break;
        case ScriptCommand::kRelease:
            SetButtons(GetHeldButtons() & ~c.buttons);
            break;
        case ScriptCommand::kTouch:
            TouchDown(c.x, c.y);
            break;
        case ScriptCommand::kUntouch:
            TouchUp();
            break;
        }
    }
}

}  // namespace Host
