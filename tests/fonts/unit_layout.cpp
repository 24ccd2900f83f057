// UTF-8 decoding, measuring and word wrapping over a small in-memory font.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DsFont.h"
#include "FontTestSupport.h"
#include "Unicode.h"

using namespace fonttest;

namespace {

const u32 kAll = 0xFFFFFFFFu;

class Layout : public ::testing::Test {
protected:
    Layout() : file_(WriteFont(MonoFont())) {}
    const DsFont* Font() const { return reinterpret_cast<const DsFont*>(file_.data()); }
    Bytes file_;
};

std::vector<u32> Decode(const char* text, u32 count) {
    Utf8Decoder d(text, count);
    std::vector<u32> out;
    for (u32 c = d.Next(); c != 0; c = d.Next())
        out.push_back(c);
    return out;
}

}  // namespace

// ---- Decoder ----------------------------------------------------------------------

TEST(Utf8DecoderTest, DecodesEachSequenceLengthAndStopsAtCountOrNul) {
    struct Case {
        const char* name;
        const char* text;
        u32 count;
        std::vector<u32> expected;
    } cases[] = {
        {"ascii", "ab", kAll, {'a', 'b'}},
        {"two bytes", "\xC3\xA9", kAll, {0xE9}},
        {"three bytes", "\xE3\x81\x82x", kAll, {0x3042, 'x'}},
        {"four bytes", "\xF0\x9F\x98\x80", kAll, {0x1F600}},
        {"count limits", "abc", 2, {'a', 'b'}},
        {"count zero", "abc", 0, {}},
        // A bad lead byte ends the text as a NUL does.
        {"stray continuation byte", "a\x80z", kAll, {'a'}},
        {"lead byte 0xF8", "a\xF8z", kAll, {'a'}},
        {"NUL inside a sequence", "a\xE3\x81", kAll, {'a'}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decode(c.text, c.count), c.expected) << c.name;
}

TEST(Utf8DecoderTest, LookAheadNeverReadsPastTheEnd) {
    // A byte after the NUL, and after a NUL inside a sequence, must never be
    // yielded by looking ahead; under the sanitizers an exact-size buffer also
    // shows that nothing past the NUL is read.
    const char afterNul[] = {'a', 0, 'Z', 'Z', 0};
    const char afterCut[] = {'a', '\xE3', 0, 'Z', 'Z', 0};
    for (const char* text : {afterNul, afterCut}) {
        Utf8Decoder d(text, kAll);
        EXPECT_EQ(d.Peek(0), u32('a'));
        EXPECT_EQ(d.Peek(1), 0u);
        EXPECT_EQ(d.Peek(2), 0u);
        EXPECT_EQ(d.Peek(3), 0u);
        EXPECT_EQ(d.Next(), u32('a'));
        EXPECT_EQ(d.Next(), 0u);
        EXPECT_EQ(d.Next(), 0u);
    }
    std::unique_ptr<char[]> exact(new char[2]{'a', 0});
    Utf8Decoder d(exact.get(), kAll);
    for (u32 i = 0; i < 4; ++i)
        d.Peek(i);
    d.Next();
    d.Next();
    d.Next();
}

TEST(Utf8DecoderTest, NextKeepsCurrentAndPreviousAndPeekLooksFourAhead) {
    Utf8Decoder d("abcdef", kAll);
    EXPECT_EQ(d.Peek(3), u32('d'));
    EXPECT_EQ(d.Peek(0), u32('a'));
    EXPECT_EQ(d.Next(), u32('a'));
    d.Skip();
    EXPECT_EQ(d.GetCurrent(), u32('b'));
    EXPECT_EQ(d.GetPrevious(), u32('a'));
    EXPECT_EQ(d.Peek(3), u32('f'));
    EXPECT_EQ(d.Next(), u32('c'));
}

TEST(Utf8DecoderDeathTest, PeekBeyondTheQueueIsFatal) {
    EXPECT_EXIT(
        {
            Utf8Decoder d("abcdef", kAll);
            d.Peek(4);
        },
        ::testing::ExitedWithCode(1), "kresh/src/Unicode, 70: index < kLookAheadQueueSize");
}

// ---- Measuring ----------------------------------------------------------------------

TEST_F(Layout, WidthKernsOnlyBetweenGlyphs) {
    // Glyphs are 6 wide, spaces 4; 'v' kerns -1 before and -2 after. Line
    // breaks are measured as glyphs ('*', 6 wide, no kerning).
    struct Case {
        const char* text;
        u32 count;
        s32 width;
    } cases[] = {
        {"", kAll, 0},
        {"v", kAll, 6},
        {"avb", kAll, 6 + (6 - 1 - 2) + 6},
        {"a v b", kAll, 6 + 4 + 6 + 4 + 6},
        {"va", kAll, 6 - 2 + 6},
        {"av", kAll, 6 - 1 + 6},
        {"avb", 2, 6 - 1 + 6},  // count 2: 'v' has no glyph after it
        {"v\nv", kAll, 6 + 6 + 6},
        {"   ", kAll, 12},
        {"\xC2\xA0v", kAll, 4 + 6},
        {"a\xE3\x81\x82", kAll, 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWidthN(c.text, c.count, Font()), c.width) << '"' << c.text << "\" count " << c.count;
}

TEST_F(Layout, HeightIsTheTallestGlyph) {
    EXPECT_EQ(TextHeightN("abc", kAll, Font()), 8u);
    EXPECT_EQ(TextHeightN("a g", kAll, Font()), 10u);
    EXPECT_EQ(TextHeightN("a g", 2, Font()), 8u);
}

// ---- Word wrapping -------------------------------------------------------------------

TEST_F(Layout, FormatTextCases) {
    struct Case {
        const char* name;
        const char* text;
        u32 count;
        u32 width;
        u32 maxLines;
        std::vector<std::string> lines;
        u32 consumed;
    } cases[] = {
        {"CR LF ends a line", "ab\r\ncd", kAll, 100, 32, {"ab", "cd"}, 6},
        {"two LFs give an empty line", "ab\n\ncd", kAll, 100, 32, {"ab", "", "cd"}, 6},
        {"a last LF gives no empty line", "ab\n", kAll, 100, 32, {"ab"}, 3},
        {"the space is on neither line", "one two", kAll, 39, 32, {"one", "two"}, 7},
        {"both words fit", "one two", kAll, 40, 32, {"one two"}, 7},
        {"a first line keeps leading spaces", "  ab", kAll, 100, 32, {"  ab"}, 4},
        {"a wrapped line drops leading spaces", "ab  cd", kAll, 25, 32, {"ab ", "cd"}, 6},
        {"and no-break spaces",
         "ab \xC2\xA0"
         "cd",
         kAll,
         25,
         32,
         {"ab", "cd"},
         6},
        {"a line after LF keeps them", "ab\n  cd", kAll, 100, 32, {"ab", "  cd"}, 7},
        {"a word too wide stays whole", "abcdefgh ij", kAll, 20, 32, {"abcdefgh", "ij"}, 11},
        {"break after a hyphen", "well-known", kAll, 35, 32, {"well-", "known"}, 10},
        {"none before a full stop", "ab-.cd", kAll, 20, 32, {"ab-.cd"}, 6},
        {"no line starts with U+3001",
         "\xE3\x81\x82\xE3\x81\x84\xE3\x80\x81\xE3\x81\x86",
         kAll,
         13,
         32,
         {"\xE3\x81\x82", "\xE3\x81\x84\xE3\x80\x81", "\xE3\x81\x86"},
         4},
        {"no line ends with U+300C",
         "\xE3\x81\x82\xE3\x80\x8C\xE3\x81\x84",
         kAll,
         13,
         32,
         {"\xE3\x81\x82", "\xE3\x80\x8C\xE3\x81\x84"},
         3},
        {"a count limits the text", "abc def", 2, 100, 32, {"ab"}, 2},
        {"a count ends on a new line", "ab\ncd", 4, 100, 32, {"ab", "c"}, 4},
        {"the line limit", "a\nb\nc", kAll, 100, 2, {"a", "b"}, 4},
        {"an empty text", "", kAll, 100, 32, {}, 0},
        {"a zero count", "abc", 0, 100, 32, {}, 0},
        // A break opportunity before a line's first character can end the
        // line empty: in a box narrower than one character every line does,
        // up to the line limit, and nothing is consumed.
        {"a box narrower than one character", "\xE3\x81\x82\xE3\x81\x84", kAll, 3, 3, {"", "", ""}, 0},
        // The first line ends empty before the space; the wrapped one drops
        // the space, and its opportunity with it, then ends empty too; the
        // word, with no opportunity before it, stays whole on the third.
        {"a leading space before an over-wide word", " abc", kAll, 10, 32, {"", "", "abc"}, 4},
        // Bytes that are not UTF-8 end the text like its NUL.
        {"a bad lead byte",
         "ab\xFF"
         "cd",
         kAll,
         100,
         32,
         {"ab"},
         2},
        {"a bad lead byte after a LF", "ab\n\x80", kAll, 100, 32, {"ab"}, 3},
    };
    for (const Case& c : cases) {
        FormattedLine lines[32];
        const FormatTextResult r = FormatTextN(c.text, c.count, Font(), c.width, lines, c.maxLines);
        std::vector<std::string> got;
        for (u32 i = 0; i < r.lineCount && i < 32; ++i) {
            // Each line's characters, cut from the text by counting code points.
            Utf8Decoder d(lines[i].start, lines[i].count);
            while (d.Next() != 0) {}
            got.emplace_back(lines[i].start, d.GetCurrentEnd());
        }
        EXPECT_EQ(got, c.lines) << c.name;
        EXPECT_EQ(r.charCount, c.consumed) << c.name;
        // Counting alone gives the same result.
        const FormatTextResult counted = FormatTextN(c.text, c.count, Font(), c.width, nullptr, c.maxLines);
        EXPECT_EQ(counted.lineCount, r.lineCount) << c.name;
        EXPECT_EQ(counted.end, r.end) << c.name;
    }
}

TEST_F(Layout, FormatTextReportsWhereItStopped) {
    const char text[] =
        "ab\xFF"
        "cd";
    EXPECT_EQ(FormatTextN(text, kAll, Font(), 100, nullptr, 32).end, text + 2);
    const char lines[] = "a\nb\nc";
    EXPECT_EQ(FormatTextN(lines, kAll, Font(), 100, nullptr, 2).end, lines + 4);
}

// ---- Glyph lookup ----------------------------------------------------------------------

TEST(GlyphLookup, FindsEveryRecordWhateverTheBucketsAndFallsBack) {
    for (u32 hashBits : {0u, 2u, 6u}) {
        FontSpec spec = MonoFont();
        spec.hashBits = hashBits;
        const Bytes f = WriteFont(spec);
        const DsFont* font = reinterpret_cast<const DsFont*>(f.data());
        for (const GlyphSpec& g : spec.glyphs) {
            EXPECT_EQ(font->GetCharacter(g.codePoint)->codePoint, g.codePoint) << "hashBits " << hashBits;
            EXPECT_EQ(font->GetCharacterIndex(g.codePoint), RecordOf(f, g.codePoint));
        }
        EXPECT_EQ(font->GetCharacter(0x4E00)->codePoint, u32('*')) << "hashBits " << hashBits;
        EXPECT_EQ(font->GetCharacter('\n')->codePoint, u32('*'));
    }
    // Without '*' the first record stands in, for '*' itself too.
    FontSpec spec = MonoFont();
    for (auto it = spec.glyphs.begin(); it != spec.glyphs.end(); ++it)
        if (it->codePoint == '*') {
            spec.glyphs.erase(it);
            break;
        }
    const Bytes f = WriteFont(spec);
    const DsFont* font = reinterpret_cast<const DsFont*>(f.data());
    EXPECT_EQ(font->GetCharacterIndex(0x4E00), 0u);
    EXPECT_EQ(font->GetCharacterIndex('*'), 0u);
    EXPECT_EQ(font->GetCharacter('*')->codePoint, Get32(f, RecordAt(f, 0)));
}
