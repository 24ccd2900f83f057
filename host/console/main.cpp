// The application manager: loads a title's module and drives it.
#include <execinfo.h>
#include <signal.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>
#include "HostRuntime.h"

namespace {

#ifndef __SANITIZE_ADDRESS__  // the sanitizers' own report is the better one there
// write(2) only from here on: these run inside a signal handler.
void WriteText(const char* text) {
    size_t left = strlen(text);
    while (left > 0) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n <= 0)
            return;
        text += n;
        left -= static_cast<size_t>(n);
    }
}

void WriteNumber(long n) {
    char digits[24];
    size_t at = sizeof digits;
    digits[--at] = '\0';
    const bool negative = n < 0;
    unsigned long u = negative ? 0ul - static_cast<unsigned long>(n) : static_cast<unsigned long>(n);
    do {
        digits[--at] = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u != 0 && at > 1);
    if (negative)
        digits[--at] = '-';
    WriteText(digits + at);
}

// A crash says which signal and tick it came in, with the stack, so that a
// run that ended on one (a test's "exit 139") can be placed afterwards; then
// the signal takes its default course, so the exit status and any core dump
// are as without this handler.
void OnFatalSignal(int sig) {
    WriteText("console: fatal signal ");
    WriteNumber(sig);
    WriteText(" (");
    WriteText(sig == SIGSEGV  ? "SIGSEGV"
              : sig == SIGBUS ? "SIGBUS"
              : sig == SIGFPE ? "SIGFPE"
              : sig == SIGILL ? "SIGILL"
                              : "SIGABRT");
    WriteText(") in tick ");
    WriteNumber(Host::CurrentTick());
    WriteText("; stack:\n");
    void* frames[64];
    const int n = backtrace(frames, 64);
    backtrace_symbols_fd(frames, n, STDERR_FILENO);
    raise(sig);  // the handler was reset on entry: this ends the process
}

void InstallCrashReport() {
    // Its own stack, so that a stack overflow is reported too.
    static char altStack[64 * 1024];
    stack_t ss;
    memset(&ss, 0, sizeof ss);
    ss.ss_sp = altStack;
    ss.ss_size = sizeof altStack;
    sigaltstack(&ss, nullptr);
    // backtrace loads its unwinder on first use, which may allocate: not
    // inside the handler.
    void* warm[1];
    backtrace(warm, 1);
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = OnFatalSignal;
    sa.sa_flags = SA_RESETHAND | SA_NODEFER | SA_ONSTACK;
    for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(sig, &sa, nullptr);
}
#else
void InstallCrashReport() {}
#endif

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// The sanitizer run-time of Debian 12's compilers records each dynamic TLS
// block (a library loaded with dlopen, as the GL driver is) when it is first
// used, and takes a block that starts 16 bytes into a page for one with the
// header old C libraries put before it: it reads the 16 bytes before the
// block, the allocator's own header, as the block's start and size. The leak
// check at exit then scans that made-up range and its tracer dies on the
// first unmapped page ("Tracer caught signal 11", no leak check at all).
// Where the GL driver's block lands moves with every allocation made before
// it: with shaders compiled at run time (an empty or disabled shader cache)
// some runs hit it. Not recording the blocks is safe for the leak check: each
// is a heap block reachable from its thread's DTV, scanned like any other.
// The environment's ASAN_OPTIONS still override this.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv) {
    // Standard output is usually a log file: line by line, so that what it
    // holds when a run ends abruptly is everything printed up to then, not
    // the last whole 4 KB block.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    InstallCrashReport();
    Host::Options options;
    std::string error;
    if (!Host::ParseOptions(argc, argv, options, error)) {
        if (!error.empty())
            fprintf(stderr, "console: %s\n", error.c_str());
        fputs(Host::UsageText(), error.empty() ? stdout : stderr);
        return error.empty() ? 0 : 2;
    }
    if (!Host::Init(options))
        return Host::InitFailureStatus();
    int status = Host::RunTitle();
    Host::Shutdown();
    return status;
}
