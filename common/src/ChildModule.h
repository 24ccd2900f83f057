// A table of child-file records imported from data: a count at offset 0,
// then from offset 32 one 64-byte record per child (a 32-byte name, not
// necessarily ending in NUL, two u32 values and 24 bytes not read).
#pragma once
#include "AmbrelTypes.h"

class ChildModule {
public:
    enum : u32 { kRecordsOffset = 32, kRecordSize = 64 };

    struct Child {
        char name[32];
        u32 value1;
        u32 value2;
        u8 unused[24];  // not filled
    };

    ChildModule();
    ~ChildModule();
    ChildModule(const ChildModule&) = delete;
    ChildModule& operator=(const ChildModule&) = delete;

    // Reset, then copies the records out of the size bytes at data; a count
    // that runs past them stops the game with the fatal error naming the file.
    void ImportFromDataPtr(const void* data, u32 size, const char* name);
    u32 GetNumFiles() const { return m_fileCount; }
    // Fatal for an index outside the table.
    const Child& GetChildNum(u32 index) const;
    // No files; the records are freed once.
    void Reset();

private:
    u32 m_fileCount;
    Child* m_children;
};

static_assert(sizeof(ChildModule::Child) == ChildModule::kRecordSize, "child record layout");
