// The audio service and the sequencer on the virtual clock: ids, looping,
// timing, pausing, completion messages, failures and the audio log.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>
#include "AudioMPI.h"
#include "HostRuntime.h"
#include "OggClip.h"
#include "RunConsole.h"
#include "Sequencer.h"

using namespace Corvane::Tessel;
using testsupport::WriteSilentOgg;

namespace {

// Records completions and the thread they arrive on. Lists the event groups
// the game passes, which are not the platform's own numbers.
struct CompletionRecorder : IEventListener {
    // Static, so that the values are there when the base class constructor receives the pointer;
    // an ordinary member would not be initialised yet at that point.
    static const tEventType kGameTypes[2];
    CompletionRecorder() : IEventListener(kGameTypes, 2) {}
    tEventStatus Notify(const IEventMessage& msg) override {
        EXPECT_EQ(msg.GetEventType(), kAudioCompletedEvent);
        const CAudioEventMessage& m = static_cast<const CAudioEventMessage&>(msg);
        ids.push_back(m.GetAudioID());
        payloads.push_back(m.GetPayload());
        threads.push_back(std::this_thread::get_id());
        return 1;
    }
    // Notify appends to all three vectors, so one index describes one completion in each of them.
    std::vector<tAudioID> ids;
    std::vector<tAudioPayload> payloads;
    std::vector<std::thread::id> threads;
};
const tEventType CompletionRecorder::kGameTypes[2] = {0x10000FFF, 0x100007FF};

// Gives each test its own folder, a one-second silent clip and a running headless platform. Time
// moves only through Tick and Host::SleepMs, so the tests can name exact milliseconds. A fatal
// failure in SetUp keeps the test body from running.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = testsupport::MakeTempDir("audio");
        ASSERT_FALSE(dir_.empty());
        oneSecond_ = dir_ + "/one.ogg";
        ASSERT_TRUE(WriteSilentOgg(oneSecond_, 8000));
        StartRun();
    }
    void TearDown() override { Host::Shutdown(); }
    // Starts a run of the platform, with an audio log if a path is given. SetUp has already
    // started one, so a test that calls this itself calls Host::Shutdown first. A failed
    // ASSERT_TRUE leaves only this function, not the test that called it.
    void StartRun(const std::string& audioLog = "") {
        Host::Options o;
        o.headless = true;
        o.audioLogPath = audioLog;
        ASSERT_TRUE(Host::Init(o));
    }
    // Moves the platform on to its next tick. Completion messages are delivered here, on the
    // calling thread, and not at the moment a sound ends.
    static void Tick() { ASSERT_TRUE(PlatformPumpTick()); }

    std::string dir_, oneSecond_;
    CAudioMPI audio_;
};

TEST_F(AudioTest, IdsAreNeverZeroNorMinusOneAndNeverReused) {
    // Kept outside the loop over runs, so an id of the second run that repeats one of the first is
    // caught too.
    std::set<tAudioID> seen;
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < 40; ++i) {
            // Odd rounds loop and even rounds play once, so the ids come from both kinds of sound.
            tAudioID id = audio_.StartAudio(oneSecond_, 100, 1, 0, nullptr, 0, i % 2 ? kAudioOptionsLooped : 0);
            ASSERT_NE(id, 0u);
            ASSERT_NE(id, kNoAudioID);
            EXPECT_TRUE(seen.insert(id).second) << "id " << id << " given twice";
            if (i % 3 == 0)
                audio_.StopAudio(id, true);  // a stopped sound's id stays used
        }
        // Two seconds are enough for the one-second clips to end, and the tick then handles their
        // completions. The looped ones go on until the shutdown, so ids are retired by stopping,
        // by ending and by the end of the run.
        Host::SleepMs(2000);
        Tick();
        // A new run of the platform in the same process goes on counting.
        Host::Shutdown();
        StartRun();
    }
}

TEST_F(AudioTest, ALoopedSoundPlaysUntilStopped) {
    CompletionRecorder rec;
    tAudioID id = audio_.StartAudio(oneSecond_, 100, 240, 0, &rec, 0x40000000, kAudioOptionsLooped);
    ASSERT_NE(id, kNoAudioID);
    for (int i = 0; i < 300; ++i)  // ten seconds of ticks
        Tick();
    EXPECT_TRUE(audio_.IsAudioPlaying(id));
    // Without an id the question is whether any sound at all is playing.
    EXPECT_TRUE(audio_.IsAudioPlaying());
    EXPECT_TRUE(rec.ids.empty()) << "a looped sound never completes by itself";
    // The second argument suppresses the completion message. The tick below is needed to prove it,
    // since a message would not arrive before then.
    EXPECT_EQ(audio_.StopAudio(id, true), kNoErr);
    EXPECT_FALSE(audio_.IsAudioPlaying(id));
    EXPECT_FALSE(audio_.IsAudioPlaying());
    Tick();
    EXPECT_TRUE(rec.ids.empty()) << "stopped with the message suppressed";
}

TEST_F(AudioTest, AOneSecondClipEndsOnTheClockAndReportsOnceAtTheNextTick) {
    CompletionRecorder rec;
    Tick();
    tAudioID id = audio_.StartAudio(oneSecond_, 100, 128, 0, &rec, 77, 0);
    ASSERT_NE(id, kNoAudioID);
    // Inside one tick: the answer follows the clock, the message waits.
    Host::SleepMs(900);
    EXPECT_TRUE(audio_.IsAudioPlaying(id));
    EXPECT_TRUE(audio_.IsAudioPlaying());
    Host::SleepMs(200);
    EXPECT_FALSE(audio_.IsAudioPlaying(id));
    EXPECT_FALSE(audio_.IsAudioPlaying());
    EXPECT_TRUE(rec.ids.empty()) << "completion waits for the next tick";
    Tick();
    ASSERT_EQ(rec.ids.size(), 1u);
    EXPECT_EQ(rec.ids[0], id);
    EXPECT_EQ(rec.payloads[0], 77u);
    EXPECT_EQ(rec.threads[0], std::this_thread::get_id());
    // Further ticks would bring a second message if the finished sound were not forgotten after
    // the first.
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(rec.ids.size(), 1u) << "exactly one message";
}

TEST_F(AudioTest, ACompletionNobodyAskedAboutArrivesAtTheFirstTickAfterTheEnd) {
    CompletionRecorder rec;
    Tick();  // tick 0 starts at 0 ms
    tAudioID id = audio_.StartAudio(oneSecond_, 100, 128, 0, &rec, 0, 0);
    // Ticks start at 33, 66, 100, ... ms; the clip ends at 1000 ms, which is
    // the start of tick 30.
    for (int tick = 1; tick < 30; ++tick) {
        Tick();
        ASSERT_TRUE(rec.ids.empty()) << "tick " << tick << " at " << Host::NowMs() << " ms";
    }
    // Nobody called IsAudioPlaying in this test, so the tick itself has to notice the end. The
    // clip started at 0 ms and this tick starts at 1000 ms: reaching the end exactly already
    // counts as finished.
    Tick();
    EXPECT_EQ(Host::NowMs(), 1000u);
    ASSERT_EQ(rec.ids.size(), 1u);
    EXPECT_EQ(rec.ids[0], id);
}

TEST_F(AudioTest, APausedClipStillPlaysAndFinishesOneSecondOfPlayAfterResuming) {
    // The cases pause at the very start, in the middle and 1 ms before the end.
    struct Case {
        U32 playedBeforePauseMs;
        bool twice;  // pause and resume twice in a row
    } cases[] = {{0, false}, {400, false}, {400, true}, {999, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("played " + std::to_string(c.playedBeforePauseMs) + " ms, twice " + std::to_string(c.twice));
        CompletionRecorder rec;
        tAudioID id = audio_.StartAudio(oneSecond_, 100, 128, 0, &rec, 0, 0);
        Host::SleepMs(c.playedBeforePauseMs);
        EXPECT_EQ(audio_.PauseAudio(id), kNoErr);
        // The second pause comes 300 ms into the first. That wait must not be counted as play, or
        // the 400 ms case would have only 300 ms left instead of 600.
        if (c.twice) {
            Host::SleepMs(300);
            audio_.PauseAudio(id);
        }
        // Longer than the whole clip, so a position that kept moving during the pause would end it
        // here.
        for (int i = 0; i < 60; ++i)  // two seconds of ticks
            Tick();
        EXPECT_TRUE(audio_.IsAudioPlaying(id)) << "paused counts as playing";
        EXPECT_TRUE(audio_.IsAudioPlaying());
        EXPECT_TRUE(rec.ids.empty());
        EXPECT_EQ(audio_.ResumeAudio(id), kNoErr);
        if (c.twice) {
            EXPECT_EQ(audio_.ResumeAudio(id), kNoErr);
        }
        // What is left to play after resuming. With 400 ms played, 600 are left: the sleep of 450
        // ms finds the clip playing, and 200 more bring it 50 ms past its end. With 999 played, 1
        // ms is left, too little for a check before the end, so the other branch sleeps just that
        // long.
        U32 left = 1000 - c.playedBeforePauseMs;
        if (left > 150) {
            Host::SleepMs(left - 150);
            EXPECT_TRUE(audio_.IsAudioPlaying(id)) << "100 ms before its end";
            Host::SleepMs(200);
        } else {
            Host::SleepMs(left);
        }
        EXPECT_FALSE(audio_.IsAudioPlaying(id));
        Tick();
        EXPECT_EQ(rec.ids.size(), 1u);
    }
}

TEST_F(AudioTest, MissingOrUnreadableFilesGiveMinusOneAndPlayNothing) {
    testsupport::WriteFile(dir_ + "/text.ogg", "not a sound at all\n");
    testsupport::WriteFile(dir_ + "/empty.ogg", "");
    // Begins as a real Ogg file but breaks off after 40 bytes, so a check of the first bytes alone
    // would accept it.
    std::string truncated = testsupport::ReadFile(oneSecond_).substr(0, 40);
    testsupport::WriteFile(dir_ + "/cut.ogg", truncated);
    const std::string paths[] = {
        dir_ + "/missing.ogg", dir_ + "/text.ogg", dir_ + "/empty.ogg", dir_ + "/cut.ogg", dir_, ""};
    // A start that fails reports through its return value only; the listener must not hear of it,
    // even at the next tick.
    CompletionRecorder rec;
    for (const std::string& p : paths) {
        EXPECT_EQ(audio_.StartAudio(p, 100, 0, 0, &rec, 0, 0), kNoAudioID) << p;
        EXPECT_FALSE(audio_.IsAudioPlaying()) << p;
    }
    Tick();
    EXPECT_TRUE(rec.ids.empty());
}

// A sound that cannot be played is said on standard error once, however
// often the game asks for it (a level starts its song again at every tick it
// is not playing), and again once it has played and then fails anew, or fails
// another way.
TEST_F(AudioTest, ASoundThatCannotBePlayedIsToldOnceAndAgainAfterItPlayed) {
    const std::string song = dir_ + "/song.ogg";
    const std::string good = testsupport::ReadFile(oneSecond_);
    const std::string unreadable = "console: cannot play " + song + " (unreadable)\n";
    const std::string missing = "console: cannot play " + song + " (missing)\n";
    // The steps run in order on one path and depend on each other. The fifth is told again because
    // the good file played in between, and the seventh because the reason changes from unreadable
    // to missing.
    struct Step {
        const std::string* file;  // the song's bytes; null: no file
        const std::string* told;  // what standard error says at this start; null: nothing
    };
    const std::string damaged = "not a sound at all\n";
    // clang-format off
    const Step steps[] = {
        {&damaged, &unreadable},
        {&damaged, nullptr},
        {&damaged, nullptr},
        {&good, nullptr},
        {&damaged, &unreadable},
        {&damaged, nullptr},
        {nullptr, &missing},
        {nullptr, nullptr},
    };
    // clang-format on
    for (size_t i = 0; i < sizeof steps / sizeof steps[0]; ++i) {
        SCOPED_TRACE(i);
        const Step& s = steps[i];
        if (s.file)
            testsupport::WriteFile(song, *s.file);
        else
            std::remove(song.c_str());
        // The capture surrounds the start alone, so output from preparing the file or stopping the
        // sound is not compared.
        testing::internal::CaptureStderr();
        const tAudioID id = audio_.StartAudio(song, 100, 0, 0, nullptr, 0, 0);
        const std::string told = testing::internal::GetCapturedStderr();
        // Compares addresses, not contents: the sound must start exactly in the step that points
        // at the good bytes.
        EXPECT_EQ(id != kNoAudioID, s.file == &good);
        EXPECT_EQ(told, s.told ? *s.told : std::string());
        // Ends the good sound before the next step overwrites its file.
        if (id != kNoAudioID)
            audio_.StopAudio(id, true);
    }
}

TEST_F(AudioTest, UnknownIdsDoNothingAndAreNotPlaying) {
    // Loops through the whole test to show that calls with useless ids leave other sounds alone.
    tAudioID live = audio_.StartAudio(oneSecond_, 100, 0, 0, nullptr, 0, kAudioOptionsLooped);
    tAudioID done = audio_.StartAudio(oneSecond_, 100, 0, 0, nullptr, 0, 0);
    // Past the end of the second sound. No tick has delivered its completion yet, but its id must
    // already be refused like one that was never valid.
    Host::SleepMs(1500);
    for (tAudioID id : {tAudioID(0), kNoAudioID, tAudioID(123456), done}) {
        EXPECT_NE(audio_.StopAudio(id, true), kNoErr) << id;
        EXPECT_NE(audio_.PauseAudio(id), kNoErr) << id;
        EXPECT_NE(audio_.ResumeAudio(id), kNoErr) << id;
        EXPECT_FALSE(audio_.IsAudioPlaying(id)) << id;
    }
    EXPECT_TRUE(audio_.IsAudioPlaying(live));
}

TEST_F(AudioTest, AListenerGoneBeforeTheEndIsNeverCalled) {
    int calls = 0;
    // Has an empty list of event types and counts in a variable of the test, so the count can
    // still be read after both listeners are deleted.
    struct Counting : IEventListener {
        explicit Counting(int& n) : IEventListener(nullptr, 0), n_(n) {}
        tEventStatus Notify(const IEventMessage&) override { return ++n_; }
        int& n_;
    };
    Counting* early = new Counting(calls);
    Counting* found = new Counting(calls);
    audio_.StartAudio(oneSecond_, 100, 0, 0, early, 0, 0);
    tAudioID second = audio_.StartAudio(oneSecond_, 100, 0, 0, found, 0, 0);
    // The two listeners go at different moments: this one while its sound is still playing, the
    // other after the end was noticed but before the tick that would deliver the message. Deleting
    // a listener has to cancel its message in both states.
    delete early;
    Host::SleepMs(1200);
    EXPECT_FALSE(audio_.IsAudioPlaying(second));  // its completion now waits
    delete found;
    Tick();
    Tick();
    EXPECT_EQ(calls, 0);
}

TEST_F(AudioTest, TheObjectsListenerHearsSoundsStartedWithoutOne) {
    CompletionRecorder rec;
    // The temporary object is gone after this statement, and another object stops the sound. The
    // id and the listener therefore have to belong to the sound and not to the object that started
    // it.
    tAudioID id = CAudioMPI(&rec).StartAudio(oneSecond_, 100, 0, 0, nullptr, 5, 0);
    CAudioMPI().StopAudio(id, false);  // stopped without suppressing: reported too
    Tick();
    ASSERT_EQ(rec.ids.size(), 1u);
    EXPECT_EQ(rec.ids[0], id);
}

TEST_F(AudioTest, RelativePathsComeFromTheResourceFolder) {
    // Set through one object and used by others, so the folder is shared between them. With it
    // "one.ogg" becomes the clip in dir_, while a path that is already absolute must not get the
    // folder in front.
    EXPECT_EQ(audio_.SetAudioResourcePath(dir_ + "/"), kNoErr);
    EXPECT_NE(CAudioMPI().StartAudio("one.ogg", 100, 0, 0, nullptr, 0, 0), kNoAudioID);
    EXPECT_NE(CAudioMPI().StartAudio(oneSecond_, 100, 0, 0, nullptr, 0, 0), kNoAudioID) << "absolute stays";
    EXPECT_EQ(CAudioMPI().StartAudio("two.ogg", 100, 0, 0, nullptr, 0, 0), kNoAudioID);
    audio_.SetAudioResourcePath("");
}

TEST_F(AudioTest, TheEndOfTheRunStopsEverySound) {
    CompletionRecorder rec;
    tAudioID looped = audio_.StartAudio(oneSecond_, 100, 0, 0, &rec, 0, kAudioOptionsLooped);
    audio_.StartAudio(oneSecond_, 100, 0, 0, &rec, 0, 0);
    Host::Shutdown();
    StartRun();
    EXPECT_FALSE(audio_.IsAudioPlaying(looped));
    EXPECT_FALSE(audio_.IsAudioPlaying());
    // Long enough for the unlooped sound to have ended, had it survived into the new run, and for
    // the tick to report it.
    Host::SleepMs(2000);
    Tick();
    EXPECT_TRUE(rec.ids.empty()) << "nothing of the last run is delivered";
}

TEST_F(AudioTest, TheAudioLogHasEveryCallInOrder) {
    // SetUp started a run without a log, and the path is an option of Host::Init, so the run has
    // to be started again.
    Host::Shutdown();
    std::string logPath = dir_ + "/audio.jsonl";
    StartRun(logPath);
    tAudioID id = audio_.StartAudio(oneSecond_, 255, 240, -20, nullptr, 0, kAudioOptionsLooped);
    audio_.StartAudio(dir_ + "/missing.ogg", 100, 3, 0, nullptr, 0, 0);
    Tick();
    Tick();
    audio_.IsAudioPlaying(id);
    audio_.PauseAudio(id);
    audio_.ResumeAudio(id);
    audio_.StopAudio(id, true);
    audio_.IsAudioPlaying();
    // The run is over before the log is read, so the file is no longer being written.
    Host::Shutdown();

    std::vector<std::string> lines = testsupport::ReadLines(logPath);
    // One line for each audio call, the failed start included; the two ticks add none.
    ASSERT_EQ(lines.size(), 7u);
    std::vector<nlohmann::json> j;
    for (const std::string& l : lines)
        j.push_back(nlohmann::json::parse(l));
    const char* calls[] = {"StartAudio",  "StartAudio", "IsAudioPlaying", "PauseAudio",
                           "ResumeAudio", "StopAudio",  "IsAudioPlaying"};
    // Calls made before the first tick carry -1. Ticks count from 0, so after two of them the
    // number is 1.
    const long ticks[] = {-1, -1, 1, 1, 1, 1, 1};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(j[i]["call"], calls[i]) << lines[i];
        EXPECT_EQ(j[i]["tick"], ticks[i]) << lines[i];
    }
    EXPECT_EQ(j[0]["file"], oneSecond_);
    EXPECT_EQ(j[0]["volume"], 255);
    EXPECT_EQ(j[0]["priority"], 240);
    EXPECT_EQ(j[0]["pan"], -20);
    EXPECT_EQ(j[0]["flags"], 2);
    EXPECT_EQ(j[0]["id"], id);
    EXPECT_EQ(j[0]["result"], "ok");
    // The log writes the id of a failed start as a signed -1.
    EXPECT_EQ(j[1]["id"], -1);
    EXPECT_EQ(j[1]["result"], "missing");
    EXPECT_EQ(j[2]["id"], id);
    EXPECT_EQ(j[2]["result"], true);
    EXPECT_EQ(j[5]["result"], "ok");
    EXPECT_EQ(j[6]["result"], false);
    // Asks with contains, because reading j[6]["id"] would add the missing key as null.
    EXPECT_FALSE(j[6].contains("id")) << "asked about any sound";
    // Leaves a run for TearDown to shut down.
    StartRun();
}

// The tutorial's wait: poll every millisecond until the sequencer is done.
U32 MillisecondsUntilDone(CSequencer& seq) {
    U32 start = Host::NowMs();
    // The guard ends the wait after 60000 polls, one minute of virtual time, so a sequencer that
    // never finishes fails the time check instead of hanging the test.
    for (int guard = 0; guard < 60000 && seq.IsPlaying(); ++guard)
        Host::SleepMs(1);
    return Host::NowMs() - start;
}

TEST_F(AudioTest, TheSequencerEndsInBoundedTimeWhateverItPlays) {
    std::string missing = dir_ + "/missing.ogg";
    // The expected time is the sum of the parts, with a missing clip counting as nothing: 1000 +
    // 250 + 0 + 1000 = 2250 ms in the last case.
    struct Case {
        const char* name;
        std::vector<std::string> clips;  // "" means a silence of silenceMs
        int silenceMs;
        U32 expectedMs;
    } cases[] = {
        {"missing clip", {missing}, 0, 0},
        {"silence", {""}, 250, 250},
        {"zero silence", {""}, 0, 0},
        {"clip", {oneSecond_}, 0, 1000},
        {"clip, silence, missing, clip", {oneSecond_, "", missing, oneSecond_}, 250, 2250},
    };
    for (const Case& c : cases) {
        CSequencer seq;
        seq.Stop();
        for (const std::string& clip : c.clips) {
            if (clip.empty())
                seq.Append(c.silenceMs);
            else
                seq.Append(clip);
        }
        seq.Start();
        U32 took = MillisecondsUntilDone(seq);
        // Each clip after the first is noticed at the next 1 ms poll.
        EXPECT_GE(took, c.expectedMs) << c.name;
        // The longest case has four entries and so three changes from one to the next, each
        // costing up to 1 ms of polling.
        EXPECT_LE(took, c.expectedMs + 3) << c.name;
        EXPECT_FALSE(audio_.IsAudioPlaying()) << c.name;
    }
    CSequencer seq;
    // Each StopAppendStart replaces what was there before, so the missing file does not stand in
    // the way of the good clip that follows.
    seq.StopAppendStart(missing);
    EXPECT_FALSE(seq.IsPlaying()) << "a missing file is over at once";
    seq.StopAppendStart(oneSecond_);
    EXPECT_TRUE(seq.IsPlaying());
    seq.Stop();
    EXPECT_FALSE(seq.IsPlaying());
    EXPECT_FALSE(audio_.IsAudioPlaying()) << "stopping the sequencer stops its clip";
}

}  // namespace
