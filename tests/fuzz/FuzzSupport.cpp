/*
 * Damages seed files, runs each result through a loader in a forked child, and turns the way the
 * child ended into a verdict. FuzzTarget picks a seed and has the Mutator damage it in the parent,
 * then RunIsolated runs the target on it and reads the child's stderr and exit status. The random
 * state advances only in the parent, so a case depends on the seed number and the draws before it,
 * not on what a loader did. RunRegressionFiles sends kept inputs down the same path without
 * mutation.
 */
#include "FuzzSupport.h"

#include "FuzzLoaders.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace fuzztest {

// clang-format off
const std::vector<std::string> kTextTokens = {
    "{", "}", "[", "]", "\"", ",", ":", "=", "\n", " ", "\t", "#", "-1", "0", "4294967296", "1e999", "-0x",
    "null", "true", "\"\\u0000\"", "\\", "\xC3", "\xF0\x9F", "\xFF", std::string(1, '\0'), "tick", "press",
    "touch", "9223372036854775808", std::string(300, 'x'),
};
// clang-format on

namespace {

// The order matters: the single-byte edit draws from the first seven entries only, which are the
// ones that fit in a byte.
const uint32_t kInteresting[] = {0,      1,      2,      3,       0x7F,       0x80,       0xFF,      0x100,
                                 0x7FFF, 0x8000, 0xFFFF, 0x10000, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

// Base 0 lets the variable be decimal, hex or octal: "0x10" gives 16. Unset or empty gives the
// fallback, while text that is no number gives 0.
uint32_t EnvNumber(const char* name, uint32_t fallback) {
    const char* v = std::getenv(name);
    return v && *v ? static_cast<uint32_t>(std::strtoul(v, nullptr, 0)) : fallback;
}

}  // namespace

// Adding, removing or reordering a draw in here changes all later cases of a given seed number, so
// old case numbers no longer lead to the same input.
Bytes Mutator::Mutate(const Bytes& seed, bool text, std::string& what) {
    Bytes b = seed;
    const uint32_t edits = 1 + Below(4);
    char note[96];
    for (uint32_t e = 0; e < edits; ++e) {
        const uint32_t size = static_cast<uint32_t>(b.size());
        // Operations 7 and 8 exist for text only. Two of the numbers share the field edit, which
        // makes it twice as likely as a bit flip.
        uint32_t op = Below(text ? 9 : 7);
        // An earlier cut can leave nothing, and the other edits need a byte to work on, so an
        // empty input can only grow.
        if (size == 0)
            op = 6;
        switch (op) {
        case 0: {  // one bit
            uint32_t at = Below(size), bit = Below(8);
            b[at] ^= uint8_t(1u << bit);
            std::snprintf(note, sizeof note, "flip %u.%u; ", at, bit);
            break;
        }
        case 1: {  // an interesting byte
            uint32_t at = Below(size);
            b[at] = uint8_t(kInteresting[Below(7)]);
            std::snprintf(note, sizeof note, "byte %u=%u; ", at, b[at]);
            break;
        }
        case 2:
        case 3: {  // a count, length or offset field: mostly in the header
            const uint32_t width = Below(2) ? 4 : 2;
            // The note is emptied because it would otherwise still hold the previous edit's text,
            // or nothing set at all on the first edit.
            if (size < width) {
                note[0] = 0;
                break;
            }
            uint32_t at = Below(3) ? Below(std::min<uint32_t>(size, 64)) : Below(size);
            // Rounds down to a multiple of the width, as fields tend to be aligned: 13 becomes 12
            // for a width of 4. In a file of 14 bytes that field would end at 16, so it moves back
            // to 10.
            at &= ~(width - 1);
            if (at + width > size)
                at = size - width;
            uint32_t v;
            switch (Below(4)) {
            case 0:
                // One less than the file size, the size itself or one more: 99, 100 or 101 for 100
                // bytes, to hit off-by-one bounds checks.
                v = size + Below(3) - 1;
                break;
            case 1:
                v = static_cast<uint32_t>(rng_());
                break;
            default:
                v = kInteresting[Below(sizeof kInteresting / sizeof kInteresting[0])];
                break;
            }
            // Stored low byte first whatever the host's byte order; a two-byte field takes only
            // the low half, so 0x12345 is stored as 45 23.
            for (uint32_t k = 0; k < width; ++k)
                b[at + k] = uint8_t(v >> (8 * k));
            std::snprintf(note, sizeof note, "u%u@%u=0x%X; ", 8 * width, at, v);
            break;
        }
        case 4: {  // cut short: often inside the header
            uint32_t to = Below(2) ? Below(std::min<uint32_t>(size, 80)) : Below(size);
            b.resize(to);
            std::snprintf(note, sizeof note, "cut %u; ", to);
            break;
        }
        case 5: {  // a range taken out or repeated
            // The length stops at the end of the data: with 10 bytes and a start of 7 it is 1 to
            // 3.
            uint32_t at = Below(size), len = 1 + Below(std::min<uint32_t>(size - at, 64));
            if (Below(2)) {
                b.erase(b.begin() + at, b.begin() + at + len);
                std::snprintf(note, sizeof note, "erase %u+%u; ", at, len);
            } else {
                // Copied out first, since inserting a vector's own range into itself is not
                // allowed: the insert may move the storage.
                Bytes part(b.begin() + at, b.begin() + at + len);
                b.insert(b.begin() + Below(size + 1), part.begin(), part.end());
                std::snprintf(note, sizeof note, "repeat %u+%u; ", at, len);
            }
            break;
        }
        case 6: {  // bytes added at the end
            uint32_t len = 1 + Below(16);
            for (uint32_t k = 0; k < len; ++k)
                b.push_back(uint8_t(rng_()));
            std::snprintf(note, sizeof note, "append %u; ", len);
            break;
        }
        default: {  // text: a token put in, or in place of a byte
            const std::string& t = kTextTokens[Below(static_cast<uint32_t>(kTextTokens.size()))];
            uint32_t at = Below(size + 1);
            // Operation 8 replaces a byte and 7 only inserts. At the very end there is no byte to
            // replace, so both append.
            if (op == 8 && at < size)
                b.erase(b.begin() + at);
            b.insert(b.begin() + at, t.begin(), t.end());
            std::snprintf(note, sizeof note, "token@%u len %zu; ", at, t.size());
            break;
        }
        }
        what += note;
    }
    return b;
}

bool FatalNamesFile(const std::string& message, const std::string& mustName) {
    // For "a|b" the pieces tried are "a" from 0 and "b" from 2; then from is 4, past the size of
    // 3, and the loop ends. An empty piece matches any message.
    for (size_t from = 0; from <= mustName.size();) {
        size_t bar = mustName.find('|', from);
        if (bar == std::string::npos)
            bar = mustName.size();
        if (message.find(mustName.substr(from, bar - from)) != std::string::npos)
            return true;
        from = bar + 1;
    }
    return false;
}

const Target& LoaderTarget(const std::string& name) {
    for (const Target& t : LoaderTargets())
        if (name == t.name)
            return t;
    std::fprintf(stderr, "no fuzz target \"%s\" in this program\n", name.c_str());
    std::abort();
}

Verdict RunIsolated(const std::function<void()>& body, const std::string& mustName, unsigned timeoutSeconds) {
    Verdict v;
    int fds[2];
    if (pipe(fds) != 0) {
        v.ok = false;
        v.why = "pipe failed";
        return v;
    }
    // Output still buffered at the fork would be copied into the child and written a second time
    // by its own flush.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        dup2(fds[1], 2);
        close(fds[1]);
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, 1);
        // Nothing here handles SIGALRM, so its default action kills the child, and the parent
        // reads that signal as a hang.
        alarm(timeoutSeconds);
        body();
        std::fflush(stdout);
        std::fflush(stderr);
        // Skips the exit handlers and static destructors inherited from the parent, which belong
        // to the test program.
        _exit(0);
    }
    // While the parent held its own write end open, the read loop below would never see the end of
    // the pipe.
    close(fds[1]);
    std::string err;
    char buf[4096];
    // Drained before waiting: a child with more output than the pipe holds would block on writing
    // and never exit.
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) != 0;) {
        if (n < 0)
            break;
        err.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // Checked ahead of the exit status, because a sanitizer may end the process with status 1,
    // like the fatal error, or print a runtime error and let it go on to status 0.
    const bool sanitizer =
        err.find("Sanitizer") != std::string::npos || err.find("runtime error:") != std::string::npos;
    if (sanitizer) {
        v.ok = false;
        v.why = "sanitizer report";
    } else if (WIFSIGNALED(status)) {
        v.ok = false;
        v.why = WTERMSIG(status) == SIGALRM ? "hang (time limit)" : "signal " + std::to_string(WTERMSIG(status));
    } else if (WEXITSTATUS(status) == 1) {
        v.rejected = true;
        if (std::getenv("BRINEHOLD_FUZZ_VERBOSE"))
            std::printf("  stopped: %s\n", err.substr(0, err.find('\n')).c_str());
        if (!mustName.empty() && !FatalNamesFile(err, mustName)) {
            v.ok = false;
            v.why = "fatal error not naming " + mustName;
        }
    } else if (WEXITSTATUS(status) != 0) {
        v.ok = false;
        v.why = "exit status " + std::to_string(WEXITSTATUS(status));
    }
    if (!v.ok)
        v.why += ": " + err.substr(err.size() > 1500 ? err.size() - 1500 : 0);
    return v;
}

std::vector<std::string> FuzzTarget(const Target& target, unsigned cases, uint32_t seed) {
    std::vector<std::string> faults;
    if (target.seeds.empty()) {
        faults.push_back(std::string(target.name) + ": no seed files");
        return faults;
    }
    cases = EnvNumber("BRINEHOLD_FUZZ_CASES", cases);
    Mutator m(EnvNumber("BRINEHOLD_FUZZ_SEED", seed));
    const char* keep = std::getenv("BRINEHOLD_FUZZ_KEEP");
    // The undamaged seeds first: each must load.
    for (size_t i = 0; i < target.seeds.size(); ++i) {
        Verdict v = RunIsolated([&] { target.run(target.seeds[i]); }, "");
        if (!v.ok)
            faults.push_back(std::string(target.name) + " seed " + std::to_string(i) + " itself: " + v.why);
    }
    unsigned rejected = 0, run = 0;
    // Faults of the seeds count towards the limit of five, which keeps a broken loader from
    // filling the report.
    for (unsigned c = 0; c < cases && faults.size() < 5; ++c, ++run) {
        const Bytes& base = target.seeds[m.Below(static_cast<uint32_t>(target.seeds.size()))];
        std::string what;
        const Bytes input = m.Mutate(base, target.text, what);
        Verdict v = RunIsolated([&] { target.run(input); }, target.fileName);
        rejected += v.rejected;
        if (v.ok)
            continue;
        faults.push_back(std::string(target.name) + " case " + std::to_string(c) + " (" + what + "): " + v.why);
        if (keep && *keep)
            WriteBytes(std::string(keep) + "/" + target.name + "-" + std::to_string(c), input);
    }
    std::printf("%s: %u cases, %u loaded, %u stopped on the fatal error, %zu faults\n", target.name, run,
                run - rejected, rejected, faults.size());
    return faults;
}

std::vector<std::string> RunRegressionFiles() {
    std::vector<std::string> faults;
    for (const Target& t : LoaderTargets()) {
        const std::string dir = std::string(BRINEHOLD_SOURCE_DIR) + "tests/fuzz/regressions/" + t.name;
        std::vector<std::string> names;
        // A target without a regression folder simply adds no cases.
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    names.push_back(e->d_name);
            closedir(d);
        }
        // readdir gives no fixed order; sorting keeps reports the same from run to run.
        std::sort(names.begin(), names.end());
        for (const std::string& name : names) {
            const Bytes input = ReadBytes(dir + "/" + name);
            Verdict v = RunIsolated([&] { t.run(input); }, t.fileName);
            if (!v.ok)
                faults.push_back(std::string(t.name) + " regression " + name + ": " + v.why);
        }
    }
    return faults;
}

std::vector<Bytes> FilesEnding(const std::string& dir, const std::vector<std::string>& suffixes, size_t limit) {
    std::vector<std::string> names;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string name = e->d_name, lower = name;
            for (char& ch : lower)
                ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            // Only the file name is lowered, so suffixes must be given in lower case. A name that
            // is nothing but the suffix does not match.
            for (const std::string& s : suffixes)
                if (lower.size() > s.size() && lower.compare(lower.size() - s.size(), s.size(), s) == 0)
                    names.push_back(name);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    std::vector<Bytes> out;
    // With 10 names and a limit of 3 the step is 3, which takes names 0, 3 and 6; the limit stops
    // it before 9.
    const size_t step = names.size() > limit ? names.size() / limit : 1;
    for (size_t i = 0; i < names.size() && out.size() < limit; i += step)
        out.push_back(ReadBytes(dir + "/" + names[i]));
    return out;
}

// A file that cannot be opened gives the same empty result as an empty one.
Bytes ReadBytes(const std::string& path) {
    Bytes b;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        uint8_t buf[65536];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;)
            b.insert(b.end(), buf, buf + n);
        std::fclose(f);
    }
    return b;
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
    // Opening for writing truncates, so no tail of a longer earlier case remains, and empty input
    // still leaves a file of length zero.
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!bytes.empty())
            std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
}

}  // namespace fuzztest
