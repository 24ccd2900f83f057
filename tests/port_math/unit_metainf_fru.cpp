// The key=value metadata reader and the frame-rate utilities.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "Fru.h"
#include "MetaInf.h"

namespace {

// Checks the metadata reader with files written to the test temp directory, with a stream whose
// text changes between passes, and with direct calls of its token helpers. The reader prints to
// stdout while it loads, so the tests that open a path capture stdout around the constructor. The
// frame-rate tests then feed small tables of speeds and carries to the fru functions. There the
// carry is the state that links one call to the next, so the order of calls decides the results.
std::string WriteFixture(const std::string& name, const std::string& text) {
    const std::string path = ::testing::TempDir() + "port_math_" + name;
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a parser opens it. Binary mode keeps "\n" as one byte on every platform.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// One query and its expected answer. A null value demands both IsATag false and the text "Not
// Found", which keeps a missing key apart from a key whose value is empty.
struct Lookup {
    const char* key;
    const char* value;  // nullptr: no such key
};

TEST(MetaInf, ParsesFixtures) {
    // Halves are cut to 31 characters, tokens to 63 before they are split.
    const std::string k31(31, 'k'), v27(27, 'v'), v31(31, 'v'), j20(20, 'j'), v22(22, 'v');
    // 35 + 1 + 27 = 63 characters just fit the token limit, so only the key half is cut, from 35
    // to 31, and the value survives whole.
    const std::string keyTooLong = std::string(35, 'k') + "=" + v27;                     // 63 characters
    // Again 20 + 1 + 42 = 63, so the token is left alone and only the value shrinks, from 42 to
    // 31.
    const std::string valueTooLong = j20 + "=" + std::string(42, 'v');                   // 63 characters
    // The token is cut first: 63 characters keep 40 k, the "=" and 22 v. The split then cuts the
    // key to 31, while the 22 v fit, hence v22 in the lookup.
    const std::string tokenTooLong = std::string(40, 'k') + "=" + std::string(40, 'v');  // 81
    // 64 characters before the "=" of an over-long token: cut to 63, it has no
    // "=" left and is ignored; its tail must not turn into a token of its own.
    const std::string longNoEq = std::string(64, 'x') + "=tail";
    struct Case {
        const char* what;
        std::string text;
        // The lookups borrow c_str() pointers from the strings above, so those strings must stay
        // alive and unchanged until the loop is done.
        std::vector<Lookup> lookups;
    } cases[] = {
        {"quotes",
         "ProductID=\"0x0001\"\nTitle=\"Brinehold\" Empty=\"\" \"Key\"=\"v\"\n",
         {{"ProductID", "0x0001"},
          {"Title", "Brinehold"},
          {"Empty", ""},
          {"Key", "v\""}}},  // four quotes: only three are removed
        {"two equals signs", "Url=a=b  Math=1=2=3", {{"Url", "ab"}, {"Math", "123"}, {"a", nullptr}}},
        {"no equals sign",
         "lonely PartNumber=152-11972\tword",
         {{"lonely", nullptr}, {"word", nullptr}, {"PartNumber", "152-11972"}}},
        {"first key wins, case matters", "Ver=1 ver=2 Ver=3", {{"Ver", "1"}, {"ver", "2"}, {"VER", nullptr}}},
        {"over-long halves are cut",
         keyTooLong + " " + valueTooLong + " next=1",
         {{k31.c_str(), v27.c_str()}, {j20.c_str(), v31.c_str()}, {"next", "1"}}},
        {"over-long token is cut", tokenTooLong + " next=1", {{k31.c_str(), v22.c_str()}, {"next", "1"}}},
        {"over-long token loses its =", longNoEq + " after=2", {{"after", "2"}, {"tail", nullptr}, {"", nullptr}}},
        {"empty file", "", {{"any", nullptr}}},
    };
    for (const Case& c : cases) {
        // The same file name serves each case; opening it for output truncates the previous text.
        const std::string path = WriteFixture("meta.inf", c.text);
        ::testing::internal::CaptureStdout();
        MetaInfParse meta(path.c_str());
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(meta.IsLoaded()) << c.what;
        // Comparing the whole captured text also fails the test if the parser prints anything
        // more, or opens the file twice.
        EXPECT_EQ(out, "Opened " + path + "\nClosed " + path + "\n") << c.what;
        for (const Lookup& l : c.lookups) {
            EXPECT_EQ(meta.IsATag(l.key), l.value != nullptr) << c.what << ": " << l.key;
            EXPECT_STREQ(meta.GetValue(l.key), l.value ? l.value : "Not Found") << c.what << ": " << l.key;
        }
    }
}

TEST(MetaInf, ValuesAsNumbers) {
    // Conversion stops at the first character that is not part of a number: 12abc gives 12 and abc
    // gives 0. A missing key gives 0 as well, so a caller who must tell the two apart has to ask
    // IsATag first.
    const std::string path = WriteFixture("num.inf", "Count=42 Neg=-7 Mixed=12abc Word=abc");
    ::testing::internal::CaptureStdout();
    MetaInfParse meta(path.c_str());
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(meta.GetValueAsInt("Count"), 42);
    EXPECT_EQ(meta.GetValueAsInt("Neg"), -7);
    EXPECT_EQ(meta.GetValueAsInt("Mixed"), 12);
    EXPECT_EQ(meta.GetValueAsInt("Word"), 0);
    EXPECT_EQ(meta.GetValueAsInt("Missing"), 0);
}

TEST(MetaInf, MissingFileStaysNotLoaded) {
    const std::string path = ::testing::TempDir() + "port_math_no_such.inf";
    // Removes a leftover from an earlier run, so that the open is bound to fail.
    std::remove(path.c_str());
    ::testing::internal::CaptureStdout();
    MetaInfParse meta(path.c_str());
    // The "Closed" line is expected even though the open failed.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Problem opening " + path + "\nClosed " + path + "\n");
    EXPECT_FALSE(meta.IsLoaded());
    EXPECT_FALSE(meta.IsATag("x"));
    EXPECT_STREQ(meta.GetValue("x"), "Not Found");
    EXPECT_EQ(meta.GetValueAsInt("x"), 0);

    // An object that never loaded anything must answer lookups too, without a crash.
    MetaInfParse empty;
    EXPECT_FALSE(empty.IsLoaded());
    EXPECT_STREQ(empty.GetValue("x"), "Not Found");
}

// A stream whose text changes once it is rewound, as a file rewritten between
// the two passes would.
struct ChangingText {
    std::string first, second;
    size_t pos = 0;
    // Selects the text that reads come from: first until the rewind, second from then on.
    bool rewound = false;
};

// Read callback for fopencookie. Returning 0 tells stdio that the text has ended.
ssize_t ChangingRead(void* cookie, char* buf, size_t size) {
    auto* t = static_cast<ChangingText*>(cookie);
    const std::string& text = t->rewound ? t->second : t->first;
    // The inner min keeps the unsigned subtraction from wrapping if pos lies past the end. With
    // the 7 characters of "a=1 b=2" and pos 7, n is 0.
    const size_t n = std::min(size, text.size() - std::min(t->pos, text.size()));
    std::memcpy(buf, text.data() + t->pos, n);
    t->pos += n;
    return static_cast<ssize_t>(n);
}

// Seek callback: offset goes in as the request and comes out as the resulting position, with 0 for
// success and -1 for failure. Only a position query and a rewind are supported.
int ChangingSeek(void* cookie, off64_t* offset, int whence) {
    auto* t = static_cast<ChangingText*>(cookie);
    if (whence == SEEK_CUR) {
        *offset += static_cast<off64_t>(t->pos);
        return 0;
    }
    if (whence != SEEK_SET || *offset != 0)
        return -1;
    // A seek to 0 before anything was read keeps the first text, and a second rewind does not
    // switch back. This has to look at pos before the next line clears it.
    t->rewound = t->pos > 0 || t->rewound;
    t->pos = 0;
    return 0;
}

// A store sized from the first pass must not overflow when the second pass finds more pairs, nor
// keep stale entries when it finds fewer. With 2 pairs counted and 8 read, only a and b remain.
TEST(MetaInf, SecondPassDoesNotTrustTheFirstPassCount) {
    struct Case {
        const char* what;
        const char* first;
        const char* second;
        std::vector<Lookup> lookups;
    } cases[] = {
        {"more pairs the second time",
         "a=1 b=2",
         "a=1 b=2 c=3 d=4 e=5 f=6 g=7 h=8",
         {{"a", "1"}, {"b", "2"}, {"c", nullptr}, {"h", nullptr}}},
        {"fewer pairs the second time", "a=1 b=2 c=3", "a=9", {{"a", "9"}, {"b", nullptr}, {"c", nullptr}}},
        {"pairs only the second time", "none here", "x=1", {{"x", nullptr}}},
    };
    for (const Case& c : cases) {
        ChangingText text{c.first, c.second};
        // The null entries are write and close: the stream is read-only, and fclose leaves the
        // ChangingText object alone.
        cookie_io_functions_t io = {ChangingRead, nullptr, ChangingSeek, nullptr};
        FILE* f = fopencookie(&text, "r", io);
        ASSERT_NE(f, nullptr);
        MetaInfParse meta;
        meta.LoadStream(f);
        // LoadStream leaves the stream open; closing it is the caller's job.
        std::fclose(f);
        // Without a rewind the second text would never be read and the lookups below would prove
        // nothing.
        ASSERT_TRUE(text.rewound) << c.what;
        EXPECT_TRUE(meta.IsLoaded()) << c.what;
        for (const Lookup& l : c.lookups) {
            EXPECT_EQ(meta.IsATag(l.key), l.value != nullptr) << c.what << ": " << l.key;
            EXPECT_STREQ(meta.GetValue(l.key), l.value ? l.value : "Not Found") << c.what << ": " << l.key;
        }
    }
}

TEST(MetaInf, TokenHelpers) {
    // The first "=" splits the token and later ones are dropped from the right half, so a=b=c
    // gives a and bc. Without "=" the whole token is the left half.
    struct Case {
        const char* token;
        bool hasEqual;
        const char* left;
        const char* right;
    } cases[] = {
        {"key=value", true, "key", "value"}, {"a=b=c", true, "a", "bc"}, {"=v", true, "", "v"}, {"k=", true, "k", ""},
        {"plain", false, "plain", ""},
    };
    MetaInfParse meta;
    for (const Case& c : cases) {
        char buf[64];
        std::strcpy(buf, c.token);
        // The same buffer goes through all the calls, so a helper that ended the key in place
        // would spoil the right half for the later checks.
        EXPECT_EQ(meta.HasEqual(buf), c.hasEqual) << c.token;
        EXPECT_STREQ(meta.GetLeft(buf), c.left) << c.token;
        EXPECT_EQ(meta.SizeOfLeft(buf), static_cast<int>(std::strlen(c.left))) << c.token;
        EXPECT_STREQ(meta.GetRight(buf), c.right) << c.token;
        EXPECT_EQ(meta.SizeOfRight(buf), static_cast<int>(std::strlen(c.right))) << c.token;
    }

    char quoted[] = "k=\"v\"";
    // One call removes one quote and returns the length from before the removal: 5 characters go
    // in, 4 remain, and 5 is returned. A caller therefore has to repeat it for each quote.
    EXPECT_EQ(meta.RemoveQuotes(quoted), 5);
    EXPECT_STREQ(quoted, "k=v\"");
    EXPECT_EQ(meta.RemoveQuotes(quoted), 4);
    EXPECT_STREQ(quoted, "k=v");
    EXPECT_EQ(meta.RemoveQuotes(quoted), 3);
    EXPECT_STREQ(quoted, "k=v") << "no quote left: unchanged";
}

// ---- Frame-rate utilities --------------------------------------------------

TEST(Fru, RoundFloatToIntCarriesTheError) {
    // Binary fractions, so every expected carry is exact.
    struct Case {
        float value, carryIn;
        int want;
        float carryOut;
    } cases[] = {
        {2.5f, 0.0f, 3, 0.5f}, {-2.5f, 0.0f, -3, -0.5f}, {2.25f, 0.0f, 2, -0.25f}, {-1.75f, 0.0f, -2, -0.25f},
        {1.0f, 0.5f, 1, 0.5f}, {0.0f, 0.25f, 0, 0.25f},  {0.25f, 0.0f, 0, -0.25f}, {-0.5f, 0.0f, -1, -0.5f},
    };
    // The carry is the integer minus the amount that was rounded, and halves go away from zero.
    // For 1.0 with carry 0.5: 1.0 - 0.5 = 0.5 rounds to 1, and 1 - 0.5 leaves 0.5.
    for (const Case& c : cases) {
        float carry = c.carryIn;
        EXPECT_EQ(fru::RoundFloatToInt(c.value, carry), c.want) << c.value << " carry " << c.carryIn;
        EXPECT_EQ(carry, c.carryOut) << c.value << " carry " << c.carryIn;
    }
}

TEST(Fru, DistancesTakeTheCarryOffTwice) {
    // 1.25 px per tick is 2.5 px per frame; with the carry taken off twice the
    // steps settle at 3, 2, 2, ... rather than alternating 3 and 2.
    struct Case {
        const char* what;
        float speed;
        // Ticks or frames, as the flag below says. One frame counts as two ticks, so 1.25 over 1
        // frame gives the same steps as 1.25 over 2 ticks.
        int ticksOrFrames;
        bool frames;
        std::vector<int> steps;
    } cases[] = {
        {"ticks 1.25 x 2", 1.25f, 2, false, {3, 2, 2, 2}},   {"ticks 0.75 x 2", 0.75f, 2, false, {2, 1, 1}},
        {"ticks -1.25 x 2", -1.25f, 2, false, {-3, -2, -2}}, {"ticks 2.0 x 1", 2.0f, 1, false, {2, 2, 2}},
        {"frames 1.25 x 1", 1.25f, 1, true, {3, 2, 2}},      {"frames 0.5 x 3", 0.5f, 3, true, {3, 3}},
    };
    for (const Case& c : cases) {
        // One carry lives through the whole row. For 2.5 px the first step gives 3 and carry 0.5;
        // the next rounds 2.5 - 0.5 - 0.5 = 1.5 to 2 and leaves 0.5 again, so the steps stay at 2.
        float carry = 0.0f;
        std::vector<int> got;
        for (size_t i = 0; i < c.steps.size(); ++i)
            got.push_back(c.frames ? fru::CalcDistByFrames(c.speed, carry, c.ticksOrFrames)
                                   : fru::CalcDistByTicks(c.speed, carry, c.ticksOrFrames));
        EXPECT_EQ(got, c.steps) << c.what;
    }
}

// Frame 0 yields no ticks; the later frames tried here yield two, however large the number.
TEST(Fru, TicksInThisFrame) {
    struct Case {
        long frame;
        int ticks;
    } cases[] = {{0, 0}, {1, 2}, {2, 2}, {1000, 2}, {1000000, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(fru::TicksInThisFrame(c.frame), c.ticks) << c.frame;
}

}  // namespace
