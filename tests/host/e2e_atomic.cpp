// Atomic saves against a writer that dies or whose writes fall short, in a
// child process as a real run would be.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>
#include <string>
#include "AtomicFile.h"
#include "RunConsole.h"

using namespace testsupport;

namespace {

// A save file's worth of bytes that differ from anything written below.
std::string OldSave() {
    std::string s;
    for (int i = 0; i < 176; ++i)
        s += static_cast<char>(i * 7 + 3);
    return s;
}

// Runs body in a child process; returns its exit status, or 128 + signal.
int InChild(const std::function<int()>& body, const std::function<void(pid_t)>& whileRunning = {}) {
    pid_t pid = fork();
    if (pid == 0)
        _exit(body());
    if (whileRunning)
        whileRunning(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(AtomicSave, AWriterKilledBeforeTheCloseLeavesTheOldFileByteForByte) {
    std::string path = MakeTempDir("killed") + "/WMG_USERD_1";
    const std::string old = OldSave();
    WriteFile(path, old);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    int status = InChild(
        [&] {
            close(ready[0]);
            FILE* f = fopenAtomic(path.c_str(), "wb");
            if (!f)
                return 2;
            std::string fresh(100000, 'N');  // more than one buffer: much of it is on disk
            fwrite(fresh.data(), 1, fresh.size(), f);
            fflush(f);
            if (write(ready[1], "x", 1) != 1)
                return 3;
            for (;;)
                pause();  // killed here, before fcloseAtomic
        },
        [&](pid_t pid) {
            close(ready[1]);
            char c;
            ASSERT_EQ(read(ready[0], &c, 1), 1);
            EXPECT_EQ(ReadFile(path), old) << "a writer in progress changes nothing";
            kill(pid, SIGKILL);
        });
    close(ready[0]);
    EXPECT_EQ(status, 128 + SIGKILL);
    EXPECT_EQ(ReadFile(path), old);
}

TEST(AtomicSave, AShortWriteLeavesTheOldFileAndACompletedWriteReplacesIt) {
    struct Case {
        const char* what;
        size_t bytes;    // written in one fwrite
        long sizeLimit;  // the child's file-size limit; -1: none
        bool replaced;
    } cases[] = {
        {"the write itself falls short (more than a buffer)", 100000, 64, false},
        {"the buffered write fails when flushed at the close", 176, 64, false},
        {"a completed write", 176, -1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = MakeTempDir("short") + "/WMG_USERD_1";
        const std::string old = OldSave();
        WriteFile(path, old);
        const std::string fresh(c.bytes, 'N');
        // The child saves as the game does: write, then close with
        // fcloseAtomic whatever the write returned. It exits with 0 when
        // fcloseAtomic reported success, 1 when it reported failure.
        int status = InChild([&] {
            if (c.sizeLimit >= 0) {
                signal(SIGXFSZ, SIG_IGN);  // writes past the limit then fail with EFBIG
                struct rlimit lim = {static_cast<rlim_t>(c.sizeLimit), static_cast<rlim_t>(c.sizeLimit)};
                setrlimit(RLIMIT_FSIZE, &lim);
            }
            FILE* f = fopenAtomic(path.c_str(), "wb");
            if (!f)
                return 2;
            fwrite(fresh.data(), 1, fresh.size(), f);
            return fcloseAtomic(f) == 0 ? 0 : 1;
        });
        EXPECT_EQ(status, c.replaced ? 0 : 1);
        EXPECT_EQ(ReadFile(path), c.replaced ? fresh : old);
    }
}

}  // namespace
