// The animations each level keeps loaded while it plays, so that spawning
// never waits for a file: its enemies' (its hooks' among them), or its
// boss's and its bubbles', and whether it loads the props and pickups too.
// The platformer's layer loads these files; the sample-data generator reads
// from the same rows which enemy kinds a level preloads.
//
// Plain C++ with no engine includes: the generator reads it too. The names
// are spelt as the layer asks the file cache for them, which tells names by
// case: the enemies', the bosses' and the hooks' in capitals, made here from
// the names their headers give, the bosses' bubbles as those headers spell
// them. The rows and the names in them stand in the game's order.
#pragma once
#include <cstddef>
#include <cstdint>

#include "AutoStartTypes.h"
#include "enemies/EnemyFrames.h"

namespace PlatformerGame {

// A file name in capitals, worked out when the game is built.
template <std::size_t N>
struct Capitals {
    char text[N];
};
template <std::size_t N>
constexpr Capitals<N> InCapitals(const char (&name)[N]) {
    Capitals<N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out.text[i] = name[i] >= 'a' && name[i] <= 'z' ? char(name[i] - 'a' + 'A') : name[i];
    return out;
}
template <const auto& kName>
inline constexpr Capitals<sizeof kName> kInCapitals = InCapitals(kName);

// The names the layer preloads.
namespace preload {
// clang-format off
inline constexpr const char* kAnchovyPunk = kInCapitals<anim::anchovy_punk::kFile>.text;
inline constexpr const char* kCarp = kInCapitals<anim::carp::kFile>.text;
inline constexpr const char* kDuzodaZive = kInCapitals<anim::duzoda_zive::kFile>.text;
inline constexpr const char* kEel = kInCapitals<anim::eel::kFile>.text;
inline constexpr const char* kHook = kInCapitals<AutoStartType::kHookFile>.text;
inline constexpr const char* kIkuzo = kInCapitals<anim::ikuzo::kFile>.text;
inline constexpr const char* kJellyfish = kInCapitals<anim::jellyfish::kFile>.text;
inline constexpr const char* kRedSnapper = kInCapitals<anim::red_snapper::kFile>.text;
inline constexpr const char* kSkeletonTuna = kInCapitals<anim::skeleton_tuna::kFile>.text;
inline constexpr const char* kTickler = kInCapitals<anim::tickler::kFile>.text;
inline constexpr const char* kVozi = kInCapitals<anim::vozi::kFile>.text;
inline constexpr const char* kWillie = kInCapitals<anim::willie::kFile>.text;
inline constexpr const char* kYoush = kInCapitals<anim::yoush::kFile>.text;
inline constexpr const char* kZevovode = kInCapitals<anim::zevovode::kFile>.text;
inline constexpr const char* kZiro = kInCapitals<anim::ziro::kFile>.text;
inline constexpr const char* kZevovodeBubble = anim::zevovode::kBubbleFile;
inline constexpr const char* kDuzodaZiveBubble = anim::duzoda_zive::kBubbleFile;
// The stop sign every level loads first, and the props a level with props loads.
inline constexpr const char* kStopSign = kInCapitals<AutoStartType::kLockFile>.text;
inline constexpr const char* kBreakables = kInCapitals<AutoStartType::kBreakablesFile>.text;
// clang-format on
}  // namespace preload

struct LevelPreloads {
    uint8_t ids[2];
    const char* anims[4];  // null after the last
    bool props;
};
// clang-format off
inline constexpr LevelPreloads kLevelPreloads[] = {
    {{6, 16},  {preload::kAnchovyPunk, preload::kIkuzo, preload::kYoush, nullptr}, true},
    {{7, 8},   {preload::kAnchovyPunk, preload::kYoush, nullptr, nullptr}, true},
    {{9, 9},   {preload::kTickler, nullptr, nullptr, nullptr}, false},
    {{11, 12}, {preload::kAnchovyPunk, preload::kJellyfish, preload::kSkeletonTuna, preload::kYoush}, true},
    {{13, 13}, {preload::kAnchovyPunk, preload::kYoush, preload::kJellyfish, nullptr}, true},
    {{14, 14}, {preload::kVozi, nullptr, nullptr, nullptr}, false},
    {{17, 18}, {preload::kAnchovyPunk, preload::kEel, preload::kYoush, nullptr}, true},
    {{19, 19}, {preload::kZevovode, preload::kZevovodeBubble, nullptr, nullptr}, false},
    {{21, 21}, {preload::kAnchovyPunk, preload::kCarp, preload::kJellyfish, nullptr}, true},
    {{22, 22}, {preload::kCarp, preload::kJellyfish, nullptr, nullptr}, true},
    {{23, 23}, {preload::kAnchovyPunk, preload::kHook, preload::kYoush, nullptr}, true},
    {{24, 24}, {preload::kDuzodaZive, preload::kDuzodaZiveBubble, nullptr, nullptr}, false},
    {{26, 26}, {preload::kIkuzo, preload::kWillie, nullptr, nullptr}, true},
    {{27, 27}, {preload::kCarp, preload::kRedSnapper, preload::kWillie, nullptr}, true},
    {{28, 28}, {preload::kCarp, preload::kRedSnapper, nullptr, nullptr}, true},
    {{30, 30}, {preload::kZiro, nullptr, nullptr, nullptr}, false},
};
// clang-format on

// The row of a level (the first that names it), or null: a level without
// one preloads nothing.
constexpr const LevelPreloads* PreloadsOf(int id) {
    for (const LevelPreloads& l : kLevelPreloads)
        if (l.ids[0] == id || l.ids[1] == id)
            return &l;
    return nullptr;
}

}  // namespace PlatformerGame
