// A world resource used in place: a header of counts and offsets (from the
// resource's first byte) of records, entries and an offset table. Offsets
// stay as stored and are resolved against the resource's address on access.
#pragma once
#include "AmbrelTypes.h"

class VisibleWorld {
public:
    enum : u32 { kHeaderSize = 32, kRecordSize = 116, kEntrySize = 8 };

    // Checks that every count and offset stays inside the size bytes at data
    // and returns the world over them; damaged data stops the game with the
    // fatal error naming the file. data must be 4-byte aligned.
    static const VisibleWorld* realize(const void* data, u32 size, const char* name);

    u32 GetRecordCount() const { return m_recordCount; }
    // Record i (kRecordSize bytes); and what its first or second offset names,
    // null for an offset of 0.
    const u8* GetRecord(u32 i) const;
    const u8* GetRecordLink(u32 i, u32 which) const;
    // What the offset at byte 12 names.
    const u8* GetBlock() const { return Bytes() + m_block; }
    u32 GetEntryCount() const { return m_entryCount; }
    // Entry i (kEntrySize bytes) and what its first word names.
    const u8* GetEntry(u32 i) const;
    const u8* GetEntryLink(u32 i) const;
    u32 GetOffsetCount() const { return m_offsetCount; }
    const u8* GetOffsetTarget(u32 i) const;

private:
    const u8* Bytes() const { return reinterpret_cast<const u8*>(this); }
    static u32 Word(const u8* p);

    u32 m_recordCount;
    u32 m_records;
    [[maybe_unused]] u32 m_unused8;  // the file's layout
    u32 m_block;
    u32 m_entryCount;
    u32 m_entries;
    u32 m_offsetCount;
    u32 m_offsets;
};

static_assert(sizeof(VisibleWorld) == VisibleWorld::kHeaderSize, "VisibleWorld header layout");
