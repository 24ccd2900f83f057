// Whole-file replacement: write a temporary file beside the target, make sure
// every byte is on disk, then rename it over the target. rename() within one
// folder is atomic, so a reader (or the next run after a crash) sees either the
// old file or the new one, never a mixture.
#include "AtomicFile.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>
#include "ServicesInternal.h"

namespace {

struct Pending {
    std::string target;
    std::string temp;
};

std::mutex s_mutex;
std::map<FILE*, Pending> s_pending;

std::string FolderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permissions a plain fopen would give a new file: 0666 less the umask.
// The umask is read from /proc so that no other thread sees it changed.
mode_t NewFileMode() {
    mode_t mask = 022;
    if (FILE* f = fopen("/proc/self/status", "r")) {
        char line[128];
        while (fgets(line, sizeof line, f)) {
            if (strncmp(line, "Umask:", 6) == 0) {
                mask = static_cast<mode_t>(strtoul(line + 6, nullptr, 8));
                break;
            }
        }
        fclose(f);
    }
    return 0666 & ~mask;
}

bool CopyInto(int fromFd, int toFd) {
    std::vector<char> buf(65536);
    for (;;) {
        ssize_t n = read(fromFd, buf.data(), buf.size());
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        for (ssize_t done = 0; done < n;) {
            ssize_t w = write(toFd, buf.data() + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            done += w;
        }
    }
}

void SyncFolder(const std::string& folder) {
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

FILE* fopenAtomic(const char* path, const char* mode) {
    if (!path || !*path || !mode || !strchr("rwa", mode[0])) {
        errno = EINVAL;
        return nullptr;
    }
    bool update = strchr(mode, '+') != nullptr;
    if (mode[0] == 'r' && !update)
        return fopen(path, mode);  // reading replaces nothing

    // Nothing is written into a profile folder that is not the one the run
    // started on (said once there): it may be the empty mount point of a
    // disk taken away, whose files the disk would hide again when it comes
    // back.
    if (Host::Services::ProfileFolderGone(path)) {
        errno = ENOENT;
        return nullptr;
    }
    std::string target = path;
    struct stat old;
    bool hadOld = stat(path, &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) {
        errno = EISDIR;
        return nullptr;
    }
    if (mode[0] == 'r' && !hadOld) {
        errno = ENOENT;  // "r+" needs an existing file, as with fopen
        return nullptr;
    }

    std::string templ = FolderOf(target) + "/." + NameOf(target) + ".tmp-XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    std::string temp = name.data();
    auto fail = [&]() -> FILE* {
        int saved = errno;
        close(fd);
        unlink(temp.c_str());
        errno = saved;
        return nullptr;
    };
    if (fchmod(fd, hadOld ? (old.st_mode & 07777) : NewFileMode()) != 0)
        return fail();
    if (mode[0] != 'w' && hadOld) {
        int src = open(path, O_RDONLY | O_CLOEXEC);
        if (src < 0)
            return fail();
        bool copied = CopyInto(src, fd);
        close(src);
        if (!copied || lseek(fd, 0, mode[0] == 'a' ? SEEK_END : SEEK_SET) < 0)
            return fail();
    }
    if (mode[0] == 'a' && fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_APPEND) != 0)
        return fail();
    FILE* f = fdopen(fd, mode);
    if (!f)
        return fail();
    std::lock_guard<std::mutex> lock(s_mutex);
    s_pending[f] = Pending{target, temp};
    return f;
}

int fcloseAtomic(FILE* file) {
    if (!file) {
        errno = EINVAL;
        return EOF;
    }
    Pending p;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        auto it = s_pending.find(file);
        if (it == s_pending.end())
            return fclose(file);
        p = it->second;
        s_pending.erase(it);
    }
    // A write that fell short leaves the stream's error flag set; its bytes
    // must not replace a good file, whatever the caller does next.
    bool good = !ferror(file);
    good = fflush(file) == 0 && good;
    good = fsync(fileno(file)) == 0 && good;
    good = fclose(file) == 0 && good;
    if (good && rename(p.temp.c_str(), p.target.c_str()) == 0) {
        SyncFolder(FolderOf(p.target));
        return 0;
    }
    int saved = errno;
    unlink(p.temp.c_str());
    errno = saved ? saved : EIO;
    return EOF;
}

int KeepFileAside(const char* path, std::string& kept) {
    // More than a player could ever make; past it something is wrong, and
    // the file stays where it is.
    const int kMaxKept = 1000;
    for (int n = 1; n <= kMaxKept; ++n) {
        kept = std::string(path) + ".bad" + (n == 1 ? std::string() : "." + std::to_string(n));
        if (renameat2(AT_FDCWD, path, AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0)
            return 0;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return -1;
        // A file system that cannot rename without replacing: a second name,
        // which is never made over an existing one either, then the first
        // one gone.
        if (link(path, kept.c_str()) == 0) {
            if (unlink(path) == 0)
                return 0;
            const int error = errno;
            unlink(kept.c_str());
            errno = error;
            return -1;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}
