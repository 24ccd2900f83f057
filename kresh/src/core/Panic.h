// The end of the run for broken invariants and broken data: the fatal error
// screen with the message. Never returns.
#pragma once
#include <cstdarg>

[[noreturn]] void Panic(const char* message);
[[noreturn]] void Panicf(const char* format, ...) __attribute__((format(printf, 1, 2)));

[[noreturn]] void BlueScreen(const char* message);
[[noreturn]] void BlueScreenv(const char* format, va_list args);
[[noreturn]] void BlueScreenf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// This platform offers no debugger, so every fatal condition reaches the screen.
bool IsOnDebugger();

// The engine's and the game's assertion: "path, line: expression". The path
// and line are fixed texts of each check, so messages stay the same whatever
// file layout builds them.
inline void PanicUnless(bool condition, const char* path, int line, const char* expression) {
    if (!condition)
        Panicf("%s, %d: %s\n", path, line, expression);
}
