// The lessons the generator writes, loaded and played by the real player on
// the virtual clock and drawn into a screen-sized buffer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "AudioMPI.h"
#include "CGeoActor.h"
#include "HostRuntime.h"
#include "LessonFixtures.h"
#include "LessonTable.h"
#include "RunConsole.h"
#include "SystemData.h"

namespace {

// Red, green, blue, alpha from the top byte down, the order PixelAt packs them in.
const uint32_t kInk = 0x202040FF, kOrange = 0xFF8000FF;

struct LessonFile {
    std::string folder;
    bool uk;
};

// One entry per table row, followed directly by its UK copy where the row has one.
std::vector<LessonFile> AllFiles() {
    std::vector<LessonFile> out;
    for (unsigned i = 0; i < gLessonRowCount; ++i) {
        out.push_back({LessonFolderName(gLessonRows[i], false), false});
        if (gLessonRows[i].hasUK)
            out.push_back({LessonFolderName(gLessonRows[i], true), true});
    }
    return out;
}

// Expects x and y inside the buffer, with four bytes a pixel and no padding between rows. Bytes FF
// 80 00 FF give 0xFF8000FF, which equals kOrange.
uint32_t PixelAt(const CBlitBuffer& b, int x, int y) {
    const U8* p = b.getPixels() + (y * b.getWidth() + x) * 4;
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// What one drawn frame shows.
struct Look {
    int shape = 0, orange = 0, tallyOrange = 0;
    bool onButtons = false;
};

// Draws into a new buffer each time, so nothing from an earlier frame is counted.
Look LookAt(CGeoActor& actor) {
    CBlitBuffer screen;
    EXPECT_TRUE(screen.createNew(320, 240));
    actor.draw(screen);
    Look l;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const uint32_t c = PixelAt(screen, x, y);
            // The picture's outlines, in ink or, once marked, in orange.
            l.shape += (c == kInk || c == kOrange) && y >= 62 && y < 210;
            // Counted over the whole screen, so it includes the tally's orange; only an excess
            // over tallyOrange means that something else is lit.
            l.orange += c == kOrange;
            l.tallyOrange += c == kOrange && y >= 212;
            // Any pixel that is not fully transparent counts here, whatever its colour.
            l.onButtons |= (c & 0xFF) != 0 && x >= 234 && x <= 300 && y >= 18 && y <= 49;
        }
    return l;
}

class GeneratedLessons : public ::testing::Test {
protected:
    // A fatal failure inside StartPlatform returns only from that helper, but gtest then skips the
    // test body and still runs TearDown.
    void SetUp() override {
        lessons::StartPlatform(BRINEHOLD_TITLE_DIR, "", std::string(BRINEHOLD_BINARY_DIR) + "platform/");
    }
    void TearDown() override { lessons::StopPlatform(); }

    std::string PathOf(const LessonFile& f) {
        return CSystemData::GetCurrentTitlePath().raw() + "Tutorials/Art/" + f.folder + "/" + f.folder + ".json";
    }
    // Failed checks inside loadJson are read from its stderr output by CaptureChecks, so a lesson
    // that loads with complaints fails here by name.
    void Load(CGeoActor& actor, const LessonFile& f) {
        actor.setDefaultAudioPath(CSystemData::GetBasePath() + "Tutorials/Audio/");
        std::vector<lessons::FailedCheck> checks = lessons::CaptureChecks([&] { actor.loadJson(PathOf(f)); });
        // The streamed message is evaluated only when the check fails, so checks[0] exists
        // whenever it is read.
        EXPECT_TRUE(checks.empty()) << f.folder << ": line " << checks[0].line;
    }
};

TEST_F(GeneratedLessons, EveryLessonLoadsAndNamesClipsThatExist) {
    const std::vector<LessonFile> files = AllFiles();
    // One file per row plus one per UK copy: with the 7 pairs the last test expects, 42 files mean
    // 35 rows.
    ASSERT_EQ(files.size(), 42u);
    for (const LessonFile& f : files) {
        CGeoActor actor;
        Load(actor, f);
        // Fatal, because getFrames()[0] below needs at least one frame.
        ASSERT_GT(actor.getFrames().size(), 4u) << f.folder;
        EXPECT_EQ(actor.getY(), 240) << f.folder;
        for (const char* label : {"intro", "parts", "summary"})
            EXPECT_EQ(actor.getAnimations().count(label), 1u) << f.folder << " " << label;
        EXPECT_TRUE(actor.getFrames()[0].mOnEnterOperations.empty()) << f.folder;
        for (const CGeoActorFrame& frame : actor.getFrames()) {
            ASSERT_FALSE(frame.mChildren.empty());
            EXPECT_EQ(frame.mChildren[0].mID, 0) << f.folder << ": the base picture comes first";
            for (const CGeoActorOperation& op : frame.mOnEnterOperations) {
                EXPECT_EQ(op.mOpcode, 5) << f.folder;
                for (const Glib::ustring& clip : op.mClips) {
                    const std::string path = actor.getDefaultAudioPath().raw() + clip.raw() + ".ogg";
                    // Empty contents are treated as a missing clip.
                    EXPECT_FALSE(testsupport::ReadFile(path).empty()) << path;
                }
            }
        }
        for (const CGeoBillboard& b : actor.getImagePool())
            EXPECT_FALSE(b.mImage.isEmpty()) << f.folder << " image " << b.mID;
    }
}

// Plays each lesson tick by tick and inspects a frame once, on the first tick that shows it.
// Frames must follow each other without gaps, so reaching the last index proves that every frame
// was seen.
TEST_F(GeneratedLessons, EachPlaysToItsEndWithinAMinuteAndShowsItsParts) {
    for (const LessonFile& f : AllFiles()) {
        CGeoActor actor;
        Load(actor, f);
        int lastFrame = -1, partsSeen = 0, lastTally = 0, lastOrange = -1;
        U32 before = Host::NowMs();
        const U32 start = before;
        // The cap lies above the 60000 ms allowed below, so a lesson that runs too long leaves the
        // loop and fails there instead of playing on.
        while (!actor.isTutorialOver() && Host::NowMs() - start < 65000) {
            lessons::Tick();
            const U32 now = Host::NowMs();
            // The actor is given the clock time that really passed since its last update, after
            // the tick has dealt with finished audio.
            actor.update(static_cast<int>(now - before));
            before = now;
            for (U32 id : actor.getPlayingAudio())
                ASSERT_NE(id, Corvane::Tessel::kNoAudioID) << f.folder << ": a clip did not start";
            // Still the same frame: drawing and scanning 320 x 240 pixels again would add nothing
            // and would count a part twice.
            if (actor.getCurrentFrame() == lastFrame)
                continue;
            // lastFrame starts at -1, so the first frame seen must be 0.
            ASSERT_EQ(actor.getCurrentFrame(), lastFrame + 1) << f.folder << ": a frame was skipped";
            lastFrame = actor.getCurrentFrame();
            const Look look = LookAt(actor);
            EXPECT_GT(look.shape, 300) << f.folder << " frame " << lastFrame << " shows no shape";
            EXPECT_FALSE(look.onButtons) << f.folder << " frame " << lastFrame;
            if (actor.getCurrentAnimation() == "parts") {
                // The tally counts on by one mark, or starts again at one
                // for the next group: each shape's parts are counted on their own.
                ++partsSeen;
                // A mark is 36 orange pixels. Three parts and then a new group give 36, 72, 108,
                // 36; a repeated 72 or a jump from 36 to 108 fails.
                EXPECT_TRUE(look.tallyOrange == lastTally + 36 || look.tallyOrange == 36)
                    << f.folder << " frame " << lastFrame << ": tally " << look.tallyOrange << " after " << lastTally;
                // Orange beyond the tally's own must come from a marked part.
                EXPECT_GT(look.orange, look.tallyOrange) << f.folder << " frame " << lastFrame << ": no part marked";
                lastTally = look.tallyOrange;
            } else {
                // Outside the count a sentence lights what it names, if
                // anything (which, the lesson-content tests check), and no
                // tally shows.
                EXPECT_EQ(look.tallyOrange, 0) << f.folder << " frame " << lastFrame;
                if (lastFrame == 0) {
                    EXPECT_EQ(look.orange, 0) << f.folder << ": the first frame lights nothing";
                }
            }
            lastOrange = look.orange;
        }
        EXPECT_TRUE(actor.isTutorialOver()) << f.folder;
        EXPECT_LE(Host::NowMs() - start, 60000u) << f.folder;
        // Catches a lesson that reports its end before its last frame was shown.
        EXPECT_EQ(lastFrame + 1, static_cast<int>(actor.getFrames().size())) << f.folder;
        EXPECT_GT(partsSeen, 0) << f.folder;
        // Still -1 if the loop never drew a frame.
        EXPECT_GE(lastOrange, 0);
        actor.stop();
    }
}

// Compares file contents rather than names, so a UK lesson that merely carries the plain one's
// picture or sound under another name fails.
TEST_F(GeneratedLessons, UKVersionsDifferInPicturesAndClips) {
    const std::string art = CSystemData::GetCurrentTitlePath().raw() + "Tutorials/Art/";
    int pairs = 0;
    for (unsigned i = 0; i < gLessonRowCount; ++i) {
        if (!gLessonRows[i].hasUK)
            continue;
        ++pairs;
        const LessonFile plain{LessonFolderName(gLessonRows[i], false), false};
        const LessonFile uk{LessonFolderName(gLessonRows[i], true), true};
        // Two unreadable captions would both come back empty, compare equal and fail as well.
        EXPECT_NE(testsupport::ReadFile(art + plain.folder + "/caption.png"),
                  testsupport::ReadFile(art + uk.folder + "/caption.png"))
            << uk.folder;
        CGeoActor a, b;
        Load(a, plain);
        Load(b, uk);
        // The contents of every clip the plain lesson plays; a set, since a clip may be used in
        // several frames.
        std::set<std::string> plainClips;
        for (const CGeoActorFrame& fr : a.getFrames())
            for (const CGeoActorOperation& op : fr.mOnEnterOperations)
                for (const Glib::ustring& c : op.mClips)
                    plainClips.insert(testsupport::ReadFile(a.getDefaultAudioPath().raw() + c.raw() + ".ogg"));
        for (const CGeoActorFrame& fr : b.getFrames())
            for (const CGeoActorOperation& op : fr.mOnEnterOperations)
                for (const Glib::ustring& c : op.mClips)
                    EXPECT_EQ(plainClips.count(testsupport::ReadFile(b.getDefaultAudioPath().raw() + c.raw() + ".ogg")),
                              0u)
                        << uk.folder << " " << c;
    }
    // Keeps the test from passing with no pairs compared, should the table lose its UK rows.
    EXPECT_EQ(pairs, 7);
}

}  // namespace
