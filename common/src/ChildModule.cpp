/*
 * Copies child records out of a caller's buffer into an array the object owns, so the buffer isn't
 * needed after the import. ImportFromDataPtr empties the table, checks the size, fills a new array
 * and sets m_fileCount last; GetChildNum uses that count as its bound.
 */
#include "ChildModule.h"

#include <cstring>

#include "Panic.h"

ChildModule::ChildModule() : m_fileCount(0), m_children(nullptr) {}

ChildModule::~ChildModule() { Reset(); }

void ChildModule::Reset() {
    delete[] m_children;
    m_children = nullptr;
    m_fileCount = 0;
}

void ChildModule::ImportFromDataPtr(const void* data, u32 size, const char* name) {
    Reset();
    const u8* bytes = static_cast<const u8*>(data);
    if (size < 4)
        Panicf("Child module \"%s\" is damaged: %u bytes hold no count", name ? name : "<unnamed>", size);
    u32 count;
    memcpy(&count, bytes, 4);
    // Summed in 64 bits, since 0x04000000 records times 64 would wrap to 0. A count of 0 still
    // needs 32 bytes of data.
    if (u64(kRecordsOffset) + u64(count) * kRecordSize > size)
        Panicf("Child module \"%s\" is damaged: %u records run past its end (%u bytes)", name ? name : "<unnamed>",
               count, size);
    m_children = new Child[count];
    for (u32 i = 0; i < count; ++i) {
        const u8* record = bytes + kRecordsOffset + i * kRecordSize;
        Child& child = m_children[i];
        memcpy(child.name, record, sizeof(child.name));
        memcpy(&child.value1, record + 32, 4);
        memcpy(&child.value2, record + 36, 4);
    }
    m_fileCount = count;
}

const ChildModule::Child& ChildModule::GetChildNum(u32 index) const {
    PanicUnless(index < m_fileCount, "common/src/ChildModule", 61, "index < m_fileCount");
    return m_children[index];
}
