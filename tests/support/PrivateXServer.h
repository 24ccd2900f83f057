// An X server of the test's own (Xvfb) on a display number nobody uses, for
// tests that open a window; stopped when the object goes. ok() is false when
// Xvfb is not installed or would not start: such tests skip.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace testsupport {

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
                execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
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
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;
    bool ok() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace testsupport
