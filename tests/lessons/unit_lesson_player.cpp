// Playing lessons: frames advanced by elapsed time, clips started as frames
// are entered (seen in the platform's audio log), halting, replaying, when a
// lesson is over, and where billboards are drawn.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AudioMPI.h"
#include "CGeoActor.h"
#include "LessonFixtures.h"
#include "RunConsole.h"

using Corvane::Tessel::CAudioMPI;

namespace {

// Builds short lesson files as JSON text, loads them into a CGeoActor and drives it with
// update(ms), then compares the frame, the time left over, the sounds and the pixels with
// worked-out values. The text helpers nest: Clips goes into Ops, Ops into Frame, Frame into
// Lesson. The fixture keeps a platform running around the actor and sends its sounds to a log.
// Reading that log stops and restarts the platform, so questions about sounds still playing have
// to come first.
std::string Frame(int duration, const std::string& extra = "") {
    return "{\"Duration\": " + std::to_string(duration) + (extra.empty() ? "" : ", " + extra) + "}";
}
// Clips({"long", "short"}) gives {"Opcode": 5, "Oparg": ["long", "short"]}. Names go in unescaped,
// so one with a quote or backslash would break the JSON.
std::string Clips(const std::vector<std::string>& names) {
    std::string s = "{\"Opcode\": 5, \"Oparg\": [";
    for (size_t i = 0; i < names.size(); ++i)
        s += (i ? ", \"" : "\"") + names[i] + "\"";
    return s + "]}";
}
// Gives a bare member, not an object, to be passed as Frame's extra; several operations must
// already be joined with ", " by the caller.
std::string Ops(const std::string& list) { return "\"Operations\": [" + list + "]"; }
// The root text is placed before Animation together with its comma, so an empty root still leaves
// valid JSON.
std::string Lesson(const std::vector<std::string>& frames, const std::string& root = "") {
    std::string s = "{" + (root.empty() ? "" : root + ", ") + "\"Animation\": [";
    for (size_t i = 0; i < frames.size(); ++i)
        s += (i ? ", " : "") + frames[i];
    return s + "]}";
}

class LessonPlayer : public ::testing::Test {
protected:
    void SetUp() override {
        // The closing slash matters: paths below are made by plain concatenation.
        dir_ = testsupport::MakeTempDir("lesson-player") + "/";
        clips_ = dir_ + "clips/";
        // clips/ is the folder handed to the actor; audio/ is where the platform finds a clip that
        // folder does not hold.
        testsupport::RunShell("mkdir -p '" + clips_ + "' '" + dir_ + "audio'");
        // The lengths carry the tests: long must still be playing when a test cuts it, and short
        // must be done within a 400 ms sleep.
        ASSERT_TRUE(lessons::WriteSilentClip(clips_ + "long.ogg", 2000));
        ASSERT_TRUE(lessons::WriteSilentClip(clips_ + "short.ogg", 300));
        ASSERT_TRUE(lessons::WriteSilentClip(clips_ + "other.ogg", 500));
        audioLog_ = dir_ + "audio.jsonl";
        lessons::StartPlatform(dir_, audioLog_);
    }
    void TearDown() override { lessons::StopPlatform(); }

    // Expects a lesson without faults. A failure here leaves Load but not the calling test, which
    // goes on with whatever was loaded. The default clip folder is set on each call, so a test
    // wanting another one sets it afterwards.
    void Load(CGeoActor& actor, const std::string& json, const char* name = "l.json") {
        testsupport::WriteFile(dir_ + name, json);
        actor.setDefaultAudioPath(clips_);
        std::vector<lessons::FailedCheck> checks = lessons::CaptureChecks([&] { actor.loadJson(dir_ + name); });
        ASSERT_TRUE(checks.empty()) << checks[0].line << " " << json;
    }
    // The audio log so far, one call a record (ends the platform run).
    std::vector<nlohmann::json> AudioCalls(const char* call) {
        lessons::StopPlatform();
        std::vector<nlohmann::json> out;
        for (const std::string& line : testsupport::ReadLines(audioLog_)) {
            nlohmann::json j = nlohmann::json::parse(line);
            // A record without a "call" gets a null one from this lookup, which equals no name, so
            // it is passed over.
            if (j["call"] == call)
                out.push_back(j);
        }
        // Started again without naming the log, so that TearDown has a platform to stop. A test
        // that needs a second log has to stop this run and start one with a new name.
        lessons::StartPlatform(dir_);
        return out;
    }

    std::string dir_, clips_, audioLog_;
};

TEST_F(LessonPlayer, FramesAdvanceByElapsedTime) {
    struct Case {
        const char* name;
        std::vector<int> durations;
        bool skippable;
        // The milliseconds of successive update calls. With 250 over three 100-ms frames, a
        // skippable actor goes 250 - 100 = 150, then 150 - 100 = 50, and rests on frame 2;
        // otherwise it stops on frame 1 with 150 left for the next call.
        std::vector<int> updates;
        int frame;
        // What is left after the durations passed are taken off. The last frame's is taken off
        // too: 500 - 100 - 100 = 300, though the frame stays at 1.
        unsigned elapsed;
    } cases[] = {
        {"two steps in one call", {100, 100, 100}, true, {250}, 2, 50},
        {"one step a call when not skippable", {100, 100, 100}, false, {250}, 1, 150},
        {"the next call moves on, even with 0 ms", {100, 100, 100}, false, {250, 0}, 2, 50},
        {"a 0-ms frame passes with the one before", {100, 0, 100}, true, {100}, 2, 0},
        {"a 0-ms frame passes in the next call", {100, 0, 100}, false, {100, 0}, 2, 0},
        {"short of a frame's end nothing moves", {100, 100}, true, {99}, 0, 99},
        {"time past the last frame is kept", {100, 100}, true, {500}, 1, 300},
    };
    for (const Case& c : cases) {
        std::vector<std::string> frames;
        for (int d : c.durations)
            frames.push_back(Frame(d));
        CGeoActor actor;
        Load(actor, Lesson(frames));
        actor.setSkippable(c.skippable);
        for (int ms : c.updates)
            actor.update(ms);
        EXPECT_EQ(actor.getCurrentFrame(), c.frame) << c.name;
        EXPECT_EQ(actor.getElapsed(), c.elapsed) << c.name;
    }
}

TEST_F(LessonPlayer, AnAnimationsEndStopsTheCatchUp) {
    CGeoActor actor;
    Load(actor,
         Lesson({Frame(100), Frame(100, "\"Label\": \"b\""), Frame(100), Frame(100, "\"Label\": \"c\""), Frame(100)}));
    // Enough for all five frames, yet the step into b ends the call with 1000 - 100 = 900 left.
    actor.update(1000);
    EXPECT_EQ(actor.getCurrentFrame(), 1) << "the unnamed animation ended on frame 0";
    EXPECT_EQ(actor.getCurrentAnimation(), "b");
    // No new time is needed: 900 - 100 - 100 = 700 passes frames 1 and 2, and the step into c ends
    // the call. Two steps in one call also show that an actor is skippable unless told otherwise.
    actor.update(0);
    EXPECT_EQ(actor.getCurrentFrame(), 3) << "frame 2 ends animation b";
    EXPECT_EQ(actor.getCurrentAnimation(), "c");
    EXPECT_EQ(actor.getElapsed(), 700u);
}

TEST_F(LessonPlayer, ClipsStartWhenTheirFrameIsEntered) {
    CGeoActor actor;
    Load(actor, Lesson({Frame(100, Ops(Clips({"long"}))), Frame(100, Ops(Clips({"short"}))),
                        Frame(100, Ops(Clips({"long", "short"}) + ", " + Clips({"other"}))), Frame(100)}));
    // One millisecond short of frame 0's end, so its clip would have been heard by now if entering
    // the lesson counted as entering a frame.
    actor.update(99);
    EXPECT_EQ(actor.getLastAudioID(), 0u) << "frame 0's operations never run";
    actor.update(1);
    ASSERT_EQ(actor.getCurrentFrame(), 1);
    EXPECT_EQ(actor.getPlayingAudio().size(), 1u);
    // Limits the next update to one step, so the clips counted after it come from frame 2 alone,
    // on top of the one from frame 1.
    actor.setSkippable(false);
    actor.update(100);
    ASSERT_EQ(actor.getCurrentFrame(), 2);
    EXPECT_EQ(actor.getPlayingAudio().size(), 4u) << "every clip of both operations started in that step";
    EXPECT_EQ(actor.getLastAudioID(), actor.getPlayingAudio().back());
    // After the replay, 99 ms stays inside frame 0, whose clip must not start this time either;
    // the log below therefore still holds four starts.
    actor.rePlay();
    actor.update(99);

    std::vector<nlohmann::json> starts = AudioCalls("StartAudio");
    // Frame 1's clip, then frame 2's in file order: both of its first operation, then the one of
    // its second.
    const char* files[] = {"short", "long", "short", "other"};
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(starts[i]["file"], clips_ + files[i] + ".ogg") << i;
        EXPECT_EQ(starts[i]["volume"], 100);
        EXPECT_EQ(starts[i]["priority"], 0);
        EXPECT_EQ(starts[i]["pan"], 0);
        EXPECT_EQ(starts[i]["flags"], 0);
        EXPECT_EQ(starts[i]["result"], "ok");
    }
}

TEST_F(LessonPlayer, ClipsAreFoundInTheirFolderOrByThePlatform) {
    ASSERT_TRUE(lessons::WriteSilentClip(dir_ + "audio/stray.ogg", 100));
    struct Case {
        std::string defaultPath;
        const char* clip;
        std::string file;
    } cases[] = {
        {clips_, "short", clips_ + "short.ogg"},
        {"clips/", "short", dir_ + "clips/short.ogg"},
        {clips_, "stray", dir_ + "audio/stray.ogg"},
        {"nowhere/", "stray", dir_ + "audio/stray.ogg"},
    };
    for (const Case& c : cases) {
        CGeoActor actor;
        // The clip sits on frame 1 because operations on frame 0 would not run.
        Load(actor, Lesson({Frame(1), Frame(1, Ops(Clips({c.clip}))), Frame(1)}));
        // Load has just set clips_, so the case's own folder goes in after it and before the
        // update that starts the clip.
        actor.setDefaultAudioPath(c.defaultPath);
        actor.update(1);
        std::vector<nlohmann::json> starts = AudioCalls("StartAudio");
        ASSERT_EQ(starts.size(), 1u);
        EXPECT_EQ(starts[0]["file"], c.file) << c.defaultPath << " " << c.clip;
        lessons::StopPlatform();
        // The next case gets its own log, named by this case's index, so that the count of exactly
        // one start holds for it; the first case uses the log from SetUp.
        audioLog_ = dir_ + "audio-" + std::to_string(&c - cases) + ".jsonl";
        lessons::StartPlatform(dir_, audioLog_);
    }
}

TEST_F(LessonPlayer, TheLastFramesEndStopsItsClips) {
    CGeoActor actor;
    Load(actor, Lesson({Frame(10), Frame(100, Ops(Clips({"long", "short"})))}));
    actor.update(10);
    ASSERT_EQ(actor.getPlayingAudio().size(), 2u);
    // Copied before the last frame ends, because the actor's list is empty afterwards.
    const std::vector<U32> ids = actor.getPlayingAudio();
    actor.update(100);
    EXPECT_EQ(actor.getCurrentFrame(), 1) << "the last frame stays";
    EXPECT_FALSE(actor.getFlags() & CGeoActor::kPlaying);
    CAudioMPI audio;
    // ids[0] is the 2000-ms clip, which cannot have run out by itself this soon.
    EXPECT_FALSE(audio.IsAudioPlaying(ids[0])) << "cut while still speaking";
    EXPECT_TRUE(actor.getPlayingAudio().empty());
    std::vector<nlohmann::json> stops = AudioCalls("StopAudio");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0]["id"], ids[1]) << "from the last started to the first";
    EXPECT_EQ(stops[1]["id"], ids[0]);
}

TEST_F(LessonPlayer, AStopOperationHaltsUntilReplayed) {
    std::vector<std::string> frames;
    // Only frame 3 carries an operation, so 350 ms passes three frames and halts there, and 5000
    // ms would otherwise run through all ten.
    for (int i = 0; i < 10; ++i)
        frames.push_back(Frame(100, i == 3 ? Ops("{\"Opcode\": 4}") : ""));
    CGeoActor actor;
    Load(actor, Lesson(frames));
    actor.update(350);
    EXPECT_EQ(actor.getCurrentFrame(), 3);
    actor.update(5000);
    EXPECT_EQ(actor.getCurrentFrame(), 3) << "halted";
    // Silence is not enough: frame 3 is not the last frame.
    EXPECT_FALSE(actor.isTutorialOver());
    actor.rePlay();
    EXPECT_EQ(actor.getCurrentFrame(), 0);
    EXPECT_EQ(actor.getElapsed(), 0u);
    actor.update(150);
    EXPECT_EQ(actor.getCurrentFrame(), 1);
}

TEST_F(LessonPlayer, ReplayStartsAtTheFirstAnimationInLabelOrder) {
    CGeoActor actor;
    Load(actor, Lesson({Frame(100, "\"Label\": \"B\""), Frame(100, "\"Label\": \"A\""), Frame(100)}));
    EXPECT_EQ(actor.getCurrentAnimation(), "B");
    // 150 ms goes past B into A, so the replay has a later frame to come back from.
    actor.update(150);
    actor.rePlay();
    EXPECT_EQ(actor.getCurrentFrame(), 0);
    // The frame goes back to 0, which the file labels B, while the name becomes the first in
    // sorted order, A.
    EXPECT_EQ(actor.getCurrentAnimation(), "A");
}

TEST_F(LessonPlayer, OverOnTheLastFrameWhenNoAudioPlays) {
    CGeoActor empty;
    EXPECT_FALSE(empty.isTutorialOver()) << "no frames: never over";
    empty.update(1000);
    EXPECT_FALSE(empty.isTutorialOver());

    CGeoActor actor;
    // The last frame lasts 10 s, far longer than the test, so being over cannot come from its time
    // running out.
    Load(actor, Lesson({Frame(10), Frame(10000, Ops(Clips({"short"})))}));
    EXPECT_FALSE(actor.isTutorialOver());
    actor.update(10);
    EXPECT_FALSE(actor.isTutorialOver()) << "its clip still speaks";
    // Clips run on real time, not on the milliseconds given to update; 400 ms outlasts the 300-ms
    // clip.
    lessons::SleepMs(400);
    lessons::Tick();
    EXPECT_TRUE(actor.isTutorialOver()) << "before the last frame's time ends";
    CAudioMPI audio;
    // Started by the test and not by the actor, yet it counts: the question covers any sound
    // playing.
    const U32 other = audio.StartAudio(clips_ + "other.ogg", 100, 0, 0);
    EXPECT_FALSE(actor.isTutorialOver()) << "another sound plays";
    audio.StopAudio(other, true);
    EXPECT_TRUE(actor.isTutorialOver());
}

TEST_F(LessonPlayer, BillboardsLandWhereTheirFieldsPlaceThem) {
    // A 6 x 60 image whose pixel (x, y) is (x, y, 9, 255).
    std::vector<unsigned char> px;
    // Each pixel holds its own coordinates, so a drawn pixel tells which image pixel it came from;
    // 59 fits easily in a byte.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 6; ++x)
            px.insert(px.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(y), 9, 255});
    ASSERT_TRUE(testsupport::WritePng(dir_ + "c.png", 6, 60, px));
    std::vector<unsigned char> grey;
    for (int i = 0; i < 4; ++i)
        grey.insert(grey.end(), {200, 200, 200, 255});
    ASSERT_TRUE(testsupport::WritePng(dir_ + "two.png", 2, 2, grey));
    struct Case {
        const char* name;
        const char* root;
        const char* fields;
        // The image's own size, which is also the size drawn. A Size of 50 on the 60-high image
        // only moves it and does not scale it.
        int w, h;
        // With a Position, top is origin y - y - height + reg y: 240 - 20 - 2 + 1 = 219, and left
        // is 0 + 10 - 1 = 9. Without one, only Reg counts, giving (-3, 4).
        int left, top;  // where the image's top-left corner must land
    } cases[] = {
        {"at (x - rx, y + ry)", "\"Position\": [0, 240]",
         "\"URL\": \"two.png\", \"Position\": [10, 20], \"Size\": [2, 2], \"Reg\": [1, 1]", 2, 2, 9, 219},
        {"without Position the origin is not used", "\"Position\": [50, 60]", "\"URL\": \"c.png\", \"Reg\": [3, 4]", 6,
         60, -3, 4},
        {"height 50 at [0, 0]", "", "\"URL\": \"c.png\", \"Position\": [0, 0], \"Size\": [6, 50]", 6, 60, 0, -50},
        {"on the bottom edge", "\"Position\": [0, 240]", "\"URL\": \"c.png\", \"Position\": [0, 0], \"Size\": [6, 60]",
         6, 60, 0, 180},
    };
    for (const Case& c : cases) {
        CGeoActor actor;
        Load(actor,
             Lesson({Frame(10, std::string("\"Children\": [{\"ElementType\": 1, \"ID\": 0, ") + c.fields + "}]")},
                    c.root));
        CBlitBuffer screen;
        ASSERT_TRUE(screen.createNew(320, 240));
        actor.draw(screen);
        const unsigned char* out = screen.getPixels();
        int drawn = 0;
        for (int y = 0; y < 240; ++y) {
            for (int x = 0; x < 320; ++x) {
                // Four bytes a pixel and rows of exactly 320, with no padding.
                const unsigned char* p = out + (y * 320 + x) * 4;
                const int sx = x - c.left, sy = y - c.top;
                const bool inside = sx >= 0 && sx < c.w && sy >= 0 && sy < c.h;
                // Checked over the whole screen, so a stray pixel outside the image fails just as
                // a missing one inside does.
                ASSERT_EQ(p[3], inside ? 255 : 0) << c.name << " at (" << x << ", " << y << ")";
                // Width 6 marks the coordinate image; the grey one has equal pixels and can only
                // be checked by its outline.
                if (inside && c.w == 6) {
                    ASSERT_EQ(p[0], sx) << c.name;
                    ASSERT_EQ(p[1], sy) << c.name;
                }
                drawn += inside;
            }
        }
        // Guards against a case whose image lies wholly off the screen, where the loop would pass
        // without proving anything.
        EXPECT_GT(drawn, 0) << c.name;
    }
}

}  // namespace
