// The hero's frames: his animations' files and frame counts, and which
// frames each of his moves takes, in the four glove colours' animations and
// in the power gloves' one, which has one frame less in the inhale and so
// lower numbers after it. The hero plays these ranges and the sample-data
// generator draws each range in the pose it is for, so a range moved here
// moves on both sides at once; the generator writes the files under these
// names with these counts.
//
// Plain C++ with no engine includes: the generator reads it too.
#pragma once
#include <cstddef>

#include "enemies/EnemyFrames.h"

namespace anim {
namespace hero {

// The glove colours' animations in the order of the player's colour choice
// (red, green, blue, orange), the power gloves' one, and the sidekick he
// calls.
inline constexpr const char* kGloveFiles[4] = {"wembit.anm", "wembit_gr.anm", "wembit_bg.anm", "wembit_og.anm"};
inline constexpr char kPowerFile[] = "wembit_gg.anm";
inline constexpr char kSidekickFile[] = "dorvin_jumpin.anm";
// How many frames each glove colour's animation has, and the power gloves'.
constexpr int kGlovesFrameCount = 266;
constexpr int kPowerFrameCount = 252;

// A move's frames in the glove colours' animations and in the power
// gloves' one; powerShorter is how many frames fewer the power gloves'
// range has.
struct Range {
    Frames gloves, power;
    int powerShorter = 0;
};

// clang-format off
constexpr Range kCombo1{{0, 3}, {0, 3}};
constexpr Range kCombo2{{4, 8}, {4, 8}};
constexpr Range kCombo3{{9, 13}, {9, 13}};
constexpr Range kCombo4{{14, 24}, {14, 24}};
constexpr Range kBlock{{25, 30}, {25, 30}};
constexpr Range kBubbleBlast{{31, 48}, {31, 48}};
constexpr Range kCharged{{49, 54}, {49, 54}};
constexpr Range kExhale{{55, 57}, {55, 57}};
constexpr Range kInhale{{58, 71}, {58, 70}, 1};
constexpr Range kChargedWalk{{72, 79}, {71, 78}};
constexpr Range kSidekickCall{{80, 86}, {79, 85}};
constexpr Range kDefeated{{87, 92}, {86, 91}};
constexpr Range kHurt{{93, 96}, {92, 95}};
constexpr Range kGetUp{{97, 105}, {96, 104}};
constexpr Range kIdle{{106, 111}, {105, 110}};
constexpr Range kIdleVariant1{{112, 123}, {111, 122}};
constexpr Range kIdleVariant2{{124, 129}, {123, 128}};
constexpr Range kIdleVariantItem3{{130, 152}, {129, 151}};  // with bonus item 3
constexpr Range kIdleVariantItem4{{153, 161}, {152, 160}};  // with bonus item 4
constexpr Range kIdleVariantItem5{{162, 173}, {161, 172}};  // with bonus item 5
constexpr Range kJump{{174, 183}, {173, 182}};
constexpr Range kChargedAB{{184, 187}, {183, 186}};
constexpr Range kChargingAB{{188, 191}, {187, 190}};
constexpr Range kSmallJumpKick{{192, 195}, {191, 194}};
constexpr Range kBigJumpKick{{196, 201}, {195, 200}};
constexpr Range kAirKick{{202, 208}, {201, 207}};
constexpr Range kAirHurt{{209, 212}, {208, 211}};
constexpr Range kCollapse{{213, 225}, {212, 224}};
// In the power gloves' animation the victory's range covers the knocked-down
// and stagger frames, which hold the same numbers in both.
constexpr Range kVictory{{239, 257}, {225, 243}};
constexpr Range kWalk{{258, 265}, {244, 251}};
constexpr Range kKnockedDown{{232, 238}, {232, 238}};
constexpr Range kStagger{{226, 229}, {226, 229}};
// clang-format on

constexpr int Length(Frames f) { return f.last - f.first + 1; }

// Whether a range runs forward in both animations and is powerShorter
// frames shorter in the power gloves' one: a move takes as long in either
// costume but for the frames the power gloves' range is said to lack.
constexpr bool RunsAlike(const Range& r) {
    return r.gloves.first <= r.gloves.last && r.power.first <= r.power.last &&
           Length(r.power) + r.powerShorter == Length(r.gloves);
}
template <std::size_t N>
constexpr bool RunAlike(const Range (&ranges)[N]) {
    for (std::size_t i = 0; i < N; ++i)
        if (!RunsAlike(ranges[i]))
            return false;
    return true;
}

// Whether the last of the ranges ends on the last frame of each animation
// and none past it: a frame count with frames after every move's, or too
// few for one, fails it.
template <std::size_t N>
constexpr bool EndOnTheLastFrames(const Range (&ranges)[N]) {
    int gloves = 0, power = 0;
    for (std::size_t i = 0; i < N; ++i) {
        gloves = ranges[i].gloves.last + 1 > gloves ? ranges[i].gloves.last + 1 : gloves;
        power = ranges[i].power.last + 1 > power ? ranges[i].power.last + 1 : power;
    }
    return gloves == kGlovesFrameCount && power == kPowerFrameCount;
}

// Whether a range has at least n frames in both animations. The hero's
// states pick some frames by their place from a range's first or last
// frame, and assert that the range keeps room for them.
constexpr bool Holds(const Range& r, int n) { return Length(r.gloves) >= n && Length(r.power) >= n; }

}  // namespace hero
}  // namespace anim
