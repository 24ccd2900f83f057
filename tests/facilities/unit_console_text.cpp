// Localised text read from a tiny file laid out here byte by byte, the
// PATRICIA trie, and the UTF conversions and string functions.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ConvertUTF.h"
#include "FacilityTestSupport.h"
#include "LocalizedText.h"
#include "Lookup2.h"
#include "PatriciaTree.h"

using factest::Blob;
using testing::ExitedWithCode;

namespace {

// Builds a localised text resource in memory, looks strings up in it, damages it field by field,
// and then tests the trie and the UTF functions on fixed and seeded data. The lookups hash ids and
// languages with this function, so the builder must use the same hash and the same zero start
// value for its buckets and records. ByBucket orders the keys, Sample fills the string rows in
// that order, and TextFile::Build writes the bytes that LocalizedText::realize then checks and
// uses in place. The trie and UTF tests stand apart from this and share nothing with it.
u32 H(const std::string& s) { return Lookup2::Hash(s.data(), u32(s.size()), 0); }

// The resource for ids and languages (each list in the order its records
// stand, grouped by bucket) and strings[language][index].
struct TextFile {
    // The order of both lists fixes the indices in the file: an id's position is also its column
    // in each row of strings.
    std::vector<std::string> ids, languages;
    std::vector<std::vector<std::string>> strings;
    // One bit gives two buckets, so four ids must share buckets and the search within a bucket is
    // exercised.
    u32 idBits = 1, languageBits = 1;

    // Needs one row for each language and one string for each id in it, since the offsets are
    // worked out from the list sizes. With four ids and two languages the parts start at 32, 40,
    // 48, 64 and 80, and the texts at 112.
    Blob Build() const {
        // Header, id buckets, language buckets, id hashes, language records,
        // string table, then the texts.
        const u32 idBucketsAt = 32, languageBucketsAt = idBucketsAt + 4 * (1u << idBits),
                  idHashesAt = languageBucketsAt + 4 * (1u << languageBits),
                  languagesAt = idHashesAt + 4 * u32(ids.size()), stringsAt = languagesAt + 8 * u32(languages.size());
        u32 textAt = stringsAt + 4 * u32(languages.size() * ids.size());
        std::string texts;
        std::vector<u32> textOffsets;
        // Offsets count from the start of the file, so the position is noted before the text is
        // appended.
        auto addText = [&](const std::string& s) {
            textOffsets.push_back(textAt + u32(texts.size()));
            texts += s;
            texts += '\0';
        };
        // The language names go first, so textOffsets[0] up to languages.size() - 1 are names and
        // the strings follow row by row. The loops that write the tables below rely on this order.
        for (const std::string& l : languages)
            addText(l);
        for (const auto& row : strings)
            for (const std::string& s : row)
                addText(s);
        // The blob ends exactly at the last text's NUL, which the damage test overwrites to leave
        // that string open.
        Blob b(textAt + texts.size());
        // Byte 0 is left at zero here; realize sets it to 1.
        b.Put8(1, u8(idBits));
        b.Put8(2, u8(languageBits));
        b.Put32(4, idBucketsAt);
        b.Put32(8, languageBucketsAt);
        b.Put32(12, u32(ids.size()));
        b.Put32(16, idHashesAt);
        b.Put32(20, u32(languages.size()));
        b.Put32(24, languagesAt);
        b.Put32(28, stringsAt);
        // Writes one word per bucket, the first record's index above ten bits of count. Three keys
        // from record 1 on give 1 << 10 | 3 = 1027, and an empty bucket gives 0.
        auto buckets = [&](u32 at, u32 bits, const std::vector<std::string>& keys) {
            for (u32 k = 0; k < (1u << bits); ++k) {
                u32 first = 0, count = 0;
                for (u32 i = 0; i < keys.size(); ++i) {
                    // The low bits of the hash choose the bucket. Only the first match's index is
                    // kept, so keys of one bucket that did not stand together would make the range
                    // cover wrong records.
                    if ((H(keys[i]) & ((1u << bits) - 1)) == k) {
                        if (!count)
                            first = i;
                        ++count;
                    }
                }
                b.Put32(at + 4 * k, first << 10 | count);
            }
        };
        buckets(idBucketsAt, idBits, ids);
        buckets(languageBucketsAt, languageBits, languages);
        for (u32 i = 0; i < ids.size(); ++i)
            b.Put32(idHashesAt + 4 * i, H(ids[i]));
        // A language record is eight bytes, the offset of the name and then its hash, while an id
        // has just its hash in the table.
        for (u32 i = 0; i < languages.size(); ++i) {
            b.Put32(languagesAt + 8 * i, textOffsets[i]);
            b.Put32(languagesAt + 8 * i + 4, H(languages[i]));
        }
        // The string table is flat: language x number of ids + id. The shift by languages.size()
        // skips the names in textOffsets.
        for (u32 i = 0; i < languages.size() * ids.size(); ++i)
            b.Put32(stringsAt + 4 * i, textOffsets[languages.size() + i]);
        memcpy(b.data() + textAt, texts.data(), texts.size());
        return b;
    }
};

// Keys sorted so that each bucket's records stand together.
std::vector<std::string> ByBucket(std::vector<std::string> keys, u32 bits) {
    // Sorts by bucket number alone; the stable sort keeps the given order inside a bucket.
    std::stable_sort(keys.begin(), keys.end(), [bits](const std::string& a, const std::string& b) {
        return (H(a) & ((1u << bits) - 1)) < (H(b) & ((1u << bits) - 1));
    });
    return keys;
}

TextFile Sample() {
    TextFile f;
    // The ids must be in bucket order before the rows are built, because the loop below takes its
    // columns from f.ids.
    f.ids = ByBucket({"HELLO", "BYE", "EMPTY", "THANKS"}, f.idBits);
    f.languages = ByBucket({"en-gb", "fr"}, f.languageBits);
    for (const std::string& l : f.languages) {
        std::vector<std::string> row;
        // Each text names its language and id, as in "fr:HELLO", so a lookup that lands on a wrong
        // row or column shows in the result. EMPTY gets no text, to reach the answer for a missing
        // translation.
        for (const std::string& id : f.ids)
            row.push_back(id == "EMPTY" ? "" : l + ":" + id);
        f.strings.push_back(row);
    }
    return f;
}

TEST(LocalizedText, FindsStringsAndSaysWhatIsMissing) {
    const TextFile f = Sample();
    Blob b = f.Build();
    // The result points to data inside the blob, so b has to live as long as t is used.
    const LocalizedText* t = LocalizedText::realize(b.data(), u32(b.size), "strings.loc");
    EXPECT_EQ(b.data()[0], 1);
    EXPECT_STREQ(t->Get("HELLO", "fr"), "fr:HELLO");
    EXPECT_STREQ(t->Get("THANKS", "en-gb"), "en-gb:THANKS");
    // The language can also be given as its hash, which must match the one stored in the record.
    EXPECT_STREQ(t->Get("BYE", H("en-gb")), "en-gb:BYE");
    // An id that exists with an empty text is told apart from an unknown id, which has its own
    // answer on the next line.
    EXPECT_STREQ(t->Get("EMPTY", "fr"), ".No translation.");
    EXPECT_STREQ(t->Get("NOPE", "fr"), "<String id not found>");
    EXPECT_STREQ(t->Get("HELLO", "de"), "<Localization not found>");
    // Four ids have the indices 0 to 3, so the number of ids is the first index out of range.
    EXPECT_STREQ(t->Get(u32(f.ids.size()), "fr"), "<Illegal string index>");
    // The index depends on how the hashes sort the ids, so it is looked up instead of written as a
    // number.
    const u32 bye = u32(std::find(f.ids.begin(), f.ids.end(), "BYE") - f.ids.begin());
    EXPECT_STREQ(t->Get(bye, "fr"), "fr:BYE");
    EXPECT_TRUE(t->HasStringId("THANKS"));
    EXPECT_FALSE(t->HasStringId("thanks"));
    // Realized again: the same answers.
    EXPECT_STREQ(LocalizedText::realize(b.data(), u32(b.size), "strings.loc")->Get("HELLO", "fr"), "fr:HELLO");
}

TEST(LocalizedText, DamagedFilesStopNamingThem) {
    // Each case spoils one field of a good file. Some values are picked to wrap in 32 bits:
    // 0x40000000 records of 8 bytes come to 0, and 0xFFFFFFF0 plus a small length starts again
    // near 0. The bucket 3 << 10 | 5 claims five records from index 3 where there are four in all.
    struct Case {
        const char* what;
        void (*damage)(Blob& b);
    };
    // clang-format off
    const Case cases[] = {
        {"string count", [](Blob& b) { b.Put32(12, 1000); }},
        {"language count", [](Blob& b) { b.Put32(20, 0x40000000); }},
        {"id bucket table", [](Blob& b) { b.Put32(4, u32(b.size)); }},
        {"hash bits", [](Blob& b) { b.Put8(1, 30); }},
        {"a bucket's range", [](Blob& b) { b.Put32(32, 3u << 10 | 5); }},
        {"a string offset", [](Blob& b) { b.Put32(b.Get32(28), u32(b.size)); }},
        {"a string without its NUL", [](Blob& b) { b.data()[b.size - 1] = 'x'; }},
        {"a language name offset", [](Blob& b) { b.Put32(b.Get32(24), 0xFFFFFFF0); }},
        {"an unaligned table", [](Blob& b) { b.Put32(16, b.Get32(16) + 1); }},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh blob for each case, so that one case's damage cannot cause the next one's exit.
        Blob b = Sample().Build();
        c.damage(b);
        EXPECT_EXIT(LocalizedText::realize(b.data(), u32(b.size), "strings.loc"), ExitedWithCode(1),
                    "Localised text \"strings.loc\" is damaged");
    }
    // 20 bytes are less than the 32-byte header, so the length has to be checked before the
    // header's later fields are read.
    Blob shortFile(20);
    EXPECT_EXIT(LocalizedText::realize(shortFile.data(), 20, "short.loc"), ExitedWithCode(1),
                "\"short.loc\" is damaged");
}

using Key = std::array<u8, 32>;

TEST(PatriciaTree, StoresAndFindsAFullTable) {
    // The fixed seed makes a failure repeat with the same keys.
    std::mt19937 rng(2024);
    std::vector<Key> keys;
    std::set<Key> seen;
    // Pairs that differ only in bit 0, and only in bit 255, among random keys.
    while (keys.size() < 128) {
        Key k;
        for (u8& b : k)
            b = u8(rng());
        // Four pairs fill the first 8 places and two more pairs the places up to 12; the rest are
        // single random keys. Bits count from the lowest bit of byte 0, so bit 255 is the top bit
        // of byte 31.
        if (keys.size() < 8) {
            // With bit 0 cleared here, setting it in the twin is sure to make a different key.
            k[0] &= 0xFE;
            Key twin = k;
            twin[0] |= 1;
            if (seen.insert(k).second && seen.insert(twin).second) {
                keys.push_back(k);
                keys.push_back(twin);
            }
            continue;
        }
        if (keys.size() < 12) {
            Key twin = k;
            twin[31] ^= 0x80;
            if (seen.insert(k).second && seen.insert(twin).second) {
                keys.push_back(k);
                keys.push_back(twin);
            }
            continue;
        }
        if (seen.insert(k).second)
            keys.push_back(k);
    }
    PatriciaTree t;
    for (u32 i = 0; i < keys.size(); ++i) {
        // Entries are numbered in the order of insertion, so the index returned is i. The earlier
        // keys are searched again after each insertion, because a new node can change the path to
        // keys already stored.
        ASSERT_EQ(t.Insert(keys[i].data(), 1000 + i), s32(i));
        for (u32 j = 0; j <= i; ++j)
            ASSERT_EQ(t.Search(keys[j].data()), s32(j)) << "key " << j << " after inserting " << i;
    }
    for (u32 i = 0; i < keys.size(); ++i)
        EXPECT_EQ(t.GetValue(t.Search(keys[i].data())), 1000 + i);
    EXPECT_EQ(t.GetEntryCount(), 128u);
    EXPECT_EQ(t.GetNodeCount(), 128u);
    // An equal key keeps its first entry and value.
    EXPECT_EQ(t.Insert(keys[5].data(), 7), 5);
    EXPECT_EQ(t.GetValue(5), 1005u);
    // One bit away from a stored key. A trie of this kind tests just the bits where keys branch,
    // so the search has to compare the whole key at the end to answer -1.
    Key absent = keys[0];
    absent[16] ^= 0x10;
    EXPECT_EQ(t.Search(absent.data()), -1);
    // The 129th distinct key does not fit and stops the process.
    EXPECT_EXIT(t.Insert(absent.data(), 1), ExitedWithCode(1),
                "kresh/src/PatriciaTree, 95: m_entryCount < MAX_ENTRIES");
    t.Reset();
    EXPECT_EQ(t.Search(keys[0].data()), -1);
    EXPECT_EQ(t.GetEntryCount(), 0u);
}

TEST(PatriciaTree, CompareBitsRecordsTheFirstDifference) {
    PatriciaTree t;
    u8 a[32] = {}, b[32] = {};
    EXPECT_TRUE(t.CompareBits(a, b, 0, 32));
    a[3] = 0x20;
    b[3] = 0x00;
    EXPECT_FALSE(t.CompareBits(a, b, 0, 32));
    // 0x20 is bit 5 of byte 3, so the bit number is 29. The value recorded is the first argument's
    // bit there, 1 in a and 0 in b.
    EXPECT_EQ(t.GetDifferingBit(), 3u * 8 + 5);
    EXPECT_EQ(t.GetDifferingValue(), 1u);
    // The start is counted in bytes: from byte 4 on the arrays are equal, whereas a start at bit 4
    // would still meet bit 29.
    EXPECT_TRUE(t.CompareBits(a, b, 4, 32));
}

TEST(ConvertUTF, KnownPairsStrictAndLenient) {
    // U+0041, U+00E9, U+20AC, U+1F600.
    const UTF32 u32s[] = {0x41, 0xE9, 0x20AC, 0x1F600};
    // The four code points take 1, 2, 3 and 4 bytes in UTF-8, and the last needs a surrogate pair:
    // 0x1F600 - 0x10000 = 0xF600, whose upper ten bits 0x3D give 0xD83D and lower ten 0x200 give
    // 0xDE00.
    const UTF16 u16s[] = {0x41, 0xE9, 0x20AC, 0xD83D, 0xDE00};
    const UTF8 u8s[] = {0x41, 0xC3, 0xA9, 0xE2, 0x82, 0xAC, 0xF0, 0x9F, 0x98, 0x80};
    {
        // The converters take the addresses of both pointers and move them on, so afterwards t
        // marks the end of the output.
        const UTF32* s = u32s;
        UTF8 out[16];
        UTF8* t = out;
        ASSERT_EQ(ConvertUTF32toUTF8(&s, u32s + 4, &t, out + 16, strictConversion), conversionOK);
        EXPECT_EQ(std::vector<UTF8>(out, t), std::vector<UTF8>(u8s, u8s + 10));
    }
    {
        const UTF8* s = u8s;
        UTF16 out[8];
        UTF16* t = out;
        ASSERT_EQ(ConvertUTF8toUTF16(&s, u8s + 10, &t, out + 8, strictConversion), conversionOK);
        EXPECT_EQ(std::vector<UTF16>(out, t), std::vector<UTF16>(u16s, u16s + 5));
    }
    {
        const UTF16* s = u16s;
        UTF32 out[8];
        UTF32* t = out;
        ASSERT_EQ(ConvertUTF16toUTF32(&s, u16s + 5, &t, out + 8, strictConversion), conversionOK);
        EXPECT_EQ(std::vector<UTF32>(out, t), std::vector<UTF32>(u32s, u32s + 4));
    }
    {
        const UTF8* s = u8s;
        UTF32 out[8];
        UTF32* t = out;
        ASSERT_EQ(ConvertUTF8toUTF32(&s, u8s + 10, &t, out + 8, strictConversion), conversionOK);
        EXPECT_EQ(std::vector<UTF32>(out, t), std::vector<UTF32>(u32s, u32s + 4));
        const UTF16* s16 = u16s;
        UTF8 o8[16];
        UTF8* t8 = o8;
        ASSERT_EQ(ConvertUTF16toUTF8(&s16, u16s + 5, &t8, o8 + 16, strictConversion), conversionOK);
        EXPECT_EQ(t8 - o8, 10);
        const UTF32* s32 = u32s;
        UTF16 o16[8];
        UTF16* t16 = o16;
        ASSERT_EQ(ConvertUTF32toUTF16(&s32, u32s + 4, &t16, o16 + 8, strictConversion), conversionOK);
        EXPECT_EQ(t16 - o16, 5);
    }

    // A lone high surrogate followed by 'A': strict stops at it, lenient
    // writes U+FFFD; cut short, the source is exhausted.
    const UTF16 lone[] = {0x42, 0xD800, 0x41};
    {
        const UTF16* s = lone;
        UTF32 out[4];
        UTF32* t = out;
        EXPECT_EQ(ConvertUTF16toUTF32(&s, lone + 3, &t, out + 4, strictConversion), sourceIllegal);
        // On an error the source pointer stays at the offending unit, and what was converted
        // before it remains in the output.
        EXPECT_EQ(s, lone + 1);
        EXPECT_EQ(t, out + 1);
        s = lone;
        t = out;
        EXPECT_EQ(ConvertUTF16toUTF32(&s, lone + 3, &t, out + 4, lenientConversion), conversionOK);
        EXPECT_EQ(std::vector<UTF32>(out, t), (std::vector<UTF32>{0x42, 0xFFFD, 0x41}));
        s = lone;
        t = out;
        // With the high surrogate as the last unit its partner might still come, so even the
        // lenient mode reports an exhausted source and leaves s on it for a later call with more
        // data.
        EXPECT_EQ(ConvertUTF16toUTF32(&s, lone + 2, &t, out + 4, lenientConversion), sourceExhausted);
        EXPECT_EQ(s, lone + 1);
    }
    // Overlong, surrogate and cut-off UTF-8.
    const UTF8 overlong[] = {0xC0, 0xAF}, surrogate[] = {0xED, 0xA0, 0x80}, cut[] = {0xE2, 0x82};
    for (const auto& bad : {std::vector<UTF8>(overlong, overlong + 2), std::vector<UTF8>(surrogate, surrogate + 3)}) {
        const UTF8* s = bad.data();
        UTF32 out[4];
        UTF32* t = out;
        EXPECT_EQ(ConvertUTF8toUTF32(&s, bad.data() + bad.size(), &t, out + 4, strictConversion), sourceIllegal);
        s = bad.data();
        t = out;
        EXPECT_EQ(ConvertUTF8toUTF32(&s, bad.data() + bad.size(), &t, out + 4, lenientConversion), conversionOK);
        // Just the first unit is compared; how many replacements a bad sequence yields is left
        // open.
        EXPECT_EQ(out[0], 0xFFFDu);
    }
    {
        const UTF8* s = cut;
        UTF16 out[4];
        UTF16* t = out;
        EXPECT_EQ(ConvertUTF8toUTF16(&s, cut + 2, &t, out + 4, lenientConversion), sourceExhausted);
    }
    // Above U+10FFFF: U+FFFD either way; a full target says so.
    const UTF32 big[] = {0x110000};
    for (ConversionFlags flags : {strictConversion, lenientConversion}) {
        const UTF32* s = big;
        UTF16 out[2];
        UTF16* t = out;
        ConvertUTF32toUTF16(&s, big + 1, &t, out + 2, flags);
        EXPECT_EQ(out[0], 0xFFFD);
        s = big;
        UTF8 o8[4];
        UTF8* t8 = o8;
        ConvertUTF32toUTF8(&s, big + 1, &t8, o8 + 4, flags);
        EXPECT_EQ(std::vector<UTF8>(o8, t8), (std::vector<UTF8>{0xEF, 0xBF, 0xBD}));
    }
    {
        const UTF32* s = u32s + 3;
        UTF16 out[1];
        UTF16* t = out;
        // U+1F600 needs two units and there is room for one, so the source pointer must stay on it
        // and no half pair may count as converted.
        EXPECT_EQ(ConvertUTF32toUTF16(&s, u32s + 4, &t, out + 1, strictConversion), targetExhausted);
        EXPECT_EQ(s, u32s + 3);
    }
    EXPECT_TRUE(isLegalUTF8Sequence(u8s + 6, u8s + 10));
    EXPECT_FALSE(isLegalUTF8Sequence(u8s + 6, u8s + 9));
    // F5 80 80 80 has the right shape but would decode to 0x140000, above the last code point
    // 0x10FFFF.
    EXPECT_FALSE(isLegalUTF8(reinterpret_cast<const UTF8*>("\xF5\x80\x80\x80"), 4));
    EXPECT_EQ(trailingBytesForUTF8[0xC2], 1);
    EXPECT_EQ(trailingBytesForUTF8[0xF4], 3);
    // A continuation byte also gives 0, as ASCII does, so the table alone does not tell whether a
    // byte may start a sequence.
    EXPECT_EQ(trailingBytesForUTF8[0xBF], 0);
}

TEST(Utf8Strings, FindReplaceAndCopy) {
    EXPECT_EQ(Utf8Find("aaab", "aab"), nullptr);  // the restart skips the second a
    const char* text = "x\xC3\xA9y\xC3\xA9y";
    // The result points at the first byte of the match, here the two-byte letter after the x.
    EXPECT_EQ(Utf8Find(text, "\xC3\xA9y"), text + 1);
    EXPECT_EQ(Utf8Find(text, ""), text);
    EXPECT_EQ(Utf8Find("ab\x80"
                       "cd",
                       "cd"),
              nullptr);  // the text ends at a byte that is not UTF-8

    char out[32];
    // Only the first match is replaced; the second "two" is copied through.
    Utf8Replace(out, sizeof(out), "one two two", "two", "2");
    EXPECT_STREQ(out, "one 2 two");
    Utf8Replace(out, sizeof(out), "one", "xyz", "2");
    EXPECT_STREQ(out, "one");
    // "three two" needs 10 bytes with its NUL, so it is cut to five characters and still
    // terminated.
    char tiny[6];
    Utf8Replace(tiny, sizeof(tiny), "one two", "one", "three");
    EXPECT_STREQ(tiny, "three");
    // A pattern that ends at a byte that is not UTF-8 is matched up to it.
    Utf8Replace(out, sizeof(out), "xab",
                "ab\xFF"
                "c",
                "Z");
    EXPECT_STREQ(out, "xZ");

    Utf8Strcpy(out, sizeof(out), "ok\xC3\xA9\xFFrest");
    EXPECT_STREQ(out, "ok\xC3\xA9");
    // The two letters, the two-byte code point and the NUL would need 5 bytes.
    Utf8Strcpy(out, 4, "ab\xC3\xA9");
    EXPECT_STREQ(out, "ab");  // the whole code point or nothing

    const UTF16 wide[] = {0x48, 0xE9, 0x20AC, 0};
    // Room for four bytes per unit and the NUL; the text itself takes 1 + 2 + 3 bytes.
    char narrow[4 * 3 + 1];
    Utf16_to_Utf8(narrow, sizeof(narrow), wide);
    EXPECT_STREQ(narrow, "H\xC3\xA9\xE2\x82\xAC");
    char small[4];
    Utf16_to_Utf8(small, sizeof(small), wide);
    // The text needs 7 bytes with its NUL. When it does not fit, the destination holds a message
    // and not the part converted so far.
    EXPECT_STREQ(small, "utf");  // the error text, cut to the destination
}

}  // namespace
