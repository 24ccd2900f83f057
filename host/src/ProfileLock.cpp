// One console a profile folder. The console that starts on a folder takes an
// exclusive flock on its lock file and keeps it for the run; a second console
// on the same folder is refused before its title starts, since the last of
// two runs to save would win and the other's progress be lost. The kernel
// drops the lock when the process ends however it ends, so a console that was
// killed never blocks the next one. A folder whose lock cannot be taken, for
// whatever reason, is not used at all: a console running unlocked is the very
// case the lock is there to prevent. Holding the lock also tells that the
// temporary files of the console's own atomic writes lying in the folder
// belong to no live console: they are removed.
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
#include <vector>
#include "HostRuntime.h"
#include "QRN.h"
#include "ServicesInternal.h"

namespace Host {
namespace Services {

namespace {

const char kLockName[] = ".console.lock";

int s_lockFd = -1;
std::string s_claimed;  // the profile folder this run started on, once claimed
dev_t s_claimedDev = 0;
ino_t s_claimedIno = 0;
bool s_goneSaid = false;

// The files the console writes whole (fopenAtomic), each in the one folder
// it writes it in, under the profile folder: the player's profile, and the
// two saves the title's facade names (the player's and the title-wide one).
// "%u" is a player's number, "%s" the title's game-data folder. Only their
// temporary names, ".NAME.tmp-XXXXXX", are ever removed.
struct AtomicFile {
    const char* folder;
    const char* name;
};
// clang-format off
const AtomicFile kAtomicFiles[] = {
    {"player%u/",                "profile.json"},
    {"player%u/GameData/%s/",    "WMG_USERD_%u"},
    {"GameData/%s/all/",         "WMG_GLOBALD"},
};
// clang-format on

std::string Fill(const char* pattern, U32 player, const std::string& title) {
    std::string out;
    for (const char* p = pattern; *p; ++p) {
        if (p[0] == '%' && p[1] == 'u') {
            out += std::to_string(player);
            ++p;
        } else if (p[0] == '%' && p[1] == 's') {
            out += title;
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}

// "." + file + ".tmp-" and the six letters or digits mkostemp puts there.
bool IsTempNameOf(const std::string& name, const std::string& file) {
    const std::string start = "." + file + ".tmp-";
    const size_t kRandom = 6;
    if (name.size() != start.size() + kRandom || name.compare(0, start.size(), start) != 0)
        return false;
    for (size_t i = start.size(); i < name.size(); ++i) {
        if (!isalnum(static_cast<unsigned char>(name[i])))
            return false;
    }
    return true;
}

void RemoveTempsOf(const std::string& folder, const std::string& file) {
    DIR* d = opendir(folder.c_str());
    if (!d)
        return;
    while (dirent* e = readdir(d)) {
        const std::string name = e->d_name;
        if (!IsTempNameOf(name, file))
            continue;
        const std::string path = folder + name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        if (unlink(path.c_str()) == 0)
            printf("console: removed %s, left by a console that was stopped while writing\n", path.c_str());
        else
            fprintf(stderr, "console: cannot remove the stale file %s: %s\n", path.c_str(), strerror(errno));
    }
    closedir(d);
}

// A player's folder: "player" and the number as PlayerDir writes it.
bool PlayerFolderNumber(const std::string& name, U32& player) {
    const std::string prefix = "player";
    if (name.size() <= prefix.size() || name.size() > prefix.size() + 9 ||
        name.compare(0, prefix.size(), prefix) != 0 || name[prefix.size()] == '0')
        return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        if (!isdigit(static_cast<unsigned char>(name[i])))
            return false;
    }
    player = static_cast<U32>(std::stoul(name.substr(prefix.size())));
    return true;
}

void RemoveStaleTemps(const std::string& folder) {
    const std::string title = TitleKey();
    std::vector<U32> players;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d)) {
            U32 player = 0;
            // The guest's files are never written.
            if (PlayerFolderNumber(e->d_name, player) && player != QRN::kGuestPlayerID)
                players.push_back(player);
        }
        closedir(d);
    }
    for (const AtomicFile& f : kAtomicFiles) {
        const bool perPlayer = strstr(f.folder, "%u") != nullptr;
        if (!perPlayer) {
            RemoveTempsOf(folder + Fill(f.folder, 0, title), Fill(f.name, 0, title));
            continue;
        }
        for (U32 player : players)
            RemoveTempsOf(folder + Fill(f.folder, player, title), Fill(f.name, player, title));
    }
}

// The profile folder, made when it is missing: with its parents for the
// default one, which a first run on a machine makes; on its own for one
// given with --profile-dir, since a mistyped path would otherwise start a
// fresh profile somewhere nobody looks.
bool MakeProfileFolder(const std::string& folder, std::string& error) {
    if (IsFolder(folder))
        return true;
    if (GetOptions().profileDir.empty()) {
        if (MakeFolders(folder))
            return true;
        error = "cannot make the profile folder " + folder + ": " + strerror(errno) + "; this console does not start";
        return false;
    }
    const std::string parent = ParentFolder(folder);
    if (!IsFolder(parent)) {
        error = "the profile folder " + folder + " (--profile-dir) is not made: " + parent +
                " does not exist; this console does not start";
        return false;
    }
    if (mkdir(folder.c_str(), 0775) != 0 && errno != EEXIST) {
        error = "cannot make the profile folder " + folder + ": " + strerror(errno) + "; this console does not start";
        return false;
    }
    if (!IsFolder(folder)) {
        error = "the profile folder " + folder + " is not a folder; this console does not start";
        return false;
    }
    printf("console: new profile folder %s\n", folder.c_str());
    return true;
}

// The lock file, opened without following a link and without blocking (a
// FIFO in its place): read-write, created when missing, else read-only when
// that is all this user may do, since a shared lock file (another user's, a
// read-only disk's) still takes an flock. -1 with why otherwise.
int OpenLockFile(const std::string& path, bool& writable, std::string& why) {
    const int common = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    writable = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        int fd = open(path.c_str(), O_RDWR | common);
        if (fd < 0 && errno == ENOENT) {
            fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | common, 0644);
            if (fd < 0 && errno == EEXIST)
                continue;  // made in between by another console: open that one
            if (fd < 0) {
                why = std::string("cannot be made: ") + strerror(errno);
                return -1;
            }
        }
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS || errno == EISDIR)) {
            writable = false;
            fd = open(path.c_str(), O_RDONLY | common);
        }
        if (fd < 0)
            why = errno == ELOOP ? "is a symbolic link" : std::string("cannot be opened: ") + strerror(errno);
        return fd;
    }
    why = "cannot be opened: it keeps coming and going";
    return -1;
}

}  // namespace

bool ClaimProfileFolder(std::string& error) {
    ReleaseProfileFolder();
    const std::string folder = ProfileDir();
    if (!MakeProfileFolder(folder, error))
        return false;
    const std::string path = folder + kLockName;
    const std::string cannot = "cannot lock the profile folder " + folder + ": its lock file " + path + " ";
    const std::string tail = "; so that two consoles never use the folder at once, this one does not start";
    bool writable = true;
    std::string why;
    int fd = OpenLockFile(path, writable, why);
    if (fd < 0) {
        error = cannot + why + tail;
        return false;
    }
    // Only a file of its own is ever locked or written: a folder or a device
    // in its place locks nothing, and a file with another name as well (a hard
    // link) may be the save itself.
    struct stat st;
    if (fstat(fd, &st) != 0)
        why = std::string("cannot be looked at: ") + strerror(errno);
    else if (S_ISDIR(st.st_mode))
        why = "is a folder, not a file";
    else if (!S_ISREG(st.st_mode))
        why = "is not a regular file";
    else if (st.st_nlink != 1)
        why = "has " + std::to_string(st.st_nlink) + " names (hard links), so it may be another file of the folder";
    if (!why.empty()) {
        close(fd);
        error = cannot + why + tail;
        return false;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int lockError = errno;
        char pid[32] = {0};
        const ssize_t n = pread(fd, pid, sizeof pid - 1, 0);
        close(fd);
        if (lockError != EWOULDBLOCK) {
            error = cannot + "cannot be locked: " + strerror(lockError) + tail;
            return false;
        }
        std::string who = "another console";
        // The number a console with a writable lock file left there, when it
        // is one.
        const size_t digits = n > 0 ? strspn(pid, "0123456789") : 0;
        if (digits > 0) {
            pid[digits] = '\0';
            who += " (process " + std::string(pid) + ")";
        }
        error = "the profile folder " + folder + " is in use by " + who +
                "; a second console on it would lose one run's progress, so this one does not start";
        return false;
    }
    if (writable) {
        // The number, padded so that it covers whatever number an earlier
        // console wrote; the file is never cut short. A number that cannot be
        // written (a full disk) only leaves it out of a second console's
        // message.
        char pid[32];
        const int len = snprintf(pid, sizeof pid, "%-20ld\n", static_cast<long>(getpid()));
        const bool noted = pwrite(fd, pid, static_cast<size_t>(len), 0) == len;
        (void)noted;
    }
    struct stat folderStat;
    if (stat(folder.c_str(), &folderStat) != 0) {
        close(fd);
        error =
            "cannot look at the profile folder " + folder + ": " + strerror(errno) + "; this console does not start";
        return false;
    }
    s_lockFd = fd;
    s_claimed = folder;
    s_claimedDev = folderStat.st_dev;
    s_claimedIno = folderStat.st_ino;
    s_goneSaid = false;
    RemoveStaleTemps(folder);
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
    if (s_claimed.empty() || path.compare(0, s_claimed.size(), s_claimed) != 0)
        return false;
    struct stat st;
    const bool there = stat(s_claimed.c_str(), &st) == 0;
    if (there && S_ISDIR(st.st_mode) && st.st_dev == s_claimedDev && st.st_ino == s_claimedIno) {
        s_goneSaid = false;  // back again: should it go once more, that is said again
        return false;
    }
    if (!s_goneSaid) {
        s_goneSaid = true;
        if (!there)
            fprintf(stderr,
                    "console: the profile folder %s has gone (a disk taken away?); it is not made again, so "
                    "what this run saves there fails\n",
                    s_claimed.c_str());
        else
            fprintf(stderr,
                    "console: the profile folder %s is not the folder this run started on any more (a disk taken "
                    "away, its empty mount point left?); nothing more is written there, so what this run saves "
                    "fails\n",
                    s_claimed.c_str());
    }
    return true;
}

}  // namespace Services
}  // namespace Host
