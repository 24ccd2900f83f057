// The console in a real window, on a private X server.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include "RunConsole.h"

using namespace testsupport;

namespace {

// Starts Xvfb on a display number of its own; stops it when done.
class PrivateXServer {
public:
    PrivateXServer() {
        for (int n = 90 + (getpid() % 400); n < 900 && pid_ <= 0; n += 7) {
            std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (access(lock.c_str(), F_OK) == 0)
                continue;
            display_ = ":" + std::to_string(n);
            pid_ = fork();
            if (pid_ == 0) {
                freopen("/dev/null", "w", stderr);
                execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 100 && access(lock.c_str(), F_OK) != 0; ++i)
                usleep(50000);
            usleep(200000);
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) != 0)
                pid_ = -1;  // it died: try another number
        }
    }
    ~PrivateXServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    bool ok() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

TEST(ConsoleWindow, DrawsInAWindowAndCapturesAt320x240) {
    PrivateXServer x;
    if (!x.ok())
        GTEST_SKIP() << "Xvfb is not available";
    std::string dir = MakeTempDir("window");
    std::string png = dir + "/win.png";
    ConsoleRun run = RunConsole({"--scale", "2", "--frames", "20", "--capture", "15:" + png, TEST_TITLE_DIR},
                                {{"DISPLAY", x.display()}, {"TESTAPP", "draw"}, {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_EQ(run.exitStatus, 0) << run.output;
    int w = 0, h = 0;
    std::vector<unsigned char> px;
    ASSERT_TRUE(ReadPng(png, w, h, px));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 240);
    // Red inside the rectangle drawn at x 10..109, y 20..69; blue outside.
    const unsigned char* in = &px[(static_cast<size_t>(40) * w + 50) * 4];
    const unsigned char* out = &px[(static_cast<size_t>(200) * w + 200) * 4];
    EXPECT_EQ(in[0], 255);
    EXPECT_EQ(in[2], 0);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(out[2], 255);
}

}  // namespace
