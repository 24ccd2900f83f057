// How to run a command in a mount namespace of its own, where a small tmpfs
// can be mounted and filled (a disk that is full, or fills during the run):
// as root, or as a user mapped to root in a user namespace.
#pragma once
#include <cstdlib>
#include <string>

#include "RunConsole.h"

namespace testsupport {

// The unshare command to put before `sh -c ...`; empty, with why, when this
// machine allows neither.
inline std::string MountNamespace(std::string* why) {
    const std::string dir = MakeTempDir("mount-probe");
    for (const char* unshare : {"unshare --mount", "unshare --map-root-user --mount"}) {
        const std::string probe =
            std::string(unshare) + " sh -c 'mount -t tmpfs -o size=64k tmpfs \"$0\"' '" + dir + "' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0)
            return unshare;
    }
    *why = "no mount namespace can be made here (neither as root nor in a user namespace), so no full disk";
    return "";
}

}  // namespace testsupport
