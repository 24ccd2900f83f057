// Files that are replaced whole or not at all.
//
// fopenAtomic opens a temporary file beside path; what is written goes there.
// fcloseAtomic puts it in place of path only when every byte reached the disk:
// a writer that dies, a stream that had an error or a failed flush leaves the
// file that was there before exactly as it was.
#pragma once
#include <cstdio>
#include <string>

// Opens path like fopen. Modes that write ("w", "a", "r+" and their "b" and
// "+" forms) go to a temporary file in the same folder ("a" and "r+" start
// from a copy of the present content); "r" and "rb" open path itself. Null on
// failure, with errno set; a path in the console's profile folder after that
// folder has gone or been replaced by another (ProfileLock.cpp) fails so too,
// with ENOENT.
FILE* fopenAtomic(const char* path, const char* mode);

// Closes a stream from fopenAtomic. For a writing stream: flushes, syncs and,
// only when the stream had no error and the flush and sync succeeded, renames
// the temporary file over path; otherwise removes it and keeps the old file.
// Returns 0 when the new content is in place (or a read stream closed), EOF
// otherwise. A stream that fopenAtomic did not open is closed with fclose.
int fcloseAtomic(FILE* file);

// Moves a damaged file out of the way of the one that will replace it, to
// path + ".bad", or, when that name is taken (a copy kept before, which
// holds what it holds), to the first free one of path + ".bad.2", ".bad.3",
// …: a kept copy is never replaced. 0 with the new name in kept; -1 with
// errno set when the file stays where it is.
int KeepFileAside(const char* path, std::string& kept);
