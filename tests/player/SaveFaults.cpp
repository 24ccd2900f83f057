/*
 * Makes a chosen file fail to open or to read, with a chosen errno, by standing in for open and
 * fread through the linker's symbol wrapping. FailOpen and FailRead arm the file-wide state that
 * the wrappers consult; other calls go on to the real functions. A fault stays armed until Clear,
 * and Injected counts the failures since then.
 */
#include "SaveFaults.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>

extern "C" int __real_open(const char* path, int flags, ...);
extern "C" size_t __real_fread(void* buffer, size_t size, size_t count, FILE* stream);

namespace savefaults {
namespace {

std::string s_openPath;
int s_openError = 0;
bool s_readArmed = false;
dev_t s_readDev = 0;
ino_t s_readIno = 0;
int s_readError = 0;
int s_injected = 0;

}  // namespace

void FailOpen(const std::string& path, int error) {
    s_openPath = path;
    s_openError = error;
}

void FailRead(const std::string& path, int error) {
    struct stat st;
    // A stream carries no path, so the file is remembered by device and inode. It must exist now,
    // or the read fault stays unarmed.
    s_readArmed = stat(path.c_str(), &st) == 0;
    s_readDev = st.st_dev;
    s_readIno = st.st_ino;
    s_readError = error;
}

void Clear() {
    s_openPath.clear();
    s_openError = 0;
    s_readArmed = false;
    s_injected = 0;
}

int Injected() { return s_injected; }

}  // namespace savefaults

using namespace savefaults;

extern "C" int __wrap_open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    // Paths are compared as text, so another spelling of the same file passes through.
    if (s_openError != 0 && path && s_openPath == path) {
        ++s_injected;
        errno = s_openError;
        return -1;
    }
    return __real_open(path, flags, mode);
}

extern "C" size_t __wrap_fread(void* buffer, size_t size, size_t count, FILE* stream) {
    struct stat st;
    if (s_readArmed && stream && fstat(fileno(stream), &st) == 0 && st.st_dev == s_readDev && st.st_ino == s_readIno) {
        ++s_injected;
        // The stream's error flag, as a failed read sets it: a write to a
        // stream open only for reading sets it too.
        fputc(0, stream);
        errno = s_readError;
        return 0;
    }
    return __real_fread(buffer, size, count, stream);
}
