/*
 * Reports failed checks on stderr, then returns, so execution continues.
 */
#include "BaseUtils.h"
#include <cstdio>

namespace BaseUtils {

void Assert(bool condition, const char* file, int line, const char* message) {
    if (condition)
        return;
    // Passing null to %s is undefined.
    fprintf(stderr, "Assertion failed at %s:%d: %s\n", file ? file : "?", line, message ? message : "");
}

}  // namespace BaseUtils
