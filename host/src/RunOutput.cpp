// The outputs another program may read while the run goes on: the audio log
// (--audio-log) and the ticks the input waits for (--input-ack). Either may
// be a regular file, a device or a pipe or FIFO: the playthrough driver and
// the fight planner read them through a pipe as the run goes. A FIFO is
// opened without blocking, since a reader that never comes would hold the
// start for ever; the one that has none within a second stops the console.
// A write that fails is said once, with why, and that output is closed: a log
// with a line missing in its middle would tell a wrong story. A regular file
// is cut back to its last whole line first (a full disk takes part of a
// line), so whoever reads it afterwards reads whole lines, as the learning
// log does.
//
// They are opened when the run starts (a FIFO's reader wait belongs there)
// but a regular file is cut to nothing only once the run holds its profile
// folder: a second console pointed at the files of one already running is
// refused at that folder, and must leave that console's files as they are.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include "HostInternal.h"

namespace Host {

namespace {

struct Output {
    const char* option;
    const char* what;   // for the messages: "cannot write <what> <path>"
    const char* after;  // what a failed write means for the rest of the run
    std::string path;
    int fd = -1;
    bool regular = false;       // a regular file: a line cut short can be taken back
    bool emptyPending = false;  // a regular file, not cut to nothing yet
    off_t whole = 0;            // where its last whole line ends
};

Output s_audioLog = {
    "--audio-log", "the audio log", "the run's later audio calls are not logged", {}, -1, false, false, 0};
Output s_inputAck = {"--input-ack",
                     "the input acknowledgements to",
                     "no more are written, and the input still decides each tick",
                     {},
                     -1,
                     false,
                     false,
                     0};

const long kReaderWaitMs = 1000;
const long kRetryMs = 10;

long MonotonicMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Opens o.path for writing, as fopen's "w" does but for cutting a regular
// file short, which EmptyNow does later. A FIFO without a reader
// refuses a non-blocking open (ENXIO) until one comes: it is tried again
// for a second, on the real clock whatever clock the run keeps.
bool Open(Output& o, const std::string& path, bool& noReader, std::string& why) {
    noReader = false;
    o.path = path;
    const long until = MonotonicMs() + kReaderWaitMs;
    int fd;
    for (;;) {
        fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != ENXIO || MonotonicMs() >= until)
            break;
        usleep(kRetryMs * 1000);
    }
    if (fd < 0) {
        noReader = errno == ENXIO;
        why = strerror(errno);
        return false;
    }
    // From here on a write waits for a slow reader, as it always did.
    const int flags = fcntl(fd, F_GETFL);
    struct stat st;
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0 || fstat(fd, &st) != 0) {
        why = strerror(errno);
        close(fd);
        return false;
    }
    // A reader that goes away is not a reason for the run to die of SIGPIPE:
    // the write fails and says so.
    if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode))
        signal(SIGPIPE, SIG_IGN);
    o.fd = fd;
    o.regular = S_ISREG(st.st_mode);
    o.emptyPending = o.regular;
    o.whole = 0;
    return true;
}

void Fail(Output& o, int error, const std::string& also = "") {
    fprintf(stderr, "console: cannot write %s %s: %s%s; %s\n", o.what, o.path.c_str(), strerror(error), also.c_str(),
            o.after);
    close(o.fd);
    o.fd = -1;
}

// A regular file starts empty: what an earlier run left there goes now,
// before this run's first line. Nothing has been written to it yet, so its
// position is still the file's start.
void EmptyNow(Output& o) {
    if (o.fd < 0 || !o.emptyPending)
        return;
    o.emptyPending = false;
    if (ftruncate(o.fd, 0) != 0)
        Fail(o, errno);
}

// One line, whole or (for a regular file) not at all.
void Write(Output& o, const std::string& text) {
    // A run in the tests' own process claims no profile folder: its first
    // line empties the file instead.
    EmptyNow(o);
    if (o.fd < 0)
        return;
    size_t done = 0;
    int error = 0;
    while (done < text.size()) {
        const ssize_t n = write(o.fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            error = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (done == text.size()) {
        o.whole += static_cast<off_t>(done);
        return;
    }
    // The disk took part of the line: it goes again, so the file ends on
    // the last line that was written whole.
    std::string also;
    if (done > 0 && o.regular && ftruncate(o.fd, o.whole) != 0)
        also = std::string("; cutting its last line back failed: ") + strerror(errno);
    Fail(o, error, also);
}

void Close(Output& o) {
    if (o.fd >= 0)
        close(o.fd);
    o.fd = -1;
    o.path.clear();
    o.regular = false;
    o.emptyPending = false;
    o.whole = 0;
}

}  // namespace

int OpenRunOutputs(std::string& error) {
    CloseRunOutputs();
    const Options& options = GetOptions();
    struct Wanted {
        Output& output;
        std::string path;
        bool needed;  // the run cannot go on without it
    };
    Wanted wanted[] = {
        {s_inputAck, options.inputScript == "-" ? options.inputAck : std::string(), true},
        {s_audioLog, options.audioLogPath, false},
    };
    for (Wanted& w : wanted) {
        if (w.path.empty())
            continue;
        bool noReader = false;
        std::string why;
        if (Open(w.output, w.path, noReader, why))
            continue;
        if (noReader) {
            error = std::string("nothing reads the FIFO ") + w.path + " (" + w.output.option +
                    "): no reader came within a second, so the console does not start";
            CloseRunOutputs();
            return kNoReaderExitStatus;
        }
        if (w.needed) {
            error = std::string("cannot write ") + w.output.what + " " + w.path + ": " + why;
            CloseRunOutputs();
            return 1;
        }
        fprintf(stderr, "console: cannot write %s %s: %s\n", w.output.what, w.path.c_str(), why.c_str());
    }
    return 0;
}

void EmptyRunOutputs() {
    EmptyNow(s_inputAck);
    EmptyNow(s_audioLog);
}

void CloseRunOutputs() {
    Close(s_audioLog);
    Close(s_inputAck);
}

bool AudioLogOpen() { return s_audioLog.fd >= 0; }

void WriteAudioLog(const std::string& line) { Write(s_audioLog, line + "\n"); }

void WriteInputAck(long tick) { Write(s_inputAck, std::to_string(tick) + "\n"); }

}  // namespace Host
