// A console that takes its script from a pipe (--input -): it runs a tick
// only once a line for it or a later one has come, so a test holds it where
// it wants it, alive, with its profile folder in use.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "RunConsole.h"

namespace testsupport {

class HeldConsole {
public:
    // The acknowledgements (--input-ack) come through a pipe of the test's,
    // or, with ackFile, go to that file, which RunTo then reads. The script
    // goes through a pipe, or, with inputFifo, through that FIFO (which
    // another program may then find by its name).
    explicit HeldConsole(const std::vector<std::string>& args, const std::string& ackFile = "",
                         const std::string& inputFifo = "")
        : ackFile_(ackFile) {
        output_ = MakeTempDir("held") + "/output.txt";
        int in[2] = {-1, -1}, ack[2] = {-1, -1};
        // The test's end of a FIFO is opened for reading and writing, so it
        // opens at once; only the console reads from it.
        if (!inputFifo.empty() && (in[1] = open(inputFifo.c_str(), O_RDWR | O_CLOEXEC)) < 0)
            return;
        if ((inputFifo.empty() && pipe(in) != 0) || (ackFile_.empty() && pipe(ack) != 0))
            return;
        pid_ = fork();
        if (pid_ == 0) {
            if (!inputFifo.empty() && (in[0] = open(inputFifo.c_str(), O_RDONLY)) < 0)
                _exit(126);
            dup2(in[0], 0);
            close(in[1]);
            if (ack[0] >= 0)
                close(ack[0]);
            if (!freopen(output_.c_str(), "w", stdout))
                _exit(126);
            dup2(fileno(stdout), 2);
            const std::string ackPath = ackFile_.empty() ? "/dev/fd/" + std::to_string(ack[1]) : ackFile_;
            std::vector<std::string> all = {CONSOLE_PATH, "--input", "-", "--input-ack", ackPath};
            all.insert(all.end(), args.begin(), args.end());
            std::vector<char*> argv;
            for (std::string& a : all)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            alarm(120);
            execv(CONSOLE_PATH, argv.data());
            _exit(127);
        }
        if (in[0] >= 0)
            close(in[0]);
        input_ = in[1];
        if (ack[1] >= 0) {
            close(ack[1]);
            acks_ = fdopen(ack[0], "r");
        }
    }
    ~HeldConsole() {
        if (pid_ > 0)
            Kill();
        if (acks_)
            fclose(acks_);
    }
    HeldConsole(const HeldConsole&) = delete;
    HeldConsole& operator=(const HeldConsole&) = delete;

    pid_t Pid() const { return pid_; }
    // Lets the console run up to tick and returns once it waits for the next.
    bool RunTo(long tick) {
        const std::string line = "tick " + std::to_string(tick) + "\n";
        if (input_ < 0 || write(input_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return false;
        long waiting = -1;
        if (acks_) {
            while (waiting <= tick && fscanf(acks_, "%ld", &waiting) == 1) {}
            return waiting > tick;
        }
        // From the file: its last whole line, until the console has ended
        // (its alarm stops one that hangs).
        for (;;) {
            const std::string text = ReadFile(ackFile_);
            for (size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1) {
                // Its number, past anything else before it (NUL bytes where
                // the file was cut short under the console).
                const size_t digits = text.find_first_of("0123456789", from);
                if (digits < end)
                    waiting = std::atol(text.c_str() + digits);
            }
            if (waiting > tick)
                return true;
            siginfo_t ended = {};
            if (waitid(P_PID, static_cast<id_t>(pid_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 || ended.si_pid != 0)
                return false;  // it has ended (Finish still collects it)
            usleep(10000);
        }
    }
    // Ends its input: it runs to its last frame. Returns its exit status.
    int Finish() {
        close(input_);
        input_ = -1;
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    void Kill() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
        if (input_ >= 0)
            close(input_);
        input_ = -1;
    }
    std::string Output() const { return ReadFile(output_); }

private:
    pid_t pid_ = -1;
    int input_ = -1;
    FILE* acks_ = nullptr;
    std::string ackFile_;
    std::string output_;
};

}  // namespace testsupport
