// Checks for application code: a failed check is reported and the
// application goes on.
#pragma once

namespace BaseUtils {

// When condition is false, writes the file, line and message to standard
// error. Never stops the program.
void Assert(bool condition, const char* file, int line, const char* message);

}  // namespace BaseUtils
