// The localisation resource: every string of a game in every language, found
// by string id or index and a language name. Used in place; its offsets (from
// the first byte) stay as stored and are resolved against the data's address
// on access, once realize has checked them. Only hashes of ids and language
// names are compared (lookup2, initial value 0, over the bytes without NUL).
#pragma once
#include "AmbrelTypes.h"

class LocalizedText {
public:
    enum : u32 { kHeaderSize = 32, kMaxHashBits = 16 };

    // Checks every table, bucket, name and string against the size bytes at
    // data, marks the resource realized and returns it; damaged data stops
    // the game with the fatal error naming the file. data must be 4-byte
    // aligned. Safe to call again.
    static LocalizedText* realize(void* data, u32 size, const char* name);

    const char* Get(u32 stringIndex, u32 languageHash) const;
    const char* Get(u32 stringIndex, const char* language) const;
    const char* Get(const char* stringId, u32 languageHash) const;
    const char* Get(const char* stringId, const char* language) const;
    bool HasStringId(const char* stringId) const;

    static u32 Hash(const char* text);
    bool IsRealized() const { return m_realized != 0; }

private:
    const u8* Bytes() const { return reinterpret_cast<const u8*>(this); }
    u32 Word(u32 offset) const;
    // The index found through a bucket table, or -1.
    s32 Find(u32 bucketsOffset, u32 bits, u32 hash, u32 tableOffset, u32 stride) const;
    s32 FindString(const char* stringId) const;

    u8 m_realized;
    u8 m_idHashBits;
    u8 m_languageHashBits;
    [[maybe_unused]] u8 m_unused3;  // the file's layout
    u32 m_idBuckets;
    u32 m_languageBuckets;
    u32 m_stringCount;
    u32 m_idHashes;
    u32 m_languageCount;
    u32 m_languages;
    u32 m_strings;
};

static_assert(sizeof(LocalizedText) == LocalizedText::kHeaderSize, "localised text header layout");
