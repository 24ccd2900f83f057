// The standard library's assertion report (expression, path, line, function)
// for the few engine checks that end the application without the fatal error
// screen.
// Kept: active whatever NDEBUG says: the checks that use it guard memory in
// every build.
#pragma once
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void StdAssertionFailed(const char* expression, const char* path, unsigned line,
                                            const char* function) {
    fflush(stdout);
    fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", path, line, function, expression);
    fflush(stderr);
    abort();
}

inline void StdAssertUnless(bool condition, const char* expression, const char* path, unsigned line,
                            const char* function) {
    if (!condition)
        StdAssertionFailed(expression, path, line, function);
}
