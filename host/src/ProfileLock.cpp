// One console a profile folder. The console that starts on a folder takes an
// exclusive flock on its lock file and keeps it for the run; a second console
// on the same folder is refused before its title starts, since the last of
// two runs to save would win and the other's progress be lost. The kernel
// drops the lock when the process ends however it ends, so a console that was
// killed never blocks the next one. Holding the lock also tells that the
// temporary files of an atomic write lying in the folder belong to no live
// console: they are removed.
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include "HostRuntime.h"
#include "ServicesInternal.h"

namespace Host {
namespace Services {

namespace {

const char kLockName[] = ".console.lock";

int s_lockFd = -1;
std::string s_claimed;  // the profile folder this run started on, once claimed
bool s_goneSaid = false;

// ".NAME.tmp-XXXXXX", the name fopenAtomic gives its temporary file.
bool IsAtomicTempName(const std::string& name) {
    const std::string mark = ".tmp-";
    const size_t kRandom = 6;
    if (name.size() < 1 + 1 + mark.size() + kRandom || name[0] != '.')
        return false;
    const size_t at = name.size() - kRandom - mark.size();
    if (name.compare(at, mark.size(), mark) != 0)
        return false;
    for (size_t i = name.size() - kRandom; i < name.size(); ++i) {
        if (!isalnum(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

// The folders the platform and the game write atomically lie at most four
// levels down (playerN/GameData/<title>/, GameData/<title>/all/).
void RemoveStaleTemps(const std::string& folder, int depth) {
    DIR* d = opendir(folder.c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            if (depth > 0)
                RemoveStaleTemps(path + "/", depth - 1);
        } else if (S_ISREG(st.st_mode) && IsAtomicTempName(name)) {
            if (unlink(path.c_str()) == 0)
                printf("console: removed %s, left by a console that was stopped while writing\n", path.c_str());
            else
                fprintf(stderr, "console: cannot remove the stale file %s: %s\n", path.c_str(), strerror(errno));
        }
    }
    closedir(d);
}

}  // namespace

bool ClaimProfileFolder(std::string& error) {
    ReleaseProfileFolder();
    const std::string folder = ProfileDir();
    if (!MakeFolders(folder)) {
        // As before there was a lock: the run goes on, and each save that
        // fails says so.
        fprintf(stderr, "console: cannot create the profile folder %s: %s\n", folder.c_str(), strerror(errno));
        return true;
    }
    const std::string path = folder + kLockName;
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A folder the console may not write to: nothing is saved there
        // anyway, and every failed save says so.
        fprintf(stderr, "console: cannot lock the profile folder %s (%s): a second console on it would go unnoticed\n",
                folder.c_str(), strerror(errno));
        s_claimed = folder;
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        char pid[32] = {0};
        ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
        close(fd);
        std::string who = "another console";
        if (n > 0) {
            pid[n] = '\0';
            pid[strcspn(pid, "\n")] = '\0';
            who += " (process " + std::string(pid) + ")";
        }
        if (why == EWOULDBLOCK)
            error = "the profile folder " + folder + " is in use by " + who +
                    "; a second console on it would lose one run's progress, so this one does not start";
        else
            error = "cannot lock the profile folder " + folder + ": " + strerror(why);
        return false;
    }
    char pid[32];
    const int len = snprintf(pid, sizeof pid, "%ld\n", static_cast<long>(getpid()));
    // A number that cannot be written (a full disk) only leaves it out of a
    // second console's message.
    const bool noted = ftruncate(fd, 0) == 0 && pwrite(fd, pid, static_cast<size_t>(len), 0) == len;
    (void)noted;
    s_lockFd = fd;
    s_claimed = folder;
    s_goneSaid = false;
    RemoveStaleTemps(folder, 4);
    return true;
}

void ReleaseProfileFolder() {
    if (s_lockFd >= 0)
        close(s_lockFd);
    s_lockFd = -1;
    s_claimed.clear();
    s_goneSaid = false;
}

bool ProfileFolderGone(const std::string& path) {
    if (s_claimed.empty() || path.compare(0, s_claimed.size(), s_claimed) != 0 || IsFolder(s_claimed))
        return false;
    if (!s_goneSaid) {
        s_goneSaid = true;
        fprintf(stderr,
                "console: the profile folder %s has gone (a disk taken away?); it is not made again, so "
                "what this run saves there fails\n",
                s_claimed.c_str());
    }
    return true;
}

}  // namespace Services
}  // namespace Host
