#include "Sounds.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <thread>

#include "Music.h"
#include "Synth.h"
#include "formats/OggVorbis.h"

namespace DataGen {

namespace {

// Where the platform looks for sounds: the title's folder and its own.
enum class Owner { Title, Platform };
const char* const kTitleSoundFolder = "audio/";     // below the title folder
const char* const kPlatformSoundFolder = "audio/";  // below the platform folder

struct SoundDef {
    const char* name;  // the exact file name the game asks for
    Owner owner;
    Voice voice;
    int ms;         // length (a song's comes from its score)
    int pitch;      // Hz
    uint32_t seed;  // noise and tune phrases
};

// Adding a sound is one line here.
// clang-format off
const SoundDef kSounds[] = {
    // Music: a song per stage and per boss fight, and the title's song;
    // their scores, lengths and keys are in Music.cpp. The title plays
    // its song once, and the menus after it have none of their own: it lasts
    // 160 s, long enough for a child browsing them. A level loops its song
    // for the minutes it lasts, so each runs over a minute before it repeats.
    {"A_SX_MenuSong1_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_FuzmireSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_PirateShipSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_PortTownSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_KelpForestSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_NinjaCastleSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_FuzmireBossBattleSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_PirateBossBattleSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_PortTownBossBattleSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_KelpForestBossBattleSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_ZiroBossBattleSong_6.ogg", Owner::Title, Voice::Song, 0, 0, 0},
    {"A_SX_EndLvlCngrtltnFnfr_6.ogg", Owner::Title, Voice::Fanfare, 2500, 392, 31},

    // The hero's moves and hits.
    {"A_SX_AttackSwish1_6.ogg", Owner::Title, Voice::Swish, 200, 1800, 41},
    {"A_SX_AttackSwish2_6.ogg", Owner::Title, Voice::Swish, 220, 2200, 42},
    {"A_SX_AttackSwish3_6.ogg", Owner::Title, Voice::Swish, 240, 2600, 43},
    {"A_SX_HeavyAttackSwish1_6.ogg", Owner::Title, Voice::Swish, 350, 1000, 44},
    {"A_SX_HeavyAttackSwish2_6.ogg", Owner::Title, Voice::Swish, 380, 1200, 45},
    {"A_SX_SwishWeaponSwungInAir_6.ogg", Owner::Title, Voice::Swish, 300, 3000, 46},
    {"A_SX_SpecialJumpKick_6.ogg", Owner::Title, Voice::Rise, 400, 220, 47},
    {"A_SX_SpecialItemUse_6.ogg", Owner::Title, Voice::Chime, 600, 523, 48},
    {"A_SX_DorvinCallSfx_6.ogg", Owner::Title, Voice::Rise, 500, 660, 49},
    {"A_SX_BubblesBeingBlownLoop_6.ogg", Owner::Title, Voice::Hum, 2000, 440, 50},
    {"A_SX_GetHit1_6.ogg", Owner::Title, Voice::Hit, 250, 180, 51},
    {"A_SX_GetHit2_6.ogg", Owner::Title, Voice::Hit, 250, 150, 52},
    {"A_SX_Smack1_6.ogg", Owner::Title, Voice::Hit, 200, 240, 53},
    {"A_SX_ThudOnGroundShort_6.ogg", Owner::Title, Voice::Hit, 200, 80, 54},
    {"A_SX_Collapse_6.ogg", Owner::Title, Voice::Crash, 700, 90, 55},
    {"A_SX_CollectItem2_6.ogg", Owner::Title, Voice::Rise, 250, 880, 56},
    {"A_SX_CollectItem3_6.ogg", Owner::Title, Voice::Rise, 300, 1046, 57},
    {"A_SX_SmallSplash_6.ogg", Owner::Title, Voice::Splash, 500, 0, 58},
    {"A_SX_Shuriken_flying.ogg", Owner::Title, Voice::Swish, 500, 3500, 59},

    // Props and hazards.
    {"A_SX_BreakGlassObject_6.ogg", Owner::Title, Voice::Crash, 500, 900, 61},
    {"A_SX_BreakMetalObject_6.ogg", Owner::Title, Voice::Clank, 600, 410, 62},
    {"A_SX_BreakRock_6.ogg", Owner::Title, Voice::Crash, 600, 70, 63},
    {"A_SX_BreakWoodenObject_6.ogg", Owner::Title, Voice::Crash, 450, 160, 64},
    {"A_SX_MetalOnMetalClank_6.ogg", Owner::Title, Voice::Clank, 400, 520, 65},
    {"A_SX_WoodOnWoodClank_6.ogg", Owner::Title, Voice::Clank, 300, 190, 66},
    {"A_SX_LargeRollingObjectLoop_6.ogg", Owner::Title, Voice::Hum, 2000, 55, 67},
    {"A_SX_ShortJellyfishOrEelZap_6.ogg", Owner::Title, Voice::Zap, 600, 120, 68},
    {"A_SX_WindPushingOutLoop_6.ogg", Owner::Title, Voice::Hum, 2000, 70, 69},
    {"A_SX_WindSuckingInLoop_6.ogg", Owner::Title, Voice::Hum, 2000, 60, 70},
    {"A_SX_WindPshngOtFvScnds_6.ogg", Owner::Title, Voice::Hum, 5000, 70, 71},
    {"A_SX_WindSuckingInFiveSeconds_6.ogg", Owner::Title, Voice::Hum, 5000, 60, 72},

    // Enemies.
    {"A_SX_SmallEnemyGetHit_6.ogg", Owner::Title, Voice::Hit, 200, 300, 81},
    {"A_SX_SmallEnemyKick1_6.ogg", Owner::Title, Voice::Hit, 180, 260, 82},
    {"A_SX_SmallEnemyPunch1_6.ogg", Owner::Title, Voice::Hit, 160, 280, 83},
    {"A_SX_SmallEnemyTrip_6.ogg", Owner::Title, Voice::Fall, 350, 400, 84},
    {"A_SX_LargeEnemyGetHit_6.ogg", Owner::Title, Voice::Hit, 300, 110, 85},
    {"A_SX_LargeEnemyKnockedDown_6.ogg", Owner::Title, Voice::Fall, 600, 160, 86},
    {"A_SX_LargeEnemyPunch1_6.ogg", Owner::Title, Voice::Hit, 250, 120, 87},
    {"A_SX_LargeEnemyPunch2_6.ogg", Owner::Title, Voice::Hit, 250, 100, 88},
    {"A_SX_GrossBelchAttack_6.ogg", Owner::Title, Voice::Zap, 700, 70, 89},
    {"A_SX_RizeGetHit_6.ogg", Owner::Title, Voice::Hit, 300, 200, 90},
    {"A_SX_RizeKnockedDown_6.ogg", Owner::Title, Voice::Fall, 700, 200, 91},
    {"A_SX_TicklerGetHit_6.ogg", Owner::Title, Voice::Hit, 300, 170, 92},
    {"A_SX_TicklerKnockedDown_6.ogg", Owner::Title, Voice::Fall, 700, 170, 93},
    {"A_SX_TicklerSpinningAttack_6.ogg", Owner::Title, Voice::Swish, 800, 1500, 94},
    {"A_SX_VoziCerviceChomp_6.ogg", Owner::Title, Voice::Hit, 250, 90, 95},
    {"A_SX_VoziCerviceGetHit_6.ogg", Owner::Title, Voice::Hit, 300, 130, 96},
    {"A_SX_VoziCerviceKnockedDown_6.ogg", Owner::Title, Voice::Fall, 800, 130, 97},
    {"A_SX_VoziCerviceLipThrust_6.ogg", Owner::Title, Voice::Swish, 400, 700, 98},
    {"A_SX_ZiroBodySlam_6.ogg", Owner::Title, Voice::Crash, 600, 60, 99},
    {"A_SX_ZiroGetHit_6.ogg", Owner::Title, Voice::Hit, 300, 140, 100},

    // The platform's interface sounds.
    {"A_KROX_StartMenuSfx_6.ogg", Owner::Platform, Voice::Rise, 350, 523, 201},
    {"A_KROX_MenuSelectSfx_6.ogg", Owner::Platform, Voice::Rise, 200, 784, 202},
    {"A_KROX_DefaultClickSfx_6.ogg", Owner::Platform, Voice::Beep, 80, 1200, 203},
    {"A_KROX_BackSfx_6.ogg", Owner::Platform, Voice::Fall, 200, 660, 204},
    {"A_KROX_VolumeUpDownSfx_6.ogg", Owner::Platform, Voice::Beep, 120, 880, 205},
    {"A_KROX_HintButtonSfx_6.ogg", Owner::Platform, Voice::Chime, 450, 660, 206},
    {"A_KROX_CorrectAnswerSfx_6.ogg", Owner::Platform, Voice::Chime, 600, 784, 207},
    {"A_KROX_WrongAnswerSfx_6.ogg", Owner::Platform, Voice::Fall, 500, 220, 208},
    {"A_KROX_BadgeNotificationSfx_6.ogg", Owner::Platform, Voice::Fanfare, 1200, 523, 209},
    {"A_KROX_PylAlert_6.ogg", Owner::Platform, Voice::Chime, 500, 988, 210},
    {"A_KROX_TutStart_6.ogg", Owner::Platform, Voice::Chime, 700, 440, 211},
    {"A_KROX_TutInterrupt_6.ogg", Owner::Platform, Voice::Fall, 400, 523, 212},
    {"A_KROX_TutEnd_6.ogg", Owner::Platform, Voice::Fanfare, 1000, 440, 213},
};
// clang-format on

long SampleCount(const SoundDef& def) {
    if (def.voice == Voice::Song) {
        Score score;
        return ComposeSong(def.name, score) ? score.totalSamples : 0;
    }
    return kSoundRate * def.ms / 1000;
}

// One sound's bytes, or false when it cannot be made.
bool MakeSound(const SoundDef& def, Bytes& file) {
    std::vector<float> samples;
    if (def.voice == Voice::Song) {
        Score score;
        if (!ComposeSong(def.name, score))
            return false;
        samples = RenderScore(score);
    } else {
        samples = Synthesise(def.voice, SampleCount(def), def.pitch, def.seed);
    }
    return EncodeOggVorbis(samples, kSoundRate, HashName(def.name), file);
}

std::string FolderOf(const SoundDef& def, const Layout& layout) {
    return def.owner == Owner::Title ? layout.titleDir + kTitleSoundFolder : layout.platformDir + kPlatformSoundFolder;
}

}  // namespace

void WriteSounds(const Layout& layout, Report& report) {
    // The songs take seconds each to render and encode, so the sounds are
    // made on a few threads, each taking the next sound not yet begun; every
    // sound depends on nothing but its own line, so the bytes stay the same.
    const size_t count = sizeof kSounds / sizeof kSounds[0];
    std::vector<Bytes> files(count);
    std::vector<char> made(count, 0);
    std::atomic<size_t> next{0};
    auto work = [&]() {
        for (size_t i = next++; i < count; i = next++)
            made[i] = MakeSound(kSounds[i], files[i]) ? 1 : 0;
    };
    const unsigned threads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    for (size_t i = 0; i < count; ++i) {
        const SoundDef& def = kSounds[i];
        std::string folder = FolderOf(def, layout);
        if (!MakeDirs(folder)) {
            report.Problem(folder, "folder cannot be created");
            return;
        }
        if (!made[i]) {
            report.Problem(folder + def.name, "the encoder failed");
            continue;
        }
        WriteFile(folder + def.name, files[i], report);
    }
}

void CheckSounds(const Layout& layout, Report& report) {
    for (const SoundDef& def : kSounds) {
        std::string path = FolderOf(def, layout) + def.name;
        OggVorbisInfo info;
        if (!InspectMonoClip(path, kSoundRate, report, info))
            continue;
        if (info.claimedSamples != SampleCount(def))
            report.Problem(path, "claims " + std::to_string(info.claimedSamples) + " samples, not " +
                                     std::to_string(SampleCount(def)));
        if (!(info.peak > 0.01f && info.peak < 1.5f))
            report.Problem(path, "level out of range (peak " + std::to_string(info.peak) + ")");
    }
}

}  // namespace DataGen
