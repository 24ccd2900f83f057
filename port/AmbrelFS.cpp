// Data files over the C library's streams.
#include "AmbrelFS.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <map>
#include <string>

#include "RegularFile.h"

namespace {

// The path buffer and the buffer of the upper-case name. A path or a name
// that does not fit is not opened: a truncated path could name another file.
constexpr size_t kPathSize = 512;
constexpr size_t kUpperNameSize = 132;

// The path each open stream was opened under, for the messages of a read
// that falls short.
std::map<std::FILE*, std::string> s_openPaths;

// Only a regular file is opened: a pipe in a data file's place would hold the
// game for ever, and a folder opens but cannot be read. A file that is there
// but cannot be opened is named on standard error (the engine's own message
// names only what it asked for); a missing one is not, since the upper-case
// name is tried next.
std::FILE* OpenUnderDataRoot(const char* name) {
    char path[kPathSize];
    int prefixLen = (int)strnlen(g_pathprefix, sizeof g_pathprefix);
    int n = std::snprintf(path, sizeof path, "%.*s%s", prefixLen, g_pathprefix, name);
    if (n < 0 || (size_t)n >= sizeof path)
        return nullptr;
    bool notRegular = false;
    std::FILE* f = fopenRegular(path, "rb", &notRegular);
    if (!f && (notRegular || errno != ENOENT))
        std::fprintf(stderr, "Data file %s cannot be opened: %s\n", path, OpenFailureText(errno, notRegular));
    if (f)
        s_openPaths[f] = path;
    return f;
}

}  // namespace

void FS_Init(u32) {}

u32 FS_TryLoadTable(void*, u32) { return 128; }

void FS_InitFile(FSFile* file) { file->stream = nullptr; }

BOOL FS_OpenFile(FSFile* file, const char* name) {
    std::FILE* f = OpenUnderDataRoot(name);
    if (!f) {
        // The data folder is written with upper-case names; try that once,
        // every character of the name included.
        size_t len = std::strlen(name);
        if (len >= kUpperNameSize)
            return FALSE;
        char upper[kUpperNameSize];
        for (size_t i = 0; i <= len; ++i)
            upper[i] = (char)std::toupper((unsigned char)name[i]);
        f = OpenUnderDataRoot(upper);
        if (!f)
            return FALSE;
    }
    std::fseek(f, 0, SEEK_END);
    long length = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    file->stream = f;
    file->startOffset = 0;
    file->endOffset = length < 0 ? 0u : (u32)length;
    return TRUE;
}

s32 FS_ReadFile(FSFile* file, void* buffer, s32 length) {
    if (!file->stream)
        return -1;
    const long at = std::ftell(file->stream);
    const size_t got = std::fread(buffer, 1, (size_t)length, file->stream);
    if (length > 0 && got < (size_t)length) {
        auto it = s_openPaths.find(file->stream);
        const char* path = it == s_openPaths.end() ? "(unknown)" : it->second.c_str();
        if (std::ferror(file->stream))
            std::fprintf(stderr, "Data file %s: reading %d bytes at byte %ld failed: %s\n", path, (int)length, at,
                         std::strerror(errno));
        else
            std::fprintf(stderr, "Data file %s: %d bytes asked for at byte %ld, only %zu there\n", path, (int)length,
                         at, got);
        std::clearerr(file->stream);
    }
    return (s32)got;
}

BOOL FS_SeekFile(FSFile* file, s32 offset, FSSeekFileMode whence) {
    int origin;
    switch (whence) {
    case FS_SEEK_SET:
        origin = SEEK_SET;
        break;
    case FS_SEEK_CUR:
        origin = SEEK_CUR;
        break;
    case FS_SEEK_END:
        origin = SEEK_END;
        break;
    default:
        return FALSE;
    }
    if (!file->stream)
        return TRUE;
    return std::fseek(file->stream, offset, origin) == 0;
}

BOOL FS_CloseFile(FSFile* file) {
    if (file->stream) {
        s_openPaths.erase(file->stream);
        std::fclose(file->stream);
    }
    return TRUE;
}
