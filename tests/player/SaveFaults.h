// Disk faults for the save reader, injected through link-time wraps of open
// and fread (tests/player/CMakeLists.txt): running as root, the tests cannot
// make a file unreadable with its mode bits, and no disk here fails on cue.
#pragma once
#include <string>

namespace savefaults {

// Every open(2) of path fails with error until Clear.
void FailOpen(const std::string& path, int error);
// Every fread of a stream open on the file now at path (the same inode)
// fails with error, the stream's error flag set, until Clear.
void FailRead(const std::string& path, int error);
void Clear();
// How many calls failed because of this since the last Clear: a test checks
// it, so that it never passes on a fault that was not there.
int Injected();

}  // namespace savefaults
