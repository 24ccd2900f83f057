// Files that must be regular files. A pipe, a device or a folder in a file's
// place is refused when it is opened, never read from or written to: a pipe
// with nobody on its other end would hold the reader (or writer) for ever,
// and a folder opens but reads as an error.
#pragma once
#include <sys/types.h>
#include <cstdio>

// open(2) with flags (O_RDONLY, or O_WRONLY / O_RDWR with O_APPEND, O_CREAT),
// made without blocking and kept only when fstat says it is a regular file;
// the descriptor then blocks as usual. -1 on failure with errno set; for
// something other than a regular file *notRegular (when given) is set too.
int OpenRegularFile(const char* path, int flags, mode_t mode = 0666, bool* notRegular = nullptr);

// The same as a stream: mode "r", "rb", "a" or "ab".
FILE* fopenRegular(const char* path, const char* mode, bool* notRegular = nullptr);

// Why an open of path failed, for a message: "not a regular file" when
// notRegular, else the text of error.
const char* OpenFailureText(int error, bool notRegular);
