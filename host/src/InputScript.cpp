// Scripted input: one command a line, delivered before the named tick's Update.
//   tick 30 press A        tick 45 release A
//   tick 60 touch 100 120  tick 61 untouch
//   tick 90                (no command: with input from a pipe, lets the run go on to tick 90)
// Blank lines are ignored; a '#' starts a comment, on a line of its own or
// after a command.
//
// The script comes from a regular file, read whole before the run, or from
// standard input ("-"), read as the run goes: a program on the other end of
// a pipe can then choose each input from what the run has done so far. Tick
// N runs only once a line for tick N or later has arrived, or the input has
// ended.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>
#include "ButtonMPI.h"
#include "HostInternal.h"
#include "RegularFile.h"

namespace Host {

namespace {

struct ScriptCommand {
    enum Kind { kNone, kPress, kRelease, kTouch, kUntouch } kind;
    U32 buttons;
    int x, y;
};

std::multimap<long, ScriptCommand> s_script;

// Input from standard input.
bool s_fromPipe = false;
bool s_pipeEnded = false;
long s_lastTick = -1;  // the highest tick a line has named so far
int s_lineNo = 0;
std::string s_pending;  // bytes read past the last whole line
long s_acked = -1;      // the tick last announced (--input-ack): once a tick, however the lines come

const char kPipeName[] = "<standard input>";
const size_t kMaxLineBytes = 4096;

// A line past that bound, from a file or from a pipe alike.
std::string LongLine(const std::string& where, int lineNo) {
    return where + ":" + std::to_string(lineNo) + ": line longer than " + std::to_string(kMaxLineBytes) + " bytes";
}

bool ButtonByName(const std::string& name, U32& bit) {
    using namespace Corvane::Tessel;
    // clang-format off
    static const std::pair<const char*, U32> kNames[] = {
        {"UP", kButtonUp},       {"DOWN", kButtonDown},   {"RIGHT", kButtonRight},
        {"LEFT", kButtonLeft},   {"A", kButtonA},         {"B", kButtonB},
        {"L", kButtonLeftShoulder}, {"R", kButtonRightShoulder}, {"PAUSE", kButtonPause},
        {"HINT", kButtonHint},   {"MENU", kButtonMenu},
    };
    // clang-format on
    for (auto& n : kNames) {
        if (name == n.first) {
            bit = n.second;
            return true;
        }
    }
    return false;
}

// Parses one line. A blank or comment line leaves tick at -1. Errors name
// `where` (file and line).
bool ParseLine(const std::string& line, const std::string& where, long& tick, ScriptCommand& c, std::string& error) {
    tick = -1;
    c = ScriptCommand();
    std::istringstream words(line.substr(0, line.find('#')));
    std::string first;
    if (!(words >> first))
        return true;
    long at = -1;
    if (first != "tick" || !(words >> at) || at < 0) {
        error = where + "expected 'tick N COMMAND'";
        return false;
    }
    std::string verb;
    if (!(words >> verb)) {
        tick = at;
        c.kind = ScriptCommand::kNone;
        return true;
    }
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
                error = where + "unknown button '" + name + "' (A, B, L, R, UP, DOWN, LEFT, RIGHT, HINT, PAUSE, MENU)";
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
    tick = at;
    return true;
}

[[noreturn]] void StopOnBadInput(const std::string& error) {
    // The run cannot go on without the input it was promised; the module
    // gets no exit, as on a fatal screen, but the platform's logs are closed.
    fprintf(stderr, "console: %s\n", error.c_str());
    Shutdown();
    fflush(nullptr);
    std::_Exit(1);
}

// Takes every whole line read so far into the script. `running` is the tick
// about to run: a line for an earlier tick came too late to be delivered.
void TakePipeLines(long running) {
    size_t start = 0;
    for (size_t nl; (nl = s_pending.find('\n', start)) != std::string::npos; start = nl + 1) {
        ++s_lineNo;
        std::string where = std::string(kPipeName) + ":" + std::to_string(s_lineNo) + ": ";
        long tick = -1;
        ScriptCommand c;
        std::string error;
        if (!ParseLine(s_pending.substr(start, nl - start), where, tick, c, error))
            StopOnBadInput(error);
        if (tick < 0)
            continue;
        if (tick < running)
            StopOnBadInput(where + "tick " + std::to_string(tick) + " arrived after tick " + std::to_string(running) +
                           " had begun");
        if (tick > s_lastTick)
            s_lastTick = tick;
        if (c.kind != ScriptCommand::kNone)
            s_script.emplace(tick, c);
    }
    s_pending.erase(0, start);
    // No command is near this long: a peer that sends no line ends is not
    // followed into unbounded memory.
    if (s_pending.size() > kMaxLineBytes)
        StopOnBadInput(LongLine(kPipeName, s_lineNo + 1));
}

bool InputWaiting() {
    pollfd p = {STDIN_FILENO, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

// Reads standard input until a line names `tick` or a later one, or the
// input ends. Whatever else has arrived by then is taken too, and a line
// begun is read to its end, so commands written together for one tick are
// delivered together however the reads cut them.
void WaitForPipeLines(long tick) {
    char buffer[4096];
    while (!s_pipeEnded) {
        const bool waiting = s_lastTick < tick;
        if (!waiting && s_pending.empty() && !InputWaiting())
            return;
        if (waiting && s_acked != tick)
            WriteInputAck(tick);
        if (waiting)
            s_acked = tick;
        ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            return;  // a power-off notice: run the tick, which delivers it
        if (n <= 0) {
            s_pipeEnded = true;
            if (!s_pending.empty())
                s_pending += '\n';  // a last line without its line end still counts
        } else {
            s_pending.append(buffer, static_cast<size_t>(n));
        }
        TakePipeLines(tick);
    }
}

// One line of a script read from a file, into the script.
bool TakeFileLine(const std::string& path, int lineNo, const std::string& line, std::string& error) {
    if (line.size() > kMaxLineBytes) {
        error = LongLine(path, lineNo);
        return false;
    }
    long tick = -1;
    ScriptCommand c;
    if (!ParseLine(line, path + ":" + std::to_string(lineNo) + ": ", tick, c, error))
        return false;
    if (tick >= 0 && c.kind != ScriptCommand::kNone)
        s_script.emplace(tick, c);
    return true;
}

}  // namespace

bool LoadInputScript(const std::string& path, std::string& error) {
    CloseInputScript();
    s_pipeEnded = false;
    s_lastTick = -1;
    s_lineNo = 0;
    s_acked = -1;
    if (path == "-") {
        // Where the ticks waited for are announced is opened with the run's
        // other outputs (RunOutput.cpp).
        s_fromPipe = true;
        return true;
    }
    // Only a regular file is read whole before the run. Anything else (a
    // FIFO, a pipe's /dev/fd/N, a device) may never end, or hold the start
    // until a writer comes, and another program's lines in it are not this
    // run's to take: a script that comes as the run goes is standard input's.
    bool notRegular = false;
    const int fd = OpenRegularFile(path.c_str(), O_RDONLY, 0, &notRegular);
    if (fd < 0) {
        struct stat st;
        if (!notRegular)
            error = "cannot read input script " + path;
        else if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            error = "input script " + path + " is a folder, not a file";
        else
            error = "input script " + path +
                    " (--input) is not a regular file; a script that comes from a pipe or a FIFO goes to standard "
                    "input: --input - < " +
                    path;
        return false;
    }
    char buffer[65536];
    std::string pending;
    int lineNo = 0;
    for (bool ended = false; !ended;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            close(fd);
            error = "cannot read input script " + path;
            return false;
        }
        ended = n == 0;
        pending.append(buffer, static_cast<size_t>(n));
        if (ended && !pending.empty() && pending.back() != '\n')
            pending += '\n';  // a last line without its line end still counts
        size_t start = 0;
        for (size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1) {
            ++lineNo;
            if (!TakeFileLine(path, lineNo, pending.substr(start, nl - start), error)) {
                close(fd);
                return false;
            }
        }
        pending.erase(0, start);
        // The same bound as from a pipe: a script means the same thing
        // whichever way it comes.
        if (pending.size() > kMaxLineBytes) {
            close(fd);
            error = LongLine(path, lineNo + 1);
            return false;
        }
    }
    close(fd);
    return true;
}

void CloseInputScript() {
    s_script.clear();
    s_fromPipe = false;
    s_pending.clear();
}

void ApplyInputScript(long tick) {
    if (s_fromPipe)
        WaitForPipeLines(tick);
    auto range = s_script.equal_range(tick);
    for (auto it = range.first; it != range.second; ++it) {
        const ScriptCommand& c = it->second;
        switch (c.kind) {
        case ScriptCommand::kNone:
            break;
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
    s_script.erase(range.first, range.second);
}

}  // namespace Host
