// The sound port over the platform's headless audio service: which sounds the
// three tracked slots let play, the narration sequence's timing, pausing and
// stopping. What the port asked for is read back from the audio log.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AmbrelSound.h"
#include "HeadlessHost.h"
#include "HostRuntime.h"
#include "RunConsole.h"
#include "SystemData.h"

using nlohmann::json;

namespace {

// Generated sounds of different lengths (lengths are read from the files).
const char kClick[] = "A_KROX_DefaultClickSfx_6.ogg";  // a fraction of a second
const char kSplash[] = "A_SX_SmallSplash_6.ogg";
const char kCorrect[] = "A_KROX_CorrectAnswerSfx_6.ogg";
const char kSong[] = "A_SX_FuzmireSong_6.ogg";  // seconds long
const char kTitleSong[] = "A_SX_MenuSong1_6.ogg";
const char kZap[] = "A_SX_ShortJellyfishOrEelZap_6.ogg";
const char kWind[] = "A_SX_WindPushingOutLoop_6.ogg";
const char kSwish[] = "A_SX_AttackSwish1_6.ogg";
const char kThud[] = "A_SX_ThudOnGroundShort_6.ogg";
// This name must stay without a file behind it, because the tests use it to make a start fail.
const char kMissing[] = "A_SX_NoSuchSound_6.ogg";

// The length of a sound file in microseconds, straight from its Ogg stream.
U64 LengthUs(const char* name) {
    // The audio log holds the resolved path, not the bare name, so the tests that compare the
    // log's file field go through FindAudio as well.
    std::string path = CSystemData::FindAudio(name).raw();
    // A file that does not open gives a length of 0, and only an opened one has to be released
    // with ov_clear.
    OggVorbis_File vf;
    if (ov_fopen(path.c_str(), &vf) != 0)
        return 0;
    // The -1 asks for the whole stream, counted in samples per channel. Multiplying before
    // dividing keeps the fraction of a second: 22050 samples at a rate of 44100 give 500000, where
    // dividing first would give 0.
    U64 us = static_cast<U64>(ov_pcm_total(&vf, -1)) * 1000000u / static_cast<U64>(ov_info(&vf, -1)->rate);
    ov_clear(&vf);
    return us;
}

// Runs each test against a fresh headless host with its own log file. A test notes the log's size,
// acts on the port, then reads the entries added since; the clock moves by the test's own sleeps
// and ticks, so lengths can be checked to within a few milliseconds.
class SoundPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        logPath_ = testsupport::MakeTempDir("sound") + "/audio.jsonl";
        // The host has to be up before the port's Init. A failed assertion here skips the test
        // body, but TearDown still runs.
        ASSERT_TRUE(testsupport::StartHeadlessHost(BRINEHOLD_TITLE_DIR, BRINEHOLD_PLATFORM_DIR, logPath_));
        AmbrelSound::Init();
        AmbrelSound::StopSequence();  // the sequence outlives Init; start empty
    }
    // Undoes SetUp in reverse: the sounds are stopped while the port still has its controller, and
    // the port goes down before the host under it.
    void TearDown() override {
        AmbrelSound::StopAllAudio();
        AmbrelSound::Shutdown();
        Host::Shutdown();
    }

    // Reads the whole file again on each call, one JSON object per line, so the result is as fresh
    // as the file. A log that cannot be opened reads as empty, and a malformed line throws and
    // fails the test.
    std::vector<json> Log() const {
        std::vector<json> out;
        std::ifstream in(logPath_);
        std::string line;
        while (std::getline(in, line))
            out.push_back(json::parse(line));
        return out;
    }
    // The log entries of one kind of call from entry `from` on.
    std::vector<json> Calls(const char* call, size_t from = 0) const {
        // The start index counts entries of every kind, not just the wanted ones, so it must come
        // from LogSize. With 12 entries noted before an action, the search begins at entry 12, the
        // first one the action wrote.
        std::vector<json> all = Log(), out;
        for (size_t i = from; i < all.size(); ++i)
            if (all[i]["call"] == call)
                out.push_back(all[i]);
        return out;
    }
    size_t LogSize() const { return Log().size(); }

    // Looks straight into the port's table, so it also finds a sound that has been stopped but
    // whose slot has not been cleared yet. Pass a real id: free slots hold kNoSound, which would
    // match the first of them.
    static int SlotOf(u32 id) {
        for (int i = 0; i < AmbrelSound::kNumSlots; ++i)
            if (AmbrelSound::sAudioActive[i] == id)
                return i;
        return -1;
    }

    std::string logPath_;
};

// --- Slot choice -------------------------------------------------------------

struct Play {
    const char* name;
    u8 priority;
    u32 flags;
};

// One row of the table: what occupies the slots, what is asked for next, and what should give way.
// Since the playing sounds fill the slots in order, an index into them is also a slot number.
struct SlotCase {
    const char* what;
    std::vector<Play> playing;  // started first, in this order, into slots 0, 1, 2
    U32 waitMs;                 // clock advanced before the new sound
    Play next;
    int displaced;  // index into `playing` whose sound is stopped; -1 none
    // When false, the port itself refuses: no StartAudio is logged and the returned id is 0.
    bool plays;
};

// Each row sets up the slots, plays one more sound and compares the stops and starts logged by
// that last call alone. For example, with a looped 100, a one-shot 200 and a one-shot 150 playing,
// a new one-shot of 150 passes slot 0 for its loop and slot 1 for its priority, and takes slot 2.
TEST_F(SoundPortTest, SlotChoiceTable) {
    const u32 loop = AmbrelSound::kFlagLoop;
    // clang-format off
    const SlotCase cases[] = {
        {"an empty table: slot 0 is taken", {}, 0, {kSplash, 128, 0}, -1, true},
        {"a free third slot is taken before anything is displaced",
         {{kSong, 240, loop}, {kSplash, 10, 0}}, 0, {kSwish, 128, 0}, -1, true},
        {"three one-shots of 128: a new one of 128 displaces slot 0",
         {{kSong, 128, 0}, {kTitleSong, 128, 0}, {kSplash, 128, 0}}, 0, {kSwish, 128, 0}, 0, true},
        {"three one-shots of 128: a new one of 100 is not played",
         {{kSong, 128, 0}, {kTitleSong, 128, 0}, {kSplash, 128, 0}}, 0, {kSwish, 100, 0}, -1, false},
        {"the first unlooped sound of lower or equal priority, passing a looped and a higher one",
         {{kWind, 100, loop}, {kSong, 200, 0}, {kSplash, 150, 0}}, 0, {kSwish, 150, 0}, 2, true},
        {"music and two looped effects: a one-shot of 128 is not played",
         {{kSong, 240, loop}, {kWind, 128, loop}, {kZap, 128, loop}}, 0, {kSwish, 128, 0}, -1, false},
        {"music and two looped effects: a looped effect of 128 displaces the first looped one of 128",
         {{kSong, 240, loop}, {kWind, 128, loop}, {kZap, 128, loop}}, 0, {kZap, 128, loop}, 1, true},
        {"a looped new sound still prefers an unlooped one to displace",
         {{kWind, 100, loop}, {kSong, 100, 0}, {kZap, 100, loop}}, 0, {kZap, 128, loop}, 1, true},
        {"a one-shot of top priority never displaces a looped sound",
         {{kWind, 1, loop}, {kZap, 1, loop}, {kSong, 1, loop}}, 0, {kSwish, 255, 0}, -1, false},
        {"a looped sound does not displace looped sounds of higher priority",
         {{kSong, 240, loop}, {kWind, 240, loop}, {kZap, 200, loop}}, 0, {kZap, 128, loop}, -1, false},
        {"a slot whose sound has ended is reused without stopping anything",
         {{kSong, 255, 0}, {kClick, 255, 0}, {kTitleSong, 255, 0}}, 400, {kSwish, 1, 0}, -1, true},
    };
    // clang-format on
    for (const SlotCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the slots left by the previous row. Without this the new sounds would not land
        // in slots 0, 1, 2 and the displaced index would point at the wrong one.
        AmbrelSound::StopAllAudio();
        std::vector<u32> ids;
        for (const Play& p : c.playing) {
            ids.push_back(AmbrelSound::PlaySound(p.name, 200, p.priority, 0, p.flags));
            // A refused sound returns 0 and a failed start returns kNoSound, so both are ruled out
            // before the id is used as that of a playing sound.
            ASSERT_NE(ids.back(), 0u);
            ASSERT_NE(ids.back(), AmbrelSound::kNoSound);
        }
        if (c.waitMs)
            Host::SleepMs(c.waitMs);
        // Taken after the setup, so the stops of StopAllAudio and the starts of the row's own
        // sounds are not counted.
        size_t mark = LogSize();
        u32 id = AmbrelSound::PlaySound(c.next.name, 200, c.next.priority, 0, c.next.flags);

        std::vector<json> stops = Calls("StopAudio", mark);
        std::vector<json> starts = Calls("StartAudio", mark);
        if (c.displaced >= 0) {
            ASSERT_EQ(stops.size(), 1u);
            EXPECT_EQ(stops[0]["id"], ids[c.displaced]);
            EXPECT_FALSE(AmbrelSound::IsSoundPlaying(ids[c.displaced]));
        } else {
            // Holds for a refused sound, for a free slot and for a slot whose sound ended by
            // itself: none of them may send a stop.
            EXPECT_TRUE(stops.empty()) << stops.size() << " sounds stopped";
        }
        if (c.plays) {
            ASSERT_EQ(starts.size(), 1u);
            EXPECT_EQ(starts[0]["file"], CSystemData::FindAudio(c.next.name).raw());
            EXPECT_EQ(starts[0]["priority"], c.next.priority);
            EXPECT_EQ(starts[0]["flags"], c.next.flags);
            EXPECT_EQ(starts[0]["id"], id);
            EXPECT_GE(SlotOf(id), 0) << "the new sound is tracked";
            if (c.displaced >= 0) {
                // The displaced index doubles as the slot number here, as the row's sounds were
                // started into empty slots.
                EXPECT_EQ(SlotOf(id), c.displaced) << "it takes the displaced sound's slot";
            }
        } else {
            EXPECT_TRUE(starts.empty());
            // 0 means the port found no slot, unlike kNoSound, which is the service's own failure.
            EXPECT_EQ(id, 0u);
        }
    }
}

TEST_F(SoundPortTest, StartArgumentsPassThroughAndFailuresAreNotTracked) {
    size_t mark = LogSize();
    u32 fx = AmbrelSound::PlaySound(kSplash, 77, 128, -20, 0);
    std::vector<json> starts = Calls("StartAudio", mark);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["volume"], 77);
    EXPECT_EQ(starts[0]["pan"], -20);
    EXPECT_EQ(starts[0]["id"], fx);

    // A file the platform cannot find: the service's failure comes back as is
    // and takes no slot.
    u32 bad = AmbrelSound::PlaySound(kMissing, 200, 128, 0, 0);
    EXPECT_EQ(bad, AmbrelSound::kNoSound);
    // Counts the slots in use. Only the splash should hold one, so a failed start that was tracked
    // by mistake would make it two.
    int tracked = 0;
    for (int i = 0; i < AmbrelSound::kNumSlots; ++i)
        tracked += AmbrelSound::sAudioActive[i] != AmbrelSound::kNoSound;
    EXPECT_EQ(tracked, 1);

    // Music passes its caller's priority and flags: the title song plays once.
    mark = LogSize();
    AmbrelSound::PlayMusic(kTitleSong, 90, 128, 0, 0);
    starts = Calls("StartAudio", mark);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0]["priority"], 128);
    EXPECT_EQ(starts[0]["flags"], 0);
    EXPECT_EQ(AmbrelSound::m_CurrMusicID, starts[0]["id"].get<u32>());
    EXPECT_TRUE(AmbrelSound::IsMusicPlaying());

    // The title song is still the current music at this point. The failed start replaces its id
    // all the same, so no music counts as playing afterwards.
    AmbrelSound::PlayMusic(kMissing, 90, 240, 0, 2);
    EXPECT_EQ(AmbrelSound::m_CurrMusicID, AmbrelSound::kNoSound);
    EXPECT_FALSE(AmbrelSound::IsMusicPlaying());
}

TEST_F(SoundPortTest, WithoutAControllerNothingReachesTheAudioService) {
    AmbrelSound::Shutdown();
    // Noted after Shutdown, so whatever that call logs itself is left out of the comparison.
    size_t mark = LogSize();
    // The result is 0 rather than kNoSound because the call is turned away in the port, before the
    // service is asked.
    EXPECT_EQ(AmbrelSound::PlaySound(kSplash, 200, 128, 0, 0), 0u);
    EXPECT_EQ(AmbrelSound::PlayUniversalSystemSound(kClick, 200, 128, 0, 0), 0u);
    AmbrelSound::PlayMusic(kSong, 200, 240, 0, 2);
    EXPECT_FALSE(AmbrelSound::IsMusicPlaying());
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(1));
    AmbrelSound::StopSound(1);
    AmbrelSound::PauseAllAudio();
    // Compares the size of the whole log, so a call of any kind made by the lines above would
    // show.
    EXPECT_EQ(LogSize(), mark);
    // Brings the port back to the state SetUp left it in, which TearDown then takes down as usual.
    AmbrelSound::Init();
}

// --- Stopping, pausing -------------------------------------------------------

TEST_F(SoundPortTest, StoppingAStaleIdDoesNothing) {
    u32 click = AmbrelSound::PlaySound(kClick, 200, 128, 0, 0);
    int slot = SlotOf(click);
    ASSERT_GE(slot, 0);
    // The division drops less than a millisecond, and the extra 50 carry the clock clearly past
    // the click's end.
    Host::SleepMs(static_cast<U32>(LengthUs(kClick) / 1000 + 50));
    u32 next = AmbrelSound::PlaySound(kSong, 200, 128, 0, 0);
    EXPECT_EQ(SlotOf(next), slot) << "the ended sound's slot is reused";

    size_t mark = LogSize();
    // The old id still goes to the service, which does not know it any more. What matters is that
    // the port does not clear the slot by its number, since the song now sits there.
    AmbrelSound::StopSound(click);
    EXPECT_TRUE(AmbrelSound::IsSoundPlaying(next));
    EXPECT_EQ(SlotOf(next), slot);
    std::vector<json> stops = Calls("StopAudio", mark);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(stops[0]["result"], "unknown id");

    // No music: StopMusic asks nothing of the service.
    mark = LogSize();
    AmbrelSound::StopMusic();
    EXPECT_TRUE(Calls("StopAudio", mark).empty());
}

// Stopping the music ends the sound but does not touch the slot table; the slot is cleared only
// when RefreshTrackedAudio finds that its sound is over. Code that reads the table directly after
// StopMusic still sees the old id.
TEST_F(SoundPortTest, StopMusicLeavesItsSlotUntilFoundEnded) {
    AmbrelSound::PlayMusic(kSong, 200, 240, 0, 2);
    u32 music = AmbrelSound::m_CurrMusicID;
    AmbrelSound::StopMusic();
    EXPECT_FALSE(AmbrelSound::IsMusicPlaying());
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(music));
    // Slot 0, as the music was the first sound started in an empty table.
    EXPECT_EQ(SlotOf(music), 0) << "the slot still holds the music";
    AmbrelSound::RefreshTrackedAudio();
    EXPECT_EQ(SlotOf(music), -1);
}

TEST_F(SoundPortTest, PauseAllThenResumeAll) {
    AmbrelSound::PlayMusic(kTitleSong, 200, 128, 0, 0);  // once: it could end while paused
    u32 music = AmbrelSound::m_CurrMusicID;
    u32 fx = AmbrelSound::PlaySound(kSplash, 200, 128, 0, 0);
    AmbrelSound::AddSoundToSequence(kCorrect);
    AmbrelSound::PlaySequence();
    u32 narration = g_AS_SeqCurPlaying;
    // The waits below are computed from the files' lengths, so they follow if the sounds are
    // generated anew. They need the effect to be longer than 130 ms and the title song to outlast
    // the effect.
    const U32 songMs = static_cast<U32>(LengthUs(kTitleSong) / 1000);
    const U32 fxMs = static_cast<U32>(LengthUs(kSplash) / 1000);
    Host::SleepMs(100);

    // The mark leaves out the three starts, so the list below holds just the pauses, in the order
    // the port sent them.
    size_t mark = LogSize();
    AmbrelSound::PauseAllAudio();
    std::vector<json> pauses = Calls("PauseAudio", mark);
    std::vector<u32> paused;
    for (const json& p : pauses)
        paused.push_back(p["id"].get<u32>());
    // The music as music and through its slot, the narration as the sequence's
    // clip and through its slot, and the effect through its slot.
    EXPECT_EQ(paused, (std::vector<u32>{music, narration, music, fx, narration}));
    EXPECT_TRUE(AmbrelSound::IsSequencePaused());

    Host::SleepMs(songMs + 1000);  // longer than everything
    EXPECT_TRUE(AmbrelSound::IsMusicPlaying()) << "paused music still counts as playing";
    EXPECT_TRUE(AmbrelSound::IsSoundPlaying(fx));
    EXPECT_TRUE(AmbrelSound::IsSoundPlaying(narration));

    mark = LogSize();
    AmbrelSound::ResumeAllAudio();
    std::vector<json> resumes = Calls("ResumeAudio", mark);
    // One resume for each of the five pauses, with sounds reached by two ways again named twice.
    ASSERT_EQ(resumes.size(), 5u);
    EXPECT_EQ(resumes[0]["id"], music);
    EXPECT_FALSE(AmbrelSound::IsSequencePaused());

    // Everything goes on from where it stopped: the effect had 100 ms behind it.
    Host::SleepMs(fxMs - 100 - 30);
    // The effect has now played 100 ms before the pause and its length less 130 after it, so 30 ms
    // remain. For an effect of 1000 ms this looks at 970.
    EXPECT_TRUE(AmbrelSound::IsSoundPlaying(fx));
    // Steps over the end, from 30 ms before it to 30 ms after it. Had the pause counted as playing
    // time, the check before this would already have failed.
    Host::SleepMs(60);
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(fx));
    EXPECT_TRUE(AmbrelSound::IsMusicPlaying());
    Host::SleepMs(songMs);
    EXPECT_FALSE(AmbrelSound::IsMusicPlaying());
}

// Covers the three ways a sound is held: as music, in a slot and as the sequence's clip. All have
// to be let go, including the names still queued, or a later update could start narration again.
TEST_F(SoundPortTest, StopAllAudioStopsEverythingAndFreesTheSlots) {
    AmbrelSound::PlayMusic(kSong, 200, 240, 0, 2);
    u32 fx = AmbrelSound::PlaySound(kZap, 200, 128, 0, 2);
    AmbrelSound::AddSoundToSequence(kCorrect);
    AmbrelSound::PlaySequence();
    u32 narration = g_AS_SeqCurPlaying;
    AmbrelSound::StopAllAudio();
    EXPECT_FALSE(AmbrelSound::IsMusicPlaying());
    EXPECT_EQ(AmbrelSound::m_CurrMusicID, AmbrelSound::kNoSound);
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(fx));
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(narration));
    EXPECT_TRUE(AmbrelSound::IsSequenceDone());
    EXPECT_EQ(AmbrelSound::SequenceCount(), 0);
    for (int i = 0; i < AmbrelSound::kNumSlots; ++i)
        EXPECT_EQ(AmbrelSound::sAudioActive[i], AmbrelSound::kNoSound) << "slot " << i;
}

// --- Narration sequence --------------------------------------------------------

// Runs game updates (one tick, then UpdateSequence) until the sequence is done
// and records, per clip start, the update during which it was started, and
// per update the clock and the audio-log size.
struct SequenceRun {
    std::vector<int> startCall;  // one per StartAudio of the sequence; 0 = PlaySequence
    std::vector<std::string> startFile;
    // Stays -1 when the sequence has not finished within the loop's limit, which makes the tests'
    // comparisons with a start's update fail.
    int doneAfterCall = -1;
};

class SequenceTest : public SoundPortTest {
protected:
    // Queues the clips, starts them and drives the updates, noting the update in which each start
    // appears in the log. The sequence must be empty and idle beforehand, since names added to a
    // playing one are dropped.
    SequenceRun Run(const std::vector<const char*>& clips) {
        SequenceRun run;
        for (const char* c : clips)
            AmbrelSound::AddSoundToSequence(c);
        size_t mark = LogSize();
        AmbrelSound::PlaySequence();
        // The number of starts already noted. The log is read again from the mark each time, and
        // this keeps an earlier start from being booked on a later update.
        size_t seen = 0;
        auto collect = [&](int call) {
            std::vector<json> starts = Calls("StartAudio", mark);
            for (; seen < starts.size(); ++seen) {
                run.startCall.push_back(call);
                run.startFile.push_back(starts[seen]["file"]);
            }
        };
        collect(0);
        // The limit turns a sequence that stalls into a failed test instead of an endless loop.
        for (int call = 1; call <= 300; ++call) {
            PlatformPumpTick();
            AmbrelSound::UpdateSequence();
            // Comes before the check for the end, so a start made in the very last update is noted
            // too.
            collect(call);
            if (AmbrelSound::IsSequenceDone()) {
                run.doneAfterCall = call;
                break;
            }
        }
        return run;
    }
};

// Follows two clips update by update through the log. Clip 1 is first looked at on the sixth
// update, then on each one until it is found ended; six silent updates follow and clip 2 starts on
// the seventh.
TEST_F(SequenceTest, TwoClipsFollowEachOtherWithTheFixedGap) {
    AmbrelSound::AddSoundToSequence(kSplash);
    AmbrelSound::AddSoundToSequence(kCorrect);
    size_t mark = LogSize();
    U64 start1 = Host::NowUs();
    AmbrelSound::PlaySequence();
    std::vector<json> starts = Calls("StartAudio", mark);
    ASSERT_EQ(starts.size(), 1u) << "clip 1 starts at once";
    const u32 clip1 = starts[0]["id"];
    const U64 len1 = LengthUs(kSplash), len2 = LengthUs(kCorrect);
    // Six updates at 34000 microseconds each allow 204000. A shorter clip would already be over at
    // the first look, and the test could not tell that the end is noticed on the very next update.
    ASSERT_GT(len1, 6 * 34000u) << "clip 1 must outlast the first look at it";

    int firstCheck = -1, foundEnded = -1, clip2Start = -1, done = -1;
    U64 start2 = 0;
    u32 clip2 = 0;
    std::vector<U64> elapsed1;  // clock since clip 1 started, per call (index call - 1)
    for (int call = 1; call <= 200 && done < 0; ++call) {
        PlatformPumpTick();
        // Moved up on each update, so the queries and starts found below belong to this update
        // alone.
        size_t before = LogSize();
        AmbrelSound::UpdateSequence();
        for (const json& q : Calls("IsAudioPlaying", before)) {
            if (firstCheck < 0 && q["id"] == clip1)
                firstCheck = call;
            if (foundEnded < 0 && q["id"] == clip1 && q["result"] == false)
                foundEnded = call;
        }
        std::vector<json> s = Calls("StartAudio", before);
        if (!s.empty()) {
            ASSERT_EQ(clip2Start, -1) << "clip 2 starts once";
            clip2Start = call;
            clip2 = s[0]["id"];
            start2 = Host::NowUs();
            EXPECT_EQ(s[0]["file"], CSystemData::FindAudio(kCorrect).raw());
            EXPECT_EQ(s[0]["volume"], 255);
            EXPECT_EQ(s[0]["priority"], 240);
        }
        if (clip2Start < 0) {
            EXPECT_FALSE(AmbrelSound::IsSequenceDone());
        }
        if (AmbrelSound::IsSequenceDone())
            done = call;
        // Counting down to the next clip asks the service nothing.
        if (foundEnded >= 0 && call > foundEnded && call < foundEnded + 7) {
            EXPECT_TRUE(Calls("IsAudioPlaying", before).empty()) << "call " << call;
        }
        // Added once per update at its end, so the entry for update n is at n - 1.
        elapsed1.push_back(Host::NowUs() - start1);
    }
    // Clip 1 was found ended on the first look after its end.
    ASSERT_GT(foundEnded, 6);
    // The end lies between two neighbouring updates. If clip 1 is found ended on update 20, entry
    // 19 must be at or past its length and entry 18 still short of it.
    EXPECT_GE(elapsed1[foundEnded - 1], len1);
    EXPECT_LT(elapsed1[foundEnded - 2], len1);
    EXPECT_EQ(firstCheck, 6) << "clip 1 is first looked at on the sixth update";
    // If clip 1 is found ended on update 20, updates 21 to 26 only count down and clip 2 starts on
    // 27.
    EXPECT_EQ(clip2Start, foundEnded + 7) << "clip 2 starts on the seventh update after";
    ASSERT_GT(done, 0);
    EXPECT_GE(done, clip2Start + 6);
    // The sequence ends on the first look at clip 2 after its end.
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(clip2));
    // The loop stopped at the update that finished the sequence and nothing has moved the clock
    // since, so this is the time from clip 2's start to its end being noticed.
    U64 at = Host::NowUs() - start2;
    EXPECT_GE(at, len2);
    // If the sequence ended on the first look, clip 2 may have run out at any time during the
    // unwatched updates, so up to seven ticks are allowed. After that it is looked at on each
    // update, and one tick is enough.
    EXPECT_LT(at, len2 + 34000u * (done == clip2Start + 6 ? 7 : 1));
    EXPECT_EQ(AmbrelSound::SequenceCount(), 0) << "empty afterwards";
    EXPECT_EQ(g_AS_SeqCurPlaying, AmbrelSound::kNoSound);
}

TEST_F(SequenceTest, AMissingClipDoesNotStallTheSequence) {
    // A clip that cannot be started counts as ended on the first look: the
    // next one starts 6 + 7 updates after PlaySequence.
    SequenceRun run = Run({kMissing, kClick});
    // The failed start is logged as a StartAudio too, so both clips are counted.
    ASSERT_EQ(run.startCall.size(), 2u);
    EXPECT_EQ(run.startCall[0], 0);
    EXPECT_EQ(run.startCall[1], 13);
    EXPECT_EQ(run.startFile[1], CSystemData::FindAudio(kClick).raw());
    EXPECT_GT(run.doneAfterCall, 13);

    // Missing at the end: the sequence still finishes.
    run = Run({kClick, kMissing});
    ASSERT_EQ(run.startCall.size(), 2u);
    EXPECT_GT(run.doneAfterCall, run.startCall[1]);
    // With nothing queued after it there is no gap to count down: the first look, six updates
    // after the failed start, ends the sequence.
    EXPECT_EQ(run.doneAfterCall, run.startCall[1] + 6);
}

TEST_F(SequenceTest, EntriesAreDroppedWhenTooLongTooManyOrWhilePlaying) {
    // The two lengths sit on either side of the limit: 63 characters are kept whole, 64 are
    // dropped rather than cut short.
    const std::string name63(63, 'a'), name64(64, 'b');
    AmbrelSound::AddSoundToSequence(name64.c_str());
    EXPECT_EQ(AmbrelSound::SequenceCount(), 0);
    AmbrelSound::AddSoundToSequence(name63.c_str());
    EXPECT_EQ(AmbrelSound::SequenceCount(), 1);
    EXPECT_STREQ(g_AS_SeqPlayerList[0], name63.c_str());
    // One name is already queued, so these sixteen would make seventeen; the last of them finds
    // the list full.
    for (int i = 0; i < 16; ++i)
        AmbrelSound::AddSoundToSequence(kClick);
    EXPECT_EQ(AmbrelSound::SequenceCount(), 16) << "a 17th name is dropped";
    AmbrelSound::StopSequence();

    AmbrelSound::AddSoundToSequence(kClick);
    AmbrelSound::PlaySequence();
    AmbrelSound::AddSoundToSequence(kSplash);
    EXPECT_EQ(AmbrelSound::SequenceCount(), 1) << "nothing is added while it plays";
    size_t mark = LogSize();
    // A second PlaySequence must leave the running clip alone, so no new start may appear in the
    // log.
    AmbrelSound::PlaySequence();
    EXPECT_TRUE(Calls("StartAudio", mark).empty()) << "a playing sequence is not restarted";
}

TEST_F(SequenceTest, StopSequenceStopsTheClipAndEmptiesIt) {
    AmbrelSound::AddSoundToSequence(kSplash);
    AmbrelSound::AddSoundToSequence(kCorrect);
    AmbrelSound::PlaySequence();
    u32 clip = g_AS_SeqCurPlaying;
    AmbrelSound::StopSequence();
    EXPECT_FALSE(AmbrelSound::IsSoundPlaying(clip));
    // Unlike StopMusic, this clears the slot at once, with no refresh needed.
    EXPECT_EQ(SlotOf(clip), -1);
    EXPECT_TRUE(AmbrelSound::IsSequenceDone());
    EXPECT_EQ(AmbrelSound::SequenceCount(), 0);
    size_t mark = LogSize();
    // Long enough for a leftover to show: a clip that is over is noticed on update 6 and the next
    // would start on update 13, well within these 30.
    for (int i = 0; i < 30; ++i) {
        PlatformPumpTick();
        AmbrelSound::UpdateSequence();
    }
    EXPECT_TRUE(Calls("StartAudio", mark).empty());
}

}  // namespace
