// Data files (FS_), under the handheld SDK's names, over the C library's
// streams. Names are relative to the data root g_pathprefix.
#pragma once
#include <cstdio>

#include "AmbrelTypes.h"

// The data root prefixed to every file name (the title folder followed by
// "data/"); set by the application shell.
extern char g_pathprefix[512];

typedef enum {
    FS_SEEK_SET = 0,
    FS_SEEK_CUR = 1,
    FS_SEEK_END = 2,
} FSSeekFileMode;

// The file record the engine's File embeds.
struct FSFile {
    std::FILE* stream;  // null when not open
    u32 startOffset;    // 0
    u32 endOffset;      // the file length
};

void FS_Init(u32 dmaNo);
// The size of the file table the file-system start-up allocates: 128.
u32 FS_TryLoadTable(void* table, u32 size);

void FS_InitFile(FSFile* file);
// Opens g_pathprefix + name for reading; when that fails, once more with the
// whole name in upper case. False (record unchanged) when neither opens, and
// for a name whose path does not fit the path buffers.
BOOL FS_OpenFile(FSFile* file, const char* name);
// Bytes read, or -1 when the file is not open.
s32 FS_ReadFile(FSFile* file, void* buffer, s32 length);
// whence is FS_SEEK_SET, FS_SEEK_CUR or FS_SEEK_END. False for any other
// whence and when the seek fails; true with no stream (nothing to move).
BOOL FS_SeekFile(FSFile* file, s32 offset, FSSeekFileMode whence);
// Closes the stream; always true. Open it again only through FS_OpenFile.
BOOL FS_CloseFile(FSFile* file);
