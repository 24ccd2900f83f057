// Opened without blocking, checked with fstat, then made blocking again.
#include "RegularFile.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

// Opens a path only if it proves to be a regular file: fopenRegular turns a stdio mode into open
// flags and wraps OpenRegularFile's descriptor in a stream, and a failure leaves errno and
// notRegular for OpenFailureText to word.
int OpenRegularFile(const char* path, int flags, mode_t mode, bool* notRegular) {
    if (notRegular)
        *notRegular = false;
    if (!path || !*path) {
        errno = ENOENT;
        return -1;
    }
    int fd = open(path, flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
    if (fd < 0) {
        // A pipe opened for writing without a reader fails at once (ENXIO)
        // rather than blocking: that is still "not a regular file".
        const int error = errno;
        struct stat st;
        if (stat(path, &st) == 0 && !S_ISREG(st.st_mode) && notRegular)
            *notRegular = true;
        // The stat above may have changed errno; the caller must see why open failed.
        errno = error;
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        close(fd);
        if (notRegular)
            *notRegular = true;
        // A folder opened read-only gets this far, since open accepts it; opened for writing, it
        // fails in open itself.
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    const int fl = fcntl(fd, F_GETFL);
    if (fl < 0 || fcntl(fd, F_SETFL, fl & ~O_NONBLOCK) != 0) {
        const int error = errno;
        close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

FILE* fopenRegular(const char* path, const char* mode, bool* notRegular) {
    if (notRegular)
        *notRegular = false;
    int flags;
    // "rb" passes as "r" does; "r+", "w" and null end in EINVAL with nothing opened.
    if (mode && mode[0] == 'r' && !strchr(mode, '+'))
        flags = O_RDONLY;
    else if (mode && mode[0] == 'a' && !strchr(mode, '+'))
        flags = O_WRONLY | O_APPEND | O_CREAT;
    else {
        errno = EINVAL;
        return nullptr;
    }
    int fd = OpenRegularFile(path, flags, 0666, notRegular);
    if (fd < 0)
        return nullptr;
    FILE* f = fdopen(fd, mode);
    // Without a stream to own it, the descriptor must be closed here.
    if (!f) {
        const int error = errno;
        close(fd);
        errno = error;
    }
    return f;
}

const char* OpenFailureText(int error, bool notRegular) {
    // An error of 0 is worded as EIO, never as success.
    return notRegular ? "not a regular file" : strerror(error ? error : EIO);
}
