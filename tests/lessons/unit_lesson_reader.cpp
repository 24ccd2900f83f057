// Reading lesson files: the animations that labels make, the image pool, the
// 16-bit fields, and every check with its line and message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CGeoActor.h"
#include "LessonFixtures.h"
#include "RunConsole.h"

namespace {

// Writes lesson text to a temporary folder, loads it with the failed checks captured, and compares
// both those checks and what the actor then holds: animations, image pool, frames and operations.
// Loading goes on after a failed check, so one fault can bring a chain of reports, and the tests
// expect the whole chain in order. The expected values are the lines the checks report, so a
// change to where a check reports itself must be carried over here.
const char* const kActorSource = "Tutorials/Plenwick/Src/CGeoActor";

class LessonReader : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::MakeTempDir("lesson-reader") + "/";
        // No audio log is named: the one test here that plays a lesson asks the actor itself about
        // sounds.
        lessons::StartPlatform(dir_);
    }
    void TearDown() override { lessons::StopPlatform(); }

    // Loads the text as a lesson file and returns the checks that failed.
    std::vector<lessons::FailedCheck> Load(CGeoActor& actor, const std::string& json, const char* name = "l.json") {
        // Calls with the same name overwrite the file, which is fine as each is read at once. The
        // failed checks are returned, not asserted, since they are often what a test is about.
        testsupport::WriteFile(dir_ + name, json);
        return lessons::CaptureChecks([&] { actor.loadJson(dir_ + name); });
    }
    // A 2 x 2 image, every pixel of the colour given.
    std::string Png(const char* name, unsigned char r, unsigned char g, unsigned char b) {
        std::vector<unsigned char> px;
        for (int i = 0; i < 4; ++i)
            px.insert(px.end(), {r, g, b, 255});
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(testsupport::WritePng(dir_ + name, 2, 2, px));
        return name;
    }
    std::string dir_;
};

std::string Frame(int duration, const std::string& extra = "") {
    return "{\"Duration\": " + std::to_string(duration) + (extra.empty() ? "" : ", " + extra) + "}";
}

// Gives {first, end}, where end is one past the last frame. A missing label gives an empty list,
// so the comparison fails plainly instead of the lookup throwing.
std::vector<int> Frames(const std::map<Glib::ustring, tGeoAnimation>& m, const char* label) {
    auto it = m.find(label);
    if (it == m.end())
        return {};
    return {static_cast<int>(it->second.first), static_cast<int>(it->second.end)};
}

TEST_F(LessonReader, LabelsSplitTheFramesIntoAnimations) {
    CGeoActor actor;
    std::string json = "{\"Animation\": [";
    for (int i = 0; i < 7; ++i) {
        // zeta comes before alpha in the file but after it in the sorted map, so the test can tell
        // file order from label order.
        const char* label = i == 2 ? "\"Label\": \"zeta\"" : i == 5 ? "\"Label\": \"alpha\"" : "";
        json += (i ? ", " : "") + Frame(100, label);
    }
    json += "]}";
    EXPECT_TRUE(Load(actor, json).empty());
    const auto& m = actor.getAnimations();
    ASSERT_EQ(m.size(), 3u);
    // Frames 0 and 1 come before the first label and form the animation with the empty name.
    EXPECT_EQ(Frames(m, ""), (std::vector<int>{0, 2}));
    // next follows the file: by sorted keys, alpha would come after the empty name.
    EXPECT_EQ(m.at("").next, "zeta");
    EXPECT_EQ(Frames(m, "zeta"), (std::vector<int>{2, 5}));
    EXPECT_EQ(m.at("zeta").next, "alpha");
    EXPECT_EQ(Frames(m, "alpha"), (std::vector<int>{5, 7}));
    EXPECT_EQ(m.at("alpha").next, "");
    // Loading alone selects the animation that holds frame 0; no update has been made.
    EXPECT_EQ(actor.getCurrentAnimation(), "");

    CGeoActor first;
    EXPECT_TRUE(
        Load(first, "{\"Animation\": [" + Frame(10, "\"Label\": \"B\"") + ", " + Frame(10) + "]}", "b.json").empty());
    ASSERT_EQ(first.getAnimations().size(), 1u) << "a label on frame 0 removes the unnamed animation";
    EXPECT_EQ(Frames(first.getAnimations(), "B"), (std::vector<int>{0, 2}));
    EXPECT_EQ(first.getCurrentAnimation(), "B");
}

TEST_F(LessonReader, IdsNumberTheImagesInOrderOfFirstAppearance) {
    Png("red.png", 255, 0, 0);
    Png("blue.png", 0, 0, 255);
    CGeoActor actor;
    // ID 5 meets an empty pool and ID 9 a pool of one, so both add an entry. ID 0 finds entry 0,
    // although that entry was written as ID 5. The second frame's first child has a different URL
    // and Position on purpose, to show that neither is used.
    const std::string json =
        "{\"Animation\": ["
        "{\"Duration\": 10, \"Children\": [{\"ElementType\": 1, \"ID\": 5, \"URL\": \"red.png\", "
        "\"Position\": [10, 20], \"Size\": [2, 2]}]},"
        "{\"Duration\": 10, \"Children\": [{\"ElementType\": 1, \"ID\": 0, \"URL\": \"blue.png\", "
        "\"Position\": [90, 90]}, {\"ElementType\": 1, \"ID\": 9, \"URL\": \"blue.png\"}]}]}";
    EXPECT_TRUE(Load(actor, json).empty());
    ASSERT_EQ(actor.getImagePool().size(), 2u);
    const CGeoBillboard& first = actor.getImagePool()[0];
    EXPECT_EQ(first.mID, 5) << "the ID is kept, the pool index is the order of appearance";
    EXPECT_EQ(first.mX, 10);
    // Stored as -(y + height): -(20 + 2) = -22, so larger y values in the file lie higher on the
    // screen.
    EXPECT_EQ(first.mY, -22);
    ASSERT_EQ(actor.getFrames().size(), 2u);
    ASSERT_EQ(actor.getFrames()[1].mChildren.size(), 2u);
    const CGeoBillboard& repeat = actor.getFrames()[1].mChildren[0];
    EXPECT_EQ(repeat.mX, 10) << "ID 0 repeats pool entry 0 at its place";
    EXPECT_EQ(repeat.mY, -22);
    // Must hold before the pixel reads below.
    ASSERT_FALSE(repeat.mImage.isEmpty());
    // Byte 0 is red: 255 in red.png and 0 in blue.png, so this tells the two images apart.
    EXPECT_EQ(repeat.mImage.getPixels()[0], 255) << "with its own image, not the child's URL";
    EXPECT_EQ(actor.getFrames()[1].mChildren[1].mImage.getPixels()[2], 255) << "ID 9 is new: pool entry 1";
}

TEST_F(LessonReader, SixteenBitFieldsWrapAndOperationsSortByKind) {
    // Static so that the lambda can reach it without a capture; cleared because it outlives the
    // test when tests are repeated in one process.
    static std::vector<int> s_triggers;
    s_triggers.clear();
    CGeoActor actor;
    actor.setTriggerFunction([](CGeoActor*, int arg) { s_triggers.push_back(arg); });
    // Frame 1 mixes a trigger with an opcode of another kind, and frame 2 has a trigger whose
    // argument is negative and a clip operation whose argument has the wrong type.
    const std::string json =
        "{\"Animation\": [" + Frame(70000) + ", " +
        Frame(10, "\"Operations\": [{\"Opcode\": 3, \"Oparg\": 70000}, {\"Opcode\": 7, \"Oparg\": 9}]") + ", " +
        Frame(10, "\"Operations\": [{\"Opcode\": 3, \"Oparg\": -1}, {\"Opcode\": 5, \"Oparg\": \"hello\"}]") + ", " +
        Frame(10) + "]}";
    std::vector<lessons::FailedCheck> checks = Load(actor, json);
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].line, 56) << "a single string is no list of clips";
    // The failed check costs no frame: all four are there.
    ASSERT_EQ(actor.getFrames().size(), 4u);
    // 70000 - 65536 = 4464.
    EXPECT_EQ(actor.getFrames()[0].mDuration, 4464);
    const CGeoActorFrame& f1 = actor.getFrames()[1];
    // Opcode 7 is kept here with its argument, while the trigger beside it went to the list run on
    // entering.
    ASSERT_EQ(f1.mOtherOperations.size(), 1u);
    EXPECT_EQ(f1.mOtherOperations[0].mOpcode, 7);
    EXPECT_EQ(f1.mOtherOperations[0].mArgument, 9);
    const CGeoActorFrame& f2 = actor.getFrames()[2];
    // The faulty clip operation is kept in its place, only without clips.
    ASSERT_EQ(f2.mOnEnterOperations.size(), 2u);
    EXPECT_TRUE(f2.mOnEnterOperations[1].mClips.empty());

    actor.update(4464);  // enters frame 1: the trigger ends the catch-up
    EXPECT_EQ(actor.getCurrentFrame(), 1);
    // Uses up frame 1's 10 ms and enters frame 2, whose trigger is the second one recorded.
    actor.update(10);
    // Arguments wrap as unsigned 16-bit values: 70000 arrives as 4464 and -1 as 65535.
    EXPECT_EQ(s_triggers, (std::vector<int>{4464, 65535}));
    EXPECT_EQ(actor.getCurrentFrame(), 2);
    EXPECT_EQ(actor.getLastAudioID(), 0u) << "the opcode 5 without clips played nothing";
    EXPECT_TRUE(actor.getPlayingAudio().empty());
}

TEST_F(LessonReader, AMissingFileGivesAnActorWithoutFrames) {
    CGeoActor actor;
    std::vector<lessons::FailedCheck> checks =
        lessons::CaptureChecks([&] { actor.loadJson(dir_ + "no-such-lesson.json"); });
    // The same chain as for a root that is not an object: the root itself, then no Animation
    // member, then Animation not an array.
    EXPECT_EQ(lessons::Lines(checks, kActorSource), (std::vector<int>{420, 424, 425}));
    EXPECT_TRUE(actor.getFrames().empty());
    EXPECT_EQ(actor.getX(), 0);
    EXPECT_EQ(actor.getY(), 0);
    // A folder reads the same way.
    CGeoActor folder;
    // dir_ ends in a slash, so this names the folder itself.
    checks = lessons::CaptureChecks([&] { folder.loadJson(dir_); });
    EXPECT_EQ(lessons::Lines(checks, kActorSource), (std::vector<int>{420, 424, 425}));
}

TEST_F(LessonReader, ShortOrWrongArraysReadAsZero) {
    CGeoActor actor;
    // The two children swap faults: the first has short Reg and Position and an object for Size,
    // the second a short Size and objects for the others. One file thus tries both faults on all
    // three fields.
    const std::string json =
        "{\"Position\": [7], \"Animation\": [{\"Duration\": 1, \"Operations\": {\"Opcode\": 4}, \"Children\": ["
        "{\"ElementType\": 0, \"ID\": 0, \"Reg\": [3], \"Size\": {}, \"Position\": [5]},"
        "{\"ElementType\": 0, \"ID\": 1, \"Reg\": {\"a\": 1}, \"Size\": [4], \"Position\": {\"x\": 1, \"y\": 2}}]}]}";
    std::vector<lessons::FailedCheck> checks = Load(actor, json);
    // 112 is the first child's Size; 101 and 121 are the second's Reg and Position. Arrays that
    // are merely short report nothing, and neither does the object given for Operations.
    EXPECT_EQ(lessons::Lines(checks, kActorSource), (std::vector<int>{112, 101, 121}));
    // Stricter than a child's Position, where [5] still gives x = 5.
    EXPECT_EQ(actor.getX(), 0) << "a root Position of one item is no origin";
    ASSERT_EQ(actor.getImagePool().size(), 2u);
    const CGeoBillboard& a = actor.getImagePool()[0];
    // An item that is present is kept and the absent one reads as 0: Reg [3] gives (3, 0).
    EXPECT_EQ(std::vector<int>({a.mRegX, a.mRegY, a.mWidth, a.mHeight, a.mX, a.mY}),
              std::vector<int>({3, 0, 0, 0, 5, 0}));
    const CGeoBillboard& b = actor.getImagePool()[1];
    EXPECT_EQ(std::vector<int>({b.mRegX, b.mRegY, b.mWidth, b.mHeight, b.mX, b.mY}),
              std::vector<int>({0, 0, 4, 0, 0, 0}));
    EXPECT_TRUE(actor.getFrames()[0].mOnEnterOperations.empty()) << "an object is no list of operations";
}

// Each case breaks one rule; the file otherwise reads cleanly.
TEST_F(LessonReader, EveryCheckReportsItsLineAndMessage) {
    struct Case {
        const char* json;
        // Checks on one value go from presence to type to range, and a failure brings on the later
        // ones: no Duration gives 169, 170 and 171, the text "5" gives 170 and 171, and -5 only
        // 171. A bad ElementType or ID is reported twice, first in 202 to 205 and again in 82 to
        // 85.
        std::vector<int> lines;
        const char* message;  // of the first failed check
    } cases[] = {
        {"[1, 2]", {420, 424, 425}, "CGeoActor::loadJson outermost container is not an object\n"},
        {"{}", {424, 425}, "CGeoActor::loadJson no member Animation\n"},
        {"{\"Animation\": {}}", {425}, "CGeoActor::loadJson Animation is not array\n"},
        {"{\"Position\": 3, \"Animation\": []}", {430}, "CGeoActor::loadJson Position is not Array"},
        {"{\"Animation\": [{\"Label\": 4, \"Duration\": 1}]}", {460}, "CGeoActor::loadJson Label is not a string\n"},
        {"{\"Animation\": [{\"Label\": \"x\", \"Duration\": 1}, {\"Label\": \"x\", \"Duration\": 1}]}",
         {473},
         "CGeoActor::loadJson duplicate animation name x\n"},
        {"{\"Animation\": [{}]}", {169, 170, 171}, "CGeoActorFrame::CGeoActorFrame no member Duration"},
        {"{\"Animation\": [{\"Duration\": \"5\"}]}",
         {170, 171},
         "CGeoActorFrame::CGeoActorFrame Duration is not an unsigned int"},
        {"{\"Animation\": [{\"Duration\": -5}]}",
         {171},
         "CGeoActorFrame::CGeoActorFrame Duration is not an unsigned int"},
        {"{\"Animation\": [{\"Duration\": 1, \"Children\": 1}]}",
         {196},
         "CGeoActorFrame::CGeoActorFrame Children is not an array"},
        {"{\"Animation\": [{\"Duration\": 1, \"Children\": [{\"ID\": 0}]}]}",
         {202, 203, 82, 83},
         "CGeoBillboard::CGeoBillboard value does not have a ElementType"},
        {"{\"Animation\": [{\"Duration\": 1, \"Children\": [{\"ElementType\": 1.5, \"ID\": 0}]}]}",
         {203, 83},
         "CGeoBillboard::CGeoBillboard value ElementType is not an int"},
        {"{\"Animation\": [{\"Duration\": 1, \"Children\": [{\"ElementType\": 1}]}]}",
         {204, 205, 84, 85},
         "CGeoBillboard::CGeoBillboard no ID number"},
        {"{\"Animation\": [{\"Duration\": 1, \"Children\": [{\"ElementType\": 1, \"ID\": \"0\"}]}]}",
         {205, 85},
         "CGeoBillboard::CGeoBillboard ID is not an integer"},
        {"{\"Animation\": [{\"Duration\": 1, \"Children\": [{\"ElementType\": 1, \"ID\": 0, \"URL\": 1}]}]}",
         {95},
         "CGeoBillboard::CGeoBillboard URL is not a string"},
        {"{\"Animation\": [{\"Duration\": 1, \"Operations\": [{}]}]}",
         {35, 36},
         "CGeoActorOperation::CGeoActorOperation Operation no member Opcode"},
        {"{\"Animation\": [{\"Duration\": 1, \"Operations\": [{\"Opcode\": \"5\"}]}]}",
         {36},
         "CGeoActorOperation::CGeoActorOperation Operation Opcode is not an int"},
        {"{\"Animation\": [{\"Duration\": 1, \"Operations\": [{\"Opcode\": 5, \"Oparg\": 5}]}]}",
         {56},
         "CGeoActorFrame::CGeoActorFrame Operation, Play Audio Oparg is not an Int or an Array"},
        {"{\"Animation\": [{\"Duration\": 1, \"Operations\": [{\"Opcode\": 5, \"Oparg\": []}]}]}",
         {47},
         "CGeoActorOperation::CGeoActorOperation Operation, Play Audio Oparg has no audio string"},
        {"{\"Animation\": [{\"Duration\": 1, \"Operations\": [{\"Opcode\": 5, \"Oparg\": [\"a\", 2]}]}]}",
         {50},
         "CGeoActorOperation::CGeoActorOperation Operation, Play Audio Oparg element not a String"},
        {"{\"Animation\": [{\"Duration\": 1, \"Operations\": [{\"Opcode\": 3, \"Oparg\": [1]}]}]}",
         {61},
         "CGeoActorFrame::CGeoActorFrame Operation Oparg is not an int"},
    };
    for (const Case& c : cases) {
        // A new actor for each case, so nothing from an earlier lesson can add to or hide a fault.
        CGeoActor actor;
        std::vector<lessons::FailedCheck> checks = Load(actor, c.json);
        // The whole list is compared, so a fault that sets off one check too many fails as well.
        EXPECT_EQ(lessons::Lines(checks, kActorSource), c.lines) << c.json;
        // Must stop here when nothing failed, since the next line reads the first entry.
        ASSERT_FALSE(checks.empty()) << c.json;
        EXPECT_EQ(checks[0].message, c.message) << c.json;
    }
}

}  // namespace
