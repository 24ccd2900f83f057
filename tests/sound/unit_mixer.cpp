// The platform's mixer as a window run plays it: the generated sounds started
// through the mixer's own entry (SDL_mixer on SDL's disk audio driver), and the
// file the driver wrote read back as a sound device would get it. The loudest
// level song with the loudest effects on top never reaches full scale; the
// song alone plays as loud as its file; every volume of the game's 0-255 scale
// plays in proportion, 0 silent.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "AudioInternal.h"
#include "LevelTable.h"
#include "OggClip.h"
#include "RunConsole.h"

namespace {

const std::string kTitleAudio = BRINEHOLD_TITLE_DIR "audio/";

// A clip decoded by libvorbis, as the file holds it.
struct Clip {
    std::string name;
    std::vector<float> pcm;  // the first channel
    long rate = 0;
    double peak = 0;
    double rms = 0;
};

Clip Decode(const std::string& name) {
    Clip c;
    c.name = name;
    c.pcm = testsupport::OggSamples(kTitleAudio + name, c.rate);
    double sum = 0;
    for (float v : c.pcm) {
        c.peak = std::max(c.peak, std::fabs(static_cast<double>(v)));
        sum += static_cast<double>(v) * v;
    }
    c.rms = c.pcm.empty() ? 0 : std::sqrt(sum / static_cast<double>(c.pcm.size()));
    return c;
}

double Db(double ratio) { return 20.0 * std::log10(ratio); }

// The song of the regular and boss levels that comes nearest full scale.
const Clip& LoudestLevelSong() {
    static const Clip song = [] {
        Clip best;
        for (const ZadaduLevelRecord& r : Zadadu_Level_List) {
            if (!r.music[0] || !(IsRegularLevel(r.id) || IsBossLevel(r.id)))
                continue;
            Clip c = Decode(r.music);
            if (c.peak > best.peak)
                best = std::move(c);
        }
        return best;
    }();
    return song;
}

// The effects a level plays (every title sound but the songs, the spoken
// questions and the level's-end fanfare), loudest first.
const std::vector<Clip>& LoudestEffects() {
    static const std::vector<Clip> effects = [] {
        std::vector<Clip> out;
        for (const auto& entry : std::filesystem::directory_iterator(kTitleAudio)) {
            const std::string name = entry.path().filename().string();
            if (name.compare(0, 5, "A_SX_") != 0 || name.find("Song") != std::string::npos ||
                name.find("Fnfr") != std::string::npos)
                continue;
            out.push_back(Decode(name));
        }
        std::sort(out.begin(), out.end(), [](const Clip& a, const Clip& b) { return a.rms > b.rms; });
        return out;
    }();
    return effects;
}

struct Start {
    std::string name;
    int volume;
    int pan;
};

// What the sound device got: stereo frames in the device's own numbers.
struct Recording {
    std::vector<float> left, right;  // -1..1
    long fullScale = 0;              // samples a 16-bit device gets at full scale (either sign)
    long longestFlat = 0;            // the longest run of equal samples above half scale in one channel
    double peak = 0;
};

// One 16-bit sample as SDL converts a float sample for a 16-bit device.
int ToS16(float v) {
    if (v >= 1.0f)
        return 32767;
    if (v <= -1.0f)
        return -32768;
    return static_cast<int>(v * 32767.0f);
}

// Starts the sounds one after the other (as in one update of the game), then
// keeps what the disk driver writes from there on for `seconds`. fast: the
// driver writes as fast as it can (the sounds' timing does not matter, only
// what they add up to).
Recording Record(const std::vector<Start>& starts, double seconds, bool fast) {
    Recording rec;
    const std::string file = testsupport::MakeTempDir("mixer") + "/out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    if (fast)
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    else
        unsetenv("SDL_DISKAUDIODELAY");
    std::vector<std::pair<int, void*>> voices;
    for (const Start& s : starts) {
        void* chunk = nullptr;
        std::string fault;
        const int voice = Host::AudioOut::Play(kTitleAudio + s.name, false, s.volume, s.pan, chunk, fault);
        EXPECT_GE(voice, 0) << s.name;
        EXPECT_EQ(fault, "") << s.name;
        voices.emplace_back(voice, chunk);
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    EXPECT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    EXPECT_EQ(SDL_GetCurrentAudioDriver(), std::string("disk"));
    EXPECT_EQ(channels, 2);
    EXPECT_TRUE(format == AUDIO_F32SYS || format == AUDIO_S16SYS) << format;
    const size_t sampleBytes = format == AUDIO_F32SYS ? 4 : 2;
    const size_t frameBytes = sampleBytes * 2;
    // Everything the driver writes from now on was mixed with the sounds
    // playing (a buffer may still have been on its way).
    std::ifstream in(file, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff from =
        in.tellg() / static_cast<std::streamoff>(frameBytes) * static_cast<std::streamoff>(frameBytes);
    const size_t want = static_cast<size_t>(seconds * rate) * frameBytes;
    std::string bytes;
    for (int waited = 0; bytes.size() < want && waited < 120000; waited += 5) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        in.clear();
        in.seekg(0, std::ios::end);
        const std::streamoff end = in.tellg();
        if (end - from >= static_cast<std::streamoff>(want)) {
            bytes.resize(want);
            in.seekg(from);
            in.read(&bytes[0], static_cast<std::streamsize>(want));
        }
    }
    for (const auto& v : voices)
        Host::AudioOut::Stop(v.first, v.second);
    Host::AudioOut::Close();
    EXPECT_EQ(bytes.size(), want) << "the driver wrote too little";
    float prev[2] = {0, 0};
    long run[2] = {0, 0};
    for (size_t i = 0; i + frameBytes <= bytes.size(); i += frameBytes) {
        for (int c = 0; c < 2; ++c) {
            float v;
            int s16;
            if (sampleBytes == 4) {
                memcpy(&v, &bytes[i + 4 * static_cast<size_t>(c)], 4);
                s16 = ToS16(v);
            } else {
                int16_t raw;
                memcpy(&raw, &bytes[i + 2 * static_cast<size_t>(c)], 2);
                s16 = raw;
                v = static_cast<float>(raw) / 32768.0f;
            }
            (c == 0 ? rec.left : rec.right).push_back(v);
            if (s16 >= 32767 || s16 <= -32767)
                ++rec.fullScale;
            rec.peak = std::max(rec.peak, std::fabs(static_cast<double>(v)));
            run[c] = std::fabs(v) > 0.5f && v == prev[c] ? run[c] + 1 : 1;
            rec.longestFlat = std::max(rec.longestFlat, std::fabs(v) > 0.5f ? run[c] : 0);
            prev[c] = v;
        }
    }
    return rec;
}

// From the first sample that is not silent, `count` samples (all that are
// there when fewer).
std::vector<float> FromOnset(const std::vector<float>& s, size_t count) {
    auto first = std::find_if(s.begin(), s.end(), [](float v) { return v != 0.0f; });
    const size_t at = static_cast<size_t>(first - s.begin());
    return std::vector<float>(first, s.begin() + static_cast<std::ptrdiff_t>(std::min(s.size(), at + count)));
}

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s)
        sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// ---- The mix never reaches full scale ----------------------------------------

// The loudest level song at music volume 255 and the loudest effects at
// effects volume 255, all started in one update: two effects (the sound port
// tracks three sounds, music included) and, as a margin, three. The effects
// alone add up past full scale; what the device gets never reaches it, is
// never cut flat, and still comes up near the ceiling: the effects are heard
// on top of the song.
TEST(Mixer, TheLoudestSongWithTheLoudestEffectsOnTopNeverReachesFullScale) {
    const Clip& song = LoudestLevelSong();
    const std::vector<Clip>& effects = LoudestEffects();
    ASSERT_FALSE(song.pcm.empty());
    ASSERT_GE(effects.size(), 3u);
    ASSERT_GT(effects[0].peak + effects[1].peak, 1.0) << "the effects alone overload the sum";
    for (size_t count : {2u, 3u}) {
        std::vector<Start> starts = {{song.name, 255, 0}};
        std::string names = song.name;
        for (size_t i = 0; i < count; ++i) {
            starts.push_back({effects[i].name, 255, 0});
            names += " + " + effects[i].name;
        }
        SCOPED_TRACE(names);
        const Recording r = Record(starts, 1.5, false);
        std::printf("%s: peak %.2f dBFS, %ld full-scale samples, longest flat run %ld\n", names.c_str(), Db(r.peak),
                    r.fullScale, r.longestFlat);
        EXPECT_EQ(r.fullScale, 0);
        EXPECT_LE(r.longestFlat, 2) << "cut off flat";
        EXPECT_GT(r.peak, 0.8) << "the effects are heard on top";
    }
}

// ---- The song alone, and the volumes -------------------------------------------

// The loudest level song alone at music volume 255, over its whole length: as
// loud as its file, within 1 dB, and in fact within a twentieth of one, as it
// never reaches the limiter's ceiling.
TEST(Mixer, TheSongAlonePlaysAsLoudAsItsFile) {
    const Clip& song = LoudestLevelSong();
    ASSERT_FALSE(song.pcm.empty());
    const double seconds = static_cast<double>(song.pcm.size()) / static_cast<double>(song.rate);
    const Recording r = Record({{song.name, 255, 0}}, seconds + 10, true);
    const std::vector<float> played = FromOnset(r.left, static_cast<size_t>(seconds * 44100));
    ASSERT_GE(static_cast<double>(played.size()), (seconds - 0.1) * 44100);
    const double file = Db(song.rms), heard = Db(Rms(played));
    std::printf("%s: file %.2f dB RMS (peak %.2f dB), played %.2f dB RMS (peak %.2f dB)\n", song.name.c_str(), file,
                Db(song.peak), heard, Db(r.peak));
    EXPECT_NEAR(heard, file, 1.0);
    EXPECT_NEAR(heard, file, 0.05) << "the limiter never touches the song alone";
    EXPECT_EQ(Rms(FromOnset(r.right, played.size())), Rms(played)) << "centred";
    EXPECT_EQ(r.fullScale, 0);
}

struct VolumeCase {
    int volume;
    int pan;
    double left, right;  // the gain each side should get against volume 255 at the centre
};

// Each volume of the game's scale against 255 over the song's first seconds:
// the steps of the sound page (255, 229 one step down, 125 five, 21 the last
// above silence), a pan to the right, and 0, which is silent.
TEST(Mixer, EveryVolumePlaysInProportionAndZeroIsSilent) {
    const Clip& song = LoudestLevelSong();
    ASSERT_FALSE(song.pcm.empty());
    const size_t count = 15 * 44100;
    const Recording full = Record({{song.name, 255, 0}}, 25, true);
    const double fullRms = Rms(FromOnset(full.left, count));
    ASSERT_GT(fullRms, 0.01);
    // clang-format off
    const VolumeCase cases[] = {
        {229, 0,  229 / 255.0, 229 / 255.0},
        {125, 0,  125 / 255.0, 125 / 255.0},
        {21,  0,  21 / 255.0,  21 / 255.0},
        {255, 64, 127 / 255.0, 1.0},  // pan > 0: the left side fades
    };
    // clang-format on
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume) + " pan " + std::to_string(c.pan));
        const Recording r = Record({{song.name, c.volume, c.pan}}, 25, true);
        // Both sides from the louder side's onset.
        const std::vector<float>& lead = c.right >= c.left ? r.right : r.left;
        const auto onset = std::find_if(lead.begin(), lead.end(), [](float v) { return v != 0.0f; }) - lead.begin();
        auto side = [&](const std::vector<float>& s) {
            return Rms(std::vector<float>(
                s.begin() + onset, s.begin() + std::min<std::ptrdiff_t>(static_cast<std::ptrdiff_t>(s.size()),
                                                                        onset + static_cast<std::ptrdiff_t>(count))));
        };
        const double left = Db(side(r.left) / fullRms), right = Db(side(r.right) / fullRms);
        std::printf("volume %d pan %d: left %.2f dB, right %.2f dB against 255\n", c.volume, c.pan, left, right);
        EXPECT_NEAR(left, Db(c.left), 0.1);
        EXPECT_NEAR(right, Db(c.right), 0.1);
    }
    // 0: silent from the moment it starts, for two seconds.
    const Recording silent = Record({{song.name, 0, 0}}, 2, false);
    EXPECT_EQ(silent.peak, 0.0);
}

}  // namespace
