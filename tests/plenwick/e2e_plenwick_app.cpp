// The tutorial application loaded in process from the built title, on the
// headless platform (virtual clock, silent audio with its log), with the
// frames it presents read back at each swap: what happens inside one tick
// (a pressed image up for a second, a silence before the end sound) and what
// the console cannot set up (start-up arguments, the locale, a suspension).
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "AppInterface.h"
#include "ButtonMPI.h"
#include "DataGen.h"
#include "HostRuntime.h"
#include "PlenwickTestSupport.h"
#include "RunConsole.h"
#include "formats/FmtPng.h"

using namespace testsupport;
using namespace plenwick;
using Corvane::Tessel::kButtonB;
using Corvane::Tessel::kButtonHint;

namespace {

const char kBadLesson[] = "Assertion failed at Tutorials/Plenwick/Src/Plenwick:229: Requested tutorial does not exist.";

tCreateAppFn CreateFn() {
    static void* module = dlopen(BRINEHOLD_TITLE_DIR "Plenwick.so", RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<tCreateAppFn>(dlsym(module, "CreateApp")) : nullptr;
}

std::string LineStartingWith(const std::string& text, const std::string& lead) {
    const size_t at = text.find(lead);
    if (at == std::string::npos)
        return std::string();
    return text.substr(at, text.find('\n', at) - at);
}

size_t CountOf(const std::vector<Started>& sounds, const std::string& name) {
    return std::count_if(sounds.begin(), sounds.end(), [&](const Started& s) { return s.name == name; });
}

struct Presented {
    U32 ms;
    Image frame;
};

class PlenwickApp : public ::testing::Test {
protected:
    void StartPlatform(const std::string& locale = "") {
        dir_ = MakeTempDir("plenwick-app");
        sounds_.clear();
        soundsRead_ = 0;
        Host::Options o;
        o.headless = true;
        o.titleDir = BRINEHOLD_TITLE_DIR;
        o.platformDir = PLATFORM_DIR;
        o.profileDir = dir_ + "/profiles";
        o.audioLogPath = dir_ + "/audio.jsonl";
        o.logPath = dir_ + "/log.jsonl";
        o.locale = locale;
        ASSERT_TRUE(Host::Init(o));
        ASSERT_NE(CreateFn(), nullptr) << dlerror();
    }

    void TearDown() override {
        Host::SetFrameObserver(nullptr);
        // The platform's key manager outlives the run: it must see every
        // button go up, or the next test's press would not count as one.
        Host::SetButtons(0);
        Host::TouchUp();
        if (Host::IsInitialised())
            PlatformPumpTick();
        if (app_)
            app_->Exit();
        app_.reset();
        Host::Shutdown();
    }

    // Creates the application with arg (none when null) and enters it,
    // keeping what it wrote to standard output and standard error.
    void Launch(const char* arg) {
        Glib::ustring text = arg ? arg : "";
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        app_ = CreateFn()(arg ? &text : nullptr);
        if (app_)
            app_->Enter();
        out_ = testing::internal::GetCapturedStdout();
        err_ = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(app_);
        enteredMs_ = Host::NowMs();
    }

    void Leave() {
        app_->Exit();
        app_.reset();
    }

    void WatchFrames() {
        Host::SetFrameObserver([this](const std::vector<unsigned char>& rgba) {
            presented_.push_back({Host::NowMs(), FromFrame(rgba)});
        });
    }

    // One tick: the platform's work, then the application's Update. Returns
    // how long the Update took on the clock.
    U32 Tick() {
        EXPECT_TRUE(PlatformPumpTick());
        const U32 before = Host::NowMs();
        app_->Update();
        return Host::NowMs() - before;
    }

    // The sounds started so far; the log is read on from where it was last.
    const std::vector<Started>& Sounds() {
        std::ifstream log(dir_ + "/audio.jsonl", std::ios::binary);
        log.seekg(static_cast<std::streamoff>(soundsRead_));
        const std::string rest((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        const size_t end = rest.rfind('\n');
        if (end != std::string::npos) {
            const std::vector<Started> more = StartedSoundsIn(rest.substr(0, end + 1));
            sounds_.insert(sounds_.end(), more.begin(), more.end());
            soundsRead_ += end + 1;
        }
        return sounds_;
    }

    std::string dir_;
    boost::shared_ptr<CAppInterface> app_;
    std::string out_, err_;
    U32 enteredMs_ = 0;
    std::vector<Presented> presented_;
    std::vector<Started> sounds_;
    size_t soundsRead_ = 0;
};

struct ArgumentCase {
    const char* arg;  // null: no argument
    bool newSystem;   // "Using new system"
    const char* id;   // the id it reads, null for none
    bool known;
};

TEST_F(PlenwickApp, TheStartUpArgumentNamesTheLesson) {
    StartPlatform();
    // clang-format off
    const ArgumentCase cases[] = {
        {"G.1.1.1", false, "G.1.1.1", true},
        {"tutorialId=G.1.1.1", true, "G.1.1.1", true},
        {"foo=G.1.1.1", false, "foo=G.1.1.1", false},
        {"tutorialId", true, "tutorialId", false},
        {nullptr, false, nullptr, false},
    };
    // clang-format on
    const std::string lesson =
        "dispaying tutorial  /TUT_GeometryHANDLES_ZADADU_GEO.1.1.1-Sides_Corners/"
        "TUT_GeometryHANDLES_ZADADU_GEO.1.1.1-Sides_Corners.json";
    for (const ArgumentCase& c : cases) {
        SCOPED_TRACE(c.arg ? c.arg : "(null)");
        Launch(c.arg);
        EXPECT_EQ(out_.find("Using new system\n") != std::string::npos, c.newSystem) << out_;
        EXPECT_EQ(LineStartingWith(out_, "*mTutorialData: "), c.id ? std::string("*mTutorialData: ") + c.id : "");
        EXPECT_EQ(LineStartingWith(out_, "type = "), std::string("type = ") + (c.id ? c.id : ""));
        EXPECT_EQ(LineStartingWith(out_, "dispaying tutorial"), c.known ? lesson : "dispaying tutorial  ");
        EXPECT_EQ(err_.find(kBadLesson) != std::string::npos, !c.known) << err_;
        Leave();
    }
}

TEST_F(PlenwickApp, TheStartRecordTakesTheIdCutTo63Characters) {
    StartPlatform();
    const std::string longId(200, 'G');
    for (const std::string& id : {std::string("G.1.1.1"), std::string(63, 'G'), longId}) {
        Launch(id.c_str());
        Leave();
    }
    EXPECT_EQ(LogRecords(dir_ + "/log.jsonl", {"CTutorialStart", "CTutorialExit"}),
              (std::vector<std::string>{"-1 CTutorialStart G.1.1.1", "-1 CTutorialExit",
                                        "-1 CTutorialStart " + std::string(63, 'G'), "-1 CTutorialExit",
                                        "-1 CTutorialStart " + std::string(63, 'G'), "-1 CTutorialExit"}));
}

TEST_F(PlenwickApp, OnlyTheLocaleEnGbPicksTheUKLesson) {
    const struct {
        const char* locale;
        const char* folder;
    } cases[] = {
        {"en-gb", "/TUT_GeometryHANDLES_ZADADU_GEO.1.2.1-Faces_UK/"},
        {"EN-GB", "/TUT_GeometryHANDLES_ZADADU_GEO.1.2.1-Faces/"},
        {"en-us", "/TUT_GeometryHANDLES_ZADADU_GEO.1.2.1-Faces/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        StartPlatform(c.locale);
        Launch("G.1.2.1");
        EXPECT_EQ(LineStartingWith(out_, "dispaying tutorial").find(c.folder), 20u) << out_;
        Leave();
        Host::Shutdown();
    }
}

TEST_F(PlenwickApp, APressedButtonStaysUpASecondInsideItsTick) {
    StartPlatform();
    Launch("G.1.1.1");
    WatchFrames();
    for (int i = 0; i < 3; ++i)
        Tick();
    const struct {
        const char* what;
        int x;
        const char* sound;
        U32 soundMs;
    } presses[] = {{"replay", kReplayX, "A_KROX_HintButtonSfx_6.ogg", 450},
                   {"quit", kQuitX, "A_KROX_TutInterrupt_6.ogg", 400}};
    for (const auto& p : presses) {
        SCOPED_TRACE(p.what);
        presented_.clear();
        const size_t before = CountOf(Sounds(), p.sound);
        if (p.x == kReplayX)
            Host::TouchDown(p.x + 1, 49);
        else
            Host::SetButtons(kButtonB);
        const U32 took = Tick();
        Host::TouchUp();
        Host::SetButtons(0);
        EXPECT_EQ(CountOf(Sounds(), p.sound), before + 1);
        EXPECT_GE(took, 1000u) << "longer than its " << p.soundMs << " ms sound";
        // The pressed image, then the same screen without it a second
        // later, then the tick's own frame; both buttons up at the end.
        ASSERT_EQ(presented_.size(), 3u);
        EXPECT_EQ(
            Differences(Crop(presented_[0].frame, p.x, kButtonY, kButtonSize, kButtonSize), ButtonSquare(p.x, true)),
            0);
        EXPECT_GE(presented_[1].ms - presented_[0].ms, 1000u);
        for (size_t i = 1; i < 3; ++i) {
            EXPECT_EQ(Differences(Crop(presented_[i].frame, kReplayX, kButtonY, kButtonSize, kButtonSize),
                                  ButtonSquare(kReplayX, false)),
                      0)
                << i;
            EXPECT_EQ(Differences(Crop(presented_[i].frame, kQuitX, kButtonY, kButtonSize, kButtonSize),
                                  ButtonSquare(kQuitX, false)),
                      0)
                << i;
        }
        Tick();
    }
}

TEST_F(PlenwickApp, TheEndSoundPlaysOnceEachTimeTheLessonIsOver) {
    StartPlatform();
    Launch("G.1.1.1");
    const std::string file = std::string(BRINEHOLD_TITLE_DIR) +
                             "Tutorials/Art/TUT_GeometryHANDLES_ZADADU_GEO.1.1.1-Sides_Corners/"
                             "TUT_GeometryHANDLES_ZADADU_GEO.1.1.1-Sides_Corners.json";
    const std::vector<std::string> clips = LessonClips(file);
    ASSERT_FALSE(clips.empty());
    const std::string lastClip = LessonClips(file, true).back();
    const char kEnd[] = "A_KROX_TutEnd_6.ogg";

    // Played through: when it is over, 250 ms of silence and the end sound
    // (1000 ms) in one Update, once however long it stays over; HINT then
    // restarts it with no click and no pressed image. Twice.
    for (size_t run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        U32 endTook = 0;
        for (int i = 0; i < 1500 && CountOf(Sounds(), kEnd) < run; ++i)
            endTook = Tick();
        ASSERT_EQ(CountOf(Sounds(), kEnd), run);
        EXPECT_EQ(CountOf(Sounds(), clips.front()), run) << "played from its start";
        EXPECT_GE(endTook, 1250u);
        EXPECT_LT(endTook, 1300u);
        for (int i = 0; i < 45; ++i)
            Tick();
        EXPECT_EQ(CountOf(Sounds(), kEnd), run) << "once, however long it stays over";

        WatchFrames();
        Host::SetButtons(kButtonHint);
        EXPECT_LT(Tick(), 100u);
        Host::SetButtons(0);
        EXPECT_EQ(CountOf(Sounds(), "A_KROX_HintButtonSfx_6.ogg"), 0u);
        ASSERT_EQ(presented_.size(), 1u);
        EXPECT_EQ(Differences(Crop(presented_[0].frame, kReplayX, kButtonY, kButtonSize, kButtonSize),
                              ButtonSquare(kReplayX, false)),
                  0);
        Host::SetFrameObserver(nullptr);
        presented_.clear();
    }

    // A quit on the last frame, its clip still playing: the quit sound,
    // then in the same Update the lesson is over and the end sound follows.
    for (int i = 0; i < 1500 && CountOf(Sounds(), lastClip) < 3; ++i)
        Tick();
    ASSERT_EQ(CountOf(Sounds(), lastClip), 3u);
    Host::SetButtons(kButtonB);
    EXPECT_GE(Tick(), 1000u + 250u + 1000u);
    Host::SetButtons(0);
    const std::vector<Started> sounds = Sounds();
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[sounds.size() - 2].name, "A_KROX_TutInterrupt_6.ogg");
    EXPECT_EQ(sounds.back().name, kEnd);
    EXPECT_EQ(sounds.back().tick, sounds[sounds.size() - 2].tick);
    EXPECT_EQ(CountOf(sounds, kEnd), 3u);
}

TEST_F(PlenwickApp, AnUnknownLessonShowsOnlyTheBackdropAndQuitWorks) {
    StartPlatform();
    Launch("G.9.9.9");
    EXPECT_NE(err_.find(kBadLesson), std::string::npos) << err_;
    WatchFrames();
    for (int i = 0; i < 45; ++i)
        Tick();
    ASSERT_EQ(presented_.size(), 45u);
    const Image expected = InterfaceScreen();
    for (size_t i = 0; i < presented_.size(); ++i)
        EXPECT_EQ(Differences(presented_[i].frame, expected), 0) << i;
    EXPECT_EQ(CountOf(Sounds(), "A_KROX_TutEnd_6.ogg"), 0u) << "never over";
    Host::SetButtons(kButtonB);
    Tick();
    EXPECT_EQ(CountOf(Sounds(), "A_KROX_TutInterrupt_6.ogg"), 1u);
}

TEST_F(PlenwickApp, TimeSpentSuspendedDoesNotMoveTheLesson) {
    StartPlatform();
    Launch("G.1.1.1");
    const std::string first = "TUT_GEO.1.1.1-Sides_Corners_00.ogg";
    // The first frame is a still one second; its end starts the first clip.
    Tick();
    Tick();
    const U32 played = Host::NowMs() - enteredMs_;
    app_->Suspend();
    for (int i = 0; i < 90; ++i)
        ASSERT_TRUE(PlatformPumpTick());
    app_->Resume();
    const U32 resumed = Host::NowMs();
    for (int i = 0; i < 60 && CountOf(Sounds(), first) == 0; ++i)
        Tick();
    ASSERT_EQ(CountOf(Sounds(), first), 1u);
    const U32 lessonMs = played + (Host::NowMs() - resumed);
    EXPECT_GE(lessonMs, 1000u);
    EXPECT_LE(lessonMs, 1034u);
}

// A lesson's counted part as the application shows it: once its clip has
// started, the orange on the picture is the part the voice names, inside
// that shape's corners, and the tally holds as many marks as the count has
// reached. Each frame is kept as a PNG in the build's captures folder.
TEST_F(PlenwickApp, ACountedPartShowsInOrangeOnItsShapeWithItsTally) {
    const struct {
        const char* id;
        const char* folder;
        const char* clip;              // the part's clip
        int left, top, right, bottom;  // the named shape's corners on screen
        int tally;                     // marks the tally shows
        const char* capture;
        int spots[2][2];  // screen points that must be orange (0, 0: none)
    } cases[] = {
        // clang-format off
        {"G.3.1.5", "3.1.5-Quadrilateral", "TUT_GEO.3.1.5-Quadrilateral_03.ogg", 170, 94, 221, 124, 1, "quadrilateral_rhombus.png", {}},
        {"G.3.1.4", "3.1.4-Sca_Triangle", "TUT_GEO.3.1.4-Sca_Triangle_03.ogg", 30, 103, 195, 196, 3, "scalene_sides.png", {}},
        {"G.1.1.1", "1.1.1-Sides_Corners", "TUT_GEO.1.1.1-Sides_Corners_10.ogg", 118, 80, 184, 146, 4, "sides_corners_square_four.png", {}},
        // The prism's third face, its right side: lit on the prism and on its
        // net, nowhere else.
        {"G.3.2.3", "3.2.3-Faces_Corners", "TUT_GEO.3.2.3-Faces_Corners_04.ogg", 46, 70, 197, 140, 3, "faces_corners_prism_faces_three.png", {{76, 105}, {183, 99}}},
        // The kite, lit apart from the parallelograms.
        {"G.2.1.3", "2.1.3-Parallelogram", "TUT_GEO.2.1.3-Parallelogram_05.ogg", 156, 140, 208, 204, 1, "parallelogram_kite.png", {{182, 165}, {0, 0}}},
        // clang-format on
    };
    StartPlatform();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Launch(c.id);
        WatchFrames();
        for (int i = 0; i < 1500 && CountOf(Sounds(), c.clip) == 0; ++i)
            Tick();
        ASSERT_EQ(CountOf(Sounds(), c.clip), 1u);
        for (int i = 0; i < 4; ++i)
            Tick();
        const Image shown = presented_.back().frame;
        int orange = 0, stray = 0;
        for (int y = 62; y < 210; ++y)
            for (int x = 10; x < 226; ++x) {
                const unsigned char* p = &shown.rgba[(y * shown.width + x) * 4];
                if (p[0] != 0xFF || p[1] != 0x80 || p[2] != 0x00)
                    continue;
                ++orange;
                stray += x < c.left - 3 || x > c.right + 3 || y < c.top - 3 || y > c.bottom + 3;
            }
        EXPECT_GT(orange, 60);
        EXPECT_EQ(stray, 0) << "orange outside the shape the voice names";
        for (const auto& spot : c.spots) {
            if (spot[0] == 0)
                continue;
            const unsigned char* p = &shown.rgba[(spot[1] * shown.width + spot[0]) * 4];
            EXPECT_TRUE(p[0] == 0xFF && p[1] == 0x80 && p[2] == 0x00) << "no orange at " << spot[0] << ", " << spot[1];
        }
        for (int k = 0; k < 8; ++k) {
            const unsigned char* p = &shown.rgba[(217 * shown.width + 15 + 8 * k) * 4];
            EXPECT_EQ(p[0] == 0xFF && p[1] == 0x80 && p[2] == 0x00, k < c.tally) << "tally mark " << k;
        }
        DataGen::RgbaImage img(shown.width, shown.height, 0);
        img.pixels.assign(shown.rgba.begin(), shown.rgba.end());
        DataGen::Bytes png;
        ASSERT_TRUE(DataGen::EncodePng(img, png));
        DataGen::Report report;
        ASSERT_TRUE(DataGen::MakeDirs(CAPTURE_DIR));
        DataGen::WriteFile(std::string(CAPTURE_DIR) + c.capture, png, report);
        EXPECT_TRUE(report.Ok());
        Host::SetFrameObserver(nullptr);
        presented_.clear();
        Leave();
    }
}

// The platform's 2D buffers send and draw only what changed since the frame
// shown before, and nothing for an unchanged one. Every frame a lesson
// presents that way is the frame it presents when every frame is sent and
// drawn whole: the lesson played to its end with a replay press on the way
// (its pressed image shown and taken down inside a tick) and HINT once it is
// over, both ways, every presented frame read back.
TEST_F(PlenwickApp, ALessonsFramesDrawnWhereTheyChangedAreItsWholeFrames) {
    struct Played {
        std::vector<unsigned long long> frames;  // each presented frame's colours, hashed
        std::vector<U32> ms;                     // and when it was presented
        Host::TwoDCounts counts;                 // the buffers' counts over the run
    };
    const char kEnd[] = "A_KROX_TutEnd_6.ogg";
    StartPlatform();
    const auto play = [&](bool whole, size_t run) {
        Played out;
        Host::Set2DWholeFrames(whole);
        // Both runs start at the same place in the clock's 33, 33, 34 ms.
        while (Host::CurrentTick() % 3 != 0)
            PlatformPumpTick();
        Launch("G.1.1.1");
        Host::SetFrameObserver([&](const std::vector<unsigned char>& rgba) {
            unsigned long long h = 14695981039346656037ull;
            for (size_t i = 0; i < rgba.size(); ++i)
                if (i % 4 != 3)
                    h = (h ^ rgba[i]) * 1099511628211ull;
            out.frames.push_back(h);
            out.ms.push_back(Host::NowMs());
        });
        const Host::TwoDCounts before = Host::Get2DCounts();
        for (int i = 0; i < 1500 && CountOf(Sounds(), kEnd) < run; ++i) {
            if (i == 200)
                Host::TouchDown(kReplayX + 1, 49);
            Tick();
            if (i == 200)
                Host::TouchUp();
        }
        EXPECT_EQ(CountOf(Sounds(), kEnd), run) << "played to its end";
        Host::SetButtons(kButtonHint);
        Tick();
        Host::SetButtons(0);
        for (int i = 0; i < 60; ++i)
            Tick();
        const Host::TwoDCounts after = Host::Get2DCounts();
        out.counts.shown = after.shown - before.shown;
        out.counts.drawn = after.drawn - before.drawn;
        out.counts.partial = after.partial - before.partial;
        out.counts.bytesSent = after.bytesSent - before.bytesSent;
        Host::SetFrameObserver(nullptr);
        Host::Set2DWholeFrames(false);
        Leave();
        return out;
    };
    const Played whole = play(true, 1), changed = play(false, 2);

    ASSERT_GT(whole.frames.size(), 300u);
    EXPECT_EQ(whole.counts.drawn, whole.counts.shown);
    EXPECT_EQ(whole.counts.partial, 0u);
    // The lesson's pictures stay for a second or so each: most frames are
    // the one before again and draw nothing, and those that change draw
    // only where they do.
    EXPECT_LT(changed.counts.drawn * 4, changed.counts.shown);
    EXPECT_GT(changed.counts.partial, 5u);
    EXPECT_LT(changed.counts.bytesSent * 20, whole.counts.bytesSent);
    const std::set<unsigned long long> distinct(whole.frames.begin(), whole.frames.end());
    EXPECT_GT(distinct.size(), 5u) << "a lesson that shows something";

    ASSERT_EQ(changed.frames.size(), whole.frames.size());
    int wrong = 0;
    for (size_t i = 0; i < whole.frames.size(); ++i) {
        EXPECT_EQ(changed.ms[i] - changed.ms[0], whole.ms[i] - whole.ms[0]) << "frame " << i;
        if (changed.frames[i] != whole.frames[i] && ++wrong <= 5)
            ADD_FAILURE() << "frame " << i << " of " << whole.frames.size() << ", " << whole.ms[i] - whole.ms[0]
                          << " ms in, differs from its whole frame";
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
