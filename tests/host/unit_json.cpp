// The platform's JSON reader is total: whatever the file holds, reads give a
// value, 0 or empty, and never fail or read out of range.
#include <gtest/gtest.h>
#include <climits>
#include <functional>
#include <memory>
#include <string>
#include "JSonFile.h"
#include "RunConsole.h"

using namespace testsupport;
using QRN::CJSonFile;
using QRN::Value;

namespace {

// Returns a new path on each call: the folder is made on the first one and the counter gives
// case0.json, case1.json and so on. Files of earlier calls thus stay as they were while a test
// still uses them.
std::string WriteTemp(const std::string& text) {
    static int n = 0;
    static std::string dir = MakeTempDir("json");
    std::string path = dir + "/case" + std::to_string(n++) + ".json";
    WriteFile(path, text);
    return path;
}

// Every read a lesson reader makes, on any value: none may crash, and a null
// value reads as nothing.
void ReadEverything(const Value& v, int depth = 0) {
    (void)v.isNull(), (void)v.isBool(), (void)v.isInt(), (void)v.isUInt(), (void)v.isDouble();
    (void)v.isNumeric(), (void)v.isString(), (void)v.isArray(), (void)v.isObject();
    (void)v.asInt(), (void)v.asUInt(), (void)v.asDouble(), (void)v.asBool(), (void)v.asString();
    (void)v.isMember("Animation");
    (void)v.getMemberNames();
    // A missing member gives a value that can itself be read further, so without this limit the
    // recursion would never end. Each level makes ten calls (four keys, five indexes, one past the
    // end), which comes to 11111 calls from depth 0 to depth 4.
    if (depth > 3)
        return;
    for (const char* key : {"Animation", "Position", "Duration", ""})
        ReadEverything(v[key], depth + 1);
    // The last index has its low 32 bits all 0, so a reader that cut it to 32 bits would hand back
    // the first item. The -1 tries the same from below.
    for (long long i : {-1LL, 0LL, 1LL, 2LL, 1LL << 40})
        ReadEverything(v[i], depth + 1);
    ReadEverything(v[v.size()], depth + 1);  // one past the end
}

TEST(JsonReader, FilesThatAreNotJsonGiveANullRoot) {
    const char* cases[] = {
        "",
        "{",
        "[1, 2",
        "nul",
        "{\"a\": }",
        "{\"a\" 1}",
        "[1,]",
        "{'a': 1}",
        "\xff\xfe{}",
        "{\"a\": \"\xff\"}",
        "// comment\n{}",
        "{} {}",
        "[1e99999]",
        "\"unterminated",
    };
    for (const char* text : cases) {
        SCOPED_TRACE(std::string("input: ") + text);
        CJSonFile file(WriteTemp(text), 0);
        EXPECT_FALSE(file.Load());
        EXPECT_FALSE(file.IsLoaded());
        EXPECT_FALSE(file.GetError().empty());
        // The root may be asked for even after a failed load, and is then a null value. Callers
        // need no check of their own before they read from it.
        const Value& root = file.GetRoot();
        EXPECT_TRUE(root.isNull());
        EXPECT_FALSE(root.isObject());
        EXPECT_EQ(root.size(), 0u);
        EXPECT_FALSE(root.isMember("Animation"));
        // Each step on a null value gives another null value, so a whole chain of names and
        // indexes ends in 0 without a check between the steps.
        EXPECT_EQ(root["Animation"][0]["Duration"].asUInt(), 0u);
        ReadEverything(root);
    }
    CJSonFile missing("/nonexistent/lesson.json");
    EXPECT_FALSE(missing.Load());
    EXPECT_TRUE(missing.GetRoot().isNull());
    // This path exists but is a folder, so finding the path is not enough for a load to succeed.
    CJSonFile folder(MakeTempDir("json-folder"));
    EXPECT_FALSE(folder.Load());
    EXPECT_FALSE(folder.GetRoot().isObject());
}

TEST(JsonReader, WrongTypesShortArraysAndMissingMembersReadAsZeroOrEmpty) {
    CJSonFile file(WriteTemp(R"({
        "text": "12", "negative": -5, "big": 70000, "huge": 1e20, "fraction": 3.7, "minusFraction": -2.5,
        "true": true, "null": null, "short": [5], "number": 7, "object": {"a": 1}, "empty": [],
        "maxU64": 18446744073709551615, "minI64": -9223372036854775808, "maxU32": 4294967295,
        "overInt": 2147483648, "minInt": -2147483648, "strings": ["a", 1, null],
        "Animation": [{"Duration": "100", "Children": {"ID": 0}, "Operations": [{"Opcode": 5, "Oparg": "A_NA_1"}]}]
    })"));
    ASSERT_TRUE(file.Load()) << file.GetError();
    const Value& r = file.GetRoot();
    // isInt and isUInt are apart because a number can fit both, one or neither: 70000 fits both,
    // -5 just the int, 2147483648 just the unsigned, 1e20 neither. A number that doesn't fit reads
    // as 0, not as the nearest limit. Fractions are neither, yet are cut towards zero when read:
    // 3.7 gives 3 and -2.5 gives -2. Text is not turned into numbers nor numbers into text, so
    // "12" reads as 0 and 7 as an empty string.
    struct Case {
        const char* what;
        Value v;
        bool isInt, isUInt;
        int asInt;
        unsigned asUInt;
        std::string asString;
        U32 size;
    } cases[] = {
        {"a string holding digits", r["text"], false, false, 0, 0, "12", 0},
        {"a negative integer", r["negative"], true, false, -5, 0, "", 0},
        {"an integer above 16 bits", r["big"], true, true, 70000, 70000, "", 0},
        {"a number out of every range", r["huge"], false, false, 0, 0, "", 0},
        {"a fraction", r["fraction"], false, false, 3, 3, "", 0},
        {"a negative fraction", r["minusFraction"], false, false, -2, 0, "", 0},
        {"a boolean", r["true"], false, false, 0, 0, "", 0},
        {"null", r["null"], false, false, 0, 0, "", 0},
        {"a missing member", r["nothing"], false, false, 0, 0, "", 0},
        {"a member of a number", r["number"]["a"], false, false, 0, 0, "", 0},
        {"an item of an object", r["object"][0], false, false, 0, 0, "", 0},
        {"an item of a number", r["number"][0], false, false, 0, 0, "", 0},
        {"the second item of a one-item array", r["short"][1], false, false, 0, 0, "", 0},
        {"an item at a negative index", r["short"][-1], false, false, 0, 0, "", 0},
        {"an item far past the end", r["short"][1LL << 40], false, false, 0, 0, "", 0},
        {"an item of an empty array", r["empty"][0], false, false, 0, 0, "", 0},
        {"the largest 64-bit unsigned", r["maxU64"], false, false, 0, 0, "", 0},
        {"the smallest 64-bit signed", r["minI64"], false, false, 0, 0, "", 0},
        {"the largest 32-bit unsigned", r["maxU32"], false, true, 0, 4294967295u, "", 0},
        {"one past the largest int", r["overInt"], false, true, 0, 2147483648u, "", 0},
        {"the smallest int", r["minInt"], true, false, INT_MIN, 0, "", 0},
        {"a number item of a text array", r["strings"][1], true, true, 1, 1, "", 0},
        {"a text item", r["strings"][0], false, false, 0, 0, "a", 0},
        {"a one-item array", r["short"], false, false, 0, 0, "", 1},
        {"an object", r["object"], false, false, 0, 0, "", 1},
        {"a duration given as text", r["Animation"][0]["Duration"], false, false, 0, 0, "100", 0},
        {"children given as an object", r["Animation"][0]["Children"], false, false, 0, 0, "", 1},
        {"an item of children given as an object", r["Animation"][0]["Children"][0], false, false, 0, 0, "", 0},
        {"a clip list given as one text", r["Animation"][0]["Operations"][0]["Oparg"], false, false, 0, 0, "A_NA_1", 0},
        {"a clip of a clip list given as one text", r["Animation"][0]["Operations"][0]["Oparg"][0], false, false, 0, 0,
         "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.v.isInt(), c.isInt);
        EXPECT_EQ(c.v.isUInt(), c.isUInt);
        EXPECT_EQ(c.v.asInt(), c.asInt);
        EXPECT_EQ(c.v.asUInt(), c.asUInt);
        EXPECT_EQ(c.v.asString(), c.asString);
        // The size counts items of an array and members of an object. Text has size 0, so a clip
        // list given as one string looks like an empty list to a loop over it.
        EXPECT_EQ(c.v.size(), c.size);
        ReadEverything(c.v);
    }
    EXPECT_TRUE(r["object"].isMember("a"));
    // Asking an array for a member by name is allowed and answers no, and the list of its names is
    // empty.
    EXPECT_FALSE(r["short"].isMember("a"));
    EXPECT_EQ(r["object"].getMemberNames(), std::vector<std::string>{"a"});
    EXPECT_TRUE(r["short"].getMemberNames().empty());
}

TEST(JsonReader, AWellFormedLessonReadsAsWritten) {
    CJSonFile file(WriteTemp(R"({"Position": [0, 240], "Animation": [
        {"Label": "intro", "Duration": 70000, "Operations": [{"Opcode": 5, "Oparg": ["A_NA_G1", "A_NA_G2"]},
                                                             {"Opcode": 3, "Oparg": -1}],
         "Children": [{"ElementType": 1, "ID": 0, "URL": "a.png", "Reg": [3, 4], "Size": [10, 50],
                       "Position": [1, 2, 9]}]}]})"));
    ASSERT_TRUE(file.Load());
    const Value& r = file.GetRoot();
    ASSERT_TRUE(r.isObject());
    EXPECT_EQ(r["Position"].size(), 2u);
    EXPECT_EQ(r["Position"][1].asInt(), 240);
    const Value frame = r["Animation"][0];
    EXPECT_EQ(frame["Label"].asString(), "intro");
    // The reader gives the full 70000; the cut happens in the cast, as 70000 - 65536 = 4464.
    EXPECT_EQ(static_cast<U16>(frame["Duration"].asUInt()), 4464);  // 70000 kept in 16 bits
    EXPECT_EQ(frame["Operations"][0]["Oparg"][1].asString(), "A_NA_G2");
    // Read through asInt because the value is -1: asUInt gives 0 for a negative number, and the
    // cast would then yield 0 and not 65535.
    EXPECT_EQ(static_cast<U16>(frame["Operations"][1]["Oparg"].asInt()), 65535);
    // The index is an unsigned literal here and a size_t further down, so that indexing is also
    // tried with integer types other than int.
    const Value child = frame["Children"][0u];
    EXPECT_EQ(child["URL"].asString(), "a.png");
    EXPECT_EQ(child["Position"][2].asInt(), 9);
    EXPECT_EQ(child["Size"][static_cast<size_t>(1)].asInt(), 50);
}

TEST(JsonReader, ValuesStayValidAfterTheFileObjectIsGone) {
    // Declared outside the block so that it outlives the file object. It has to keep alive, or
    // own, whatever part of the tree it reads from.
    Value frame;
    {
        auto file = std::make_unique<CJSonFile>(WriteTemp(R"({"Animation": [{"Duration": 250, "Label": "x"}]})"));
        ASSERT_TRUE(file->Load());
        frame = file->GetRoot()["Animation"][0];
    }
    EXPECT_EQ(frame["Duration"].asInt(), 250);
    EXPECT_EQ(frame["Label"].asString(), "x");
    CJSonFile again(WriteTemp("[1]"));
    ASSERT_TRUE(again.Load());
    // Taken from the tree of the first load and read after the second, so a load may not free or
    // change values already handed out.
    Value first = again.GetRoot()[0];
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(first.asInt(), 1) << "a reload does not pull the old tree away";
}

TEST(JsonReader, DeepNestingNeitherOverflowsNorCrashes) {
    // A reader that calls itself once per bracket would go 100000 calls deep here and could run
    // out of stack.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    CJSonFile file(WriteTemp(deep));
    // The result is left unchecked on purpose: the reader may accept such a file or turn it down,
    // as long as nothing crashes. If it accepts, freeing that deep tree at the end of the test is
    // part of the trial.
    file.Load();
    Value v = file.GetRoot();
    // Ten steps down work in both outcomes, since an item of a null value is null again.
    for (int i = 0; i < 10; ++i)
        v = v[0];
    ReadEverything(v);
}

}  // namespace
