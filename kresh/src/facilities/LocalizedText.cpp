/*
 * Looks up translated strings in a binary resource, by string and by language, through small hash
 * tables. realize walks the whole resource once and stops on damage; the lookups then read offsets
 * without checking them again, so they panic unless realize has run. A text id goes through Hash
 * and Find to a string index, a language name through the same two to a record index, and the pair
 * selects one cell of the string table. Failed lookups return a fixed message, not null, so the
 * result can be shown as it is.
 */
#include "LocalizedText.h"

#include <cstring>
#include <initializer_list>

#include "Lookup2.h"
#include "Panic.h"

namespace {

const char* s_name;

[[noreturn]] void Damaged(const char* what, u32 value) {
    Panicf("Localised text \"%s\" is damaged: %s (%u)", s_name ? s_name : "<unnamed>", what, value);
}

// The 64-bit sum does not wrap: offset 0xFFFFFFF0 plus 32 bytes would come out as 16 in 32 bits
// and pass.
bool Fits(u64 offset, u64 bytes, u32 size) { return offset + bytes <= size; }

// A NUL-terminated text starts at offset and ends inside the data.
bool TextFits(const u8* data, u32 offset, u32 size) {
    return offset < size && memchr(data + offset, 0, size - offset) != nullptr;
}

}  // namespace

u32 LocalizedText::Hash(const char* text) { return Lookup2::Hash(text, u32(strlen(text)), 0); }

u32 LocalizedText::Word(u32 offset) const {
    u32 w;
    memcpy(&w, Bytes() + offset, 4);
    return w;
}

LocalizedText* LocalizedText::realize(void* data, u32 size, const char* name) {
    s_name = name;
    if (size < kHeaderSize)
        Damaged("header cut short, bytes", size);
    if (reinterpret_cast<uintptr_t>(data) % 4 != 0)
        Damaged("data not aligned to 4 bytes, address low bits", u32(reinterpret_cast<uintptr_t>(data) % 4));
    LocalizedText* t = static_cast<LocalizedText*>(data);
    const u8* bytes = t->Bytes();
    // The limit comes before the shift below, which 32 or more bits would make undefined.
    if (t->m_idHashBits > kMaxHashBits)
        Damaged("id hash bits", t->m_idHashBits);
    if (t->m_languageHashBits > kMaxHashBits)
        Damaged("language hash bits", t->m_languageHashBits);
    const u32 idBuckets = 1u << t->m_idHashBits, languageBuckets = 1u << t->m_languageHashBits;
    if (!Fits(t->m_idBuckets, 4ull * idBuckets, size))
        Damaged("id bucket table runs past the end, offset", t->m_idBuckets);
    if (!Fits(t->m_languageBuckets, 4ull * languageBuckets, size))
        Damaged("language bucket table runs past the end, offset", t->m_languageBuckets);
    if (!Fits(t->m_idHashes, 4ull * t->m_stringCount, size))
        Damaged("id hash table runs past the end, strings", t->m_stringCount);
    if (!Fits(t->m_languages, 8ull * t->m_languageCount, size))
        Damaged("language records run past the end, languages", t->m_languageCount);
    // The product stays within 64 bits because the checks above already bound both counts by size.
    if (!Fits(t->m_strings, 4ull * t->m_languageCount * t->m_stringCount, size))
        Damaged("string table runs past the end, offset", t->m_strings);
    // Offsets inside the tables must be 4-byte aligned to be read in place.
    for (u32 offset : {t->m_idBuckets, t->m_languageBuckets, t->m_idHashes, t->m_languages, t->m_strings}) {
        if (offset % 4)
            Damaged("table offset not aligned", offset);
    }
    for (u32 i = 0; i < idBuckets; ++i) {
        // A bucket word packs the first index in its upper 22 bits and the count in its lower 10:
        // 0x1403 means 3 entries from index 5, that is 5, 6 and 7.
        const u32 w = t->Word(t->m_idBuckets + 4 * i);
        if ((w >> 10) + (w & 0x3FF) > t->m_stringCount)
            Damaged("id bucket runs past the id table, bucket", i);
    }
    for (u32 i = 0; i < languageBuckets; ++i) {
        const u32 w = t->Word(t->m_languageBuckets + 4 * i);
        if ((w >> 10) + (w & 0x3FF) > t->m_languageCount)
            Damaged("language bucket runs past the language records, bucket", i);
    }
    for (u32 i = 0; i < t->m_languageCount; ++i) {
        if (!TextFits(bytes, t->Word(t->m_languages + 8 * i), size))
            Damaged("language name runs past the end, language", i);
    }
    const u64 strings = u64(t->m_languageCount) * t->m_stringCount;
    for (u64 i = 0; i < strings; ++i) {
        if (!TextFits(bytes, t->Word(u32(t->m_strings + 4 * i)), size))
            Damaged("string runs past the end, entry", u32(i));
    }
    t->m_realized = 1;
    return t;
}

// The low bits of the hash choose the bucket, whose entries lie side by side in the table. The
// hash is the last word of a record, so stride - 4 is 0 for plain hashes and 4 for language
// records. An empty bucket falls through to -1.
s32 LocalizedText::Find(u32 bucketsOffset, u32 bits, u32 hash, u32 tableOffset, u32 stride) const {
    const u32 w = Word(bucketsOffset + 4 * (hash & ((1u << bits) - 1)));
    for (u32 i = w >> 10, end = (w >> 10) + (w & 0x3FF); i < end; ++i) {
        if (Word(tableOffset + stride * i + (stride - 4)) == hash)
            return s32(i);
    }
    return -1;
}

const char* LocalizedText::Get(u32 stringIndex, u32 languageHash) const {
    PanicUnless(m_realized != 0, "kresh/src/LocalizedText", 40, "m_realized");
    if (stringIndex >= m_stringCount)
        return "<Illegal string index>";
    // A language record is {name offset, hash}: the hash is its second word.
    const s32 language = Find(m_languageBuckets, m_languageHashBits, languageHash, m_languages, 8);
    if (language < 0)
        return "<Localization not found>";
    // Each language owns a run of m_stringCount offsets: with 3 strings, language 2 and string 1
    // give entry 7, 28 bytes into the table.
    const char* text =
        reinterpret_cast<const char*>(Bytes() + Word(m_strings + 4 * (u32(language) * m_stringCount + stringIndex)));
    return *text ? text : ".No translation.";
}

const char* LocalizedText::Get(u32 stringIndex, const char* language) const { return Get(stringIndex, Hash(language)); }

s32 LocalizedText::FindString(const char* stringId) const {
    PanicUnless(m_realized != 0, "kresh/src/LocalizedText", 40, "m_realized");
    return Find(m_idBuckets, m_idHashBits, Hash(stringId), m_idHashes, 4);
}

const char* LocalizedText::Get(const char* stringId, u32 languageHash) const {
    // The id is looked up first, so an unknown id gets its own message even when the language is
    // unknown too.
    const s32 index = FindString(stringId);
    return index < 0 ? "<String id not found>" : Get(u32(index), languageHash);
}

const char* LocalizedText::Get(const char* stringId, const char* language) const {
    return Get(stringId, Hash(language));
}

bool LocalizedText::HasStringId(const char* stringId) const { return FindString(stringId) >= 0; }
