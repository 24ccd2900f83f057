/*
 * Checks a world resource once, then hands out pointers into it without copying. realize lays the
 * class over the caller's bytes and tests the header's counts and offsets, then the links stored
 * in the tables, stopping the game at the first that does not fit. The accessors afterwards test
 * just their index and add stored offsets to the address of this, so they rely on realize having
 * passed. The bytes must stay in place while the world or a pointer from it is in use.
 */
#include "VisibleWorld.h"

#include <cstring>

#include "Panic.h"

namespace {

[[noreturn]] void Damaged(const char* name, const char* what, u32 value) {
    Panicf("World \"%s\" is damaged: %s (%u)", name ? name : "<unnamed>", what, value);
}

// count items of itemSize bytes at offset lie inside size bytes.
bool TableFits(u32 offset, u32 count, u32 itemSize, u32 size) { return u64(offset) + u64(count) * itemSize <= size; }

}  // namespace

// memcpy lets the word stand at any address: realize checks the alignment of data itself, not that
// of the table offsets stored in it.
u32 VisibleWorld::Word(const u8* p) {
    u32 w;
    memcpy(&w, p, 4);
    return w;
}

const VisibleWorld* VisibleWorld::realize(const void* data, u32 size, const char* name) {
    // Must come first, because the checks below read the header's fields through w.
    if (size < kHeaderSize)
        Damaged(name, "header cut short, bytes", size);
    if (reinterpret_cast<uintptr_t>(data) % 4 != 0)
        Damaged(name, "data not aligned to 4 bytes, address low bits", u32(reinterpret_cast<uintptr_t>(data) % 4));
    const VisibleWorld* w = static_cast<const VisibleWorld*>(data);
    const u8* bytes = w->Bytes();
    if (!TableFits(w->m_records, w->m_recordCount, kRecordSize, size))
        Damaged(name, "record table runs past the end, records", w->m_recordCount);
    if (w->m_block >= size)
        Damaged(name, "block offset past the end", w->m_block);
    if (!TableFits(w->m_entries, w->m_entryCount, kEntrySize, size))
        Damaged(name, "entry table runs past the end, entries", w->m_entryCount);
    // A count of 0x40000000 times 4 bytes is 2^32, which would wrap to 0 in 32 bits and pass;
    // TableFits multiplies in 64 bits, so it is refused.
    if (!TableFits(w->m_offsets, w->m_offsetCount, 4, size))
        Damaged(name, "offset table runs past the end, offsets", w->m_offsetCount);
    // The loops read inside the tables, so they may run only after the table checks. A link of 0
    // passes here and means "none" to GetRecordLink.
    for (u32 i = 0; i < w->m_recordCount; ++i) {
        for (u32 k = 0; k < 2; ++k) {
            const u32 link = Word(bytes + w->m_records + i * kRecordSize + 4 * k);
            if (link >= size)
                Damaged(name, "record link past the end, record", i);
        }
    }
    for (u32 i = 0; i < w->m_entryCount; ++i) {
        if (Word(bytes + w->m_entries + i * kEntrySize) >= size)
            Damaged(name, "entry link past the end, entry", i);
    }
    for (u32 i = 0; i < w->m_offsetCount; ++i) {
        if (Word(bytes + w->m_offsets + i * 4) >= size)
            Damaged(name, "table offset past the end, offset", i);
    }
    return w;
}

const u8* VisibleWorld::GetRecord(u32 i) const {
    PanicUnless(i < m_recordCount, "kresh/src/VisibleWorld", 60, "i < m_recordCount");
    return Bytes() + m_records + i * kRecordSize;
}

const u8* VisibleWorld::GetRecordLink(u32 i, u32 which) const {
    PanicUnless(which < 2, "kresh/src/VisibleWorld", 65, "which < 2");
    const u32 link = Word(GetRecord(i) + 4 * which);
    return link ? Bytes() + link : nullptr;
}

const u8* VisibleWorld::GetEntry(u32 i) const {
    PanicUnless(i < m_entryCount, "kresh/src/VisibleWorld", 71, "i < m_entryCount");
    return Bytes() + m_entries + i * kEntrySize;
}

// Unlike a record link, a stored 0 is not turned into null here: it gives the resource's first
// byte.
const u8* VisibleWorld::GetEntryLink(u32 i) const { return Bytes() + Word(GetEntry(i)); }

const u8* VisibleWorld::GetOffsetTarget(u32 i) const {
    PanicUnless(i < m_offsetCount, "kresh/src/VisibleWorld", 78, "i < m_offsetCount");
    return Bytes() + Word(Bytes() + m_offsets + i * 4);
}
