// The animations each level keeps loaded while it plays, so that spawning
// never waits for a file: its enemies' (its hooks' among them), or its
// boss's and its bubbles', and whether it loads the props and pickups too.
// The platformer's layer loads these files; the sample-data generator reads
// from the same rows which enemy kinds a level preloads.
//
// Plain C++ with no engine includes: the generator reads it too. The names
// are written as the layer asks the file cache for them, which tells names
// by case, and the rows and the names in them stand in the game's order.
#pragma once
#include <cstdint>

namespace PlatformerGame {

struct LevelPreloads {
    uint8_t ids[2];
    const char* anims[4];  // null after the last
    bool props;
};
// clang-format off
inline constexpr LevelPreloads kLevelPreloads[] = {
    {{6, 16},  {"ANCHOVY_PUNK.ANM", "IKUZO.ANM", "YOUSH.ANM", nullptr}, true},
    {{7, 8},   {"ANCHOVY_PUNK.ANM", "YOUSH.ANM", nullptr, nullptr}, true},
    {{9, 9},   {"TICKLER.ANM", nullptr, nullptr, nullptr}, false},
    {{11, 12}, {"ANCHOVY_PUNK.ANM", "JELLYFISH.ANM", "SKELETON_TUNA.ANM", "YOUSH.ANM"}, true},
    {{13, 13}, {"ANCHOVY_PUNK.ANM", "YOUSH.ANM", "JELLYFISH.ANM", nullptr}, true},
    {{14, 14}, {"VOZI.ANM", nullptr, nullptr, nullptr}, false},
    {{17, 18}, {"ANCHOVY_PUNK.ANM", "EEL.ANM", "YOUSH.ANM", nullptr}, true},
    {{19, 19}, {"ZEVOVODE.ANM", "lf_bubble.anm", nullptr, nullptr}, false},
    {{21, 21}, {"ANCHOVY_PUNK.ANM", "CARP.ANM", "JELLYFISH.ANM", nullptr}, true},
    {{22, 22}, {"CARP.ANM", "JELLYFISH.ANM", nullptr, nullptr}, true},
    {{23, 23}, {"ANCHOVY_PUNK.ANM", "FISHHOOK.ANM", "YOUSH.ANM", nullptr}, true},
    {{24, 24}, {"DUZODA_ZIVE.ANM", "fp_bubble.anm", nullptr, nullptr}, false},
    {{26, 26}, {"IKUZO.ANM", "WILLIE.ANM", nullptr, nullptr}, true},
    {{27, 27}, {"CARP.ANM", "RED_SNAPPER.ANM", "WILLIE.ANM", nullptr}, true},
    {{28, 28}, {"CARP.ANM", "RED_SNAPPER.ANM", nullptr, nullptr}, true},
    {{30, 30}, {"ZIRO.ANM", nullptr, nullptr, nullptr}, false},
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
