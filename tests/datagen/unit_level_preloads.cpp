// Every story level meets each enemy kind its preload row loads: the game's
// own row (src/platformer/LevelPreloads.h) against the autostart records of
// the generated play-field's start room, one case a level. The hook, a
// hazard, may stay out; a boss's bubbles are no autostart's. Each case also
// prints a KINDS line: each kind the row loads, with how many wait in the
// first and the second arena and how many are free (and of those, how many
// stand in an arena's view):
//   KINDS level 27: carp none; red snapper none; willie arenas 1+1 free 3 (2 in an arena's view);
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "GeneratedLayer.h"
#include "LevelTable.h"
#include "platformer/AutoStartTypes.h"
#include "platformer/LevelPreloads.h"

namespace {

using testsupport::GeneratedLayer;
using testsupport::LayerRecord;

enum class Role { Enemy, Hazard, NoRecord };
struct Preloaded {
    const char* file;
    unsigned type;
    const char* kind;
    Role role;
};
// Each file a row may name: the autostart type its records carry.
// clang-format off
const Preloaded kFiles[] = {
    {"ANCHOVY_PUNK.ANM",  AutoStartType::kAnchovy,      "anchovy",       Role::Enemy},
    {"CARP.ANM",          AutoStartType::kCarp,         "carp",          Role::Enemy},
    {"EEL.ANM",           AutoStartType::kEel,          "eel",           Role::Enemy},
    {"IKUZO.ANM",         AutoStartType::kIkuzo,        "ikuzo",         Role::Enemy},
    {"JELLYFISH.ANM",     AutoStartType::kJellyfish,    "jellyfish",     Role::Enemy},
    {"RED_SNAPPER.ANM",   AutoStartType::kRedSnapper,   "red snapper",   Role::Enemy},
    {"SKELETON_TUNA.ANM", AutoStartType::kSkeletonTuna, "skeleton tuna", Role::Enemy},
    {"WILLIE.ANM",        AutoStartType::kWillie,       "willie",        Role::Enemy},
    {"YOUSH.ANM",         AutoStartType::kYoush,        "yoush",         Role::Enemy},
    {"TICKLER.ANM",       AutoStartType::kTickler,      "tickler",       Role::Enemy},
    {"VOZI.ANM",          AutoStartType::kVozi,         "vozi",          Role::Enemy},
    {"ZEVOVODE.ANM",      AutoStartType::kZevovode,     "zevovode",      Role::Enemy},
    {"DUZODA_ZIVE.ANM",   AutoStartType::kDuzodaZive,   "duzoda zive",   Role::Enemy},
    {"ZIRO.ANM",          AutoStartType::kZiro,         "ziro",          Role::Enemy},
    {"FISHHOOK.ANM",      AutoStartType::kHookFirst,    "hook",          Role::Hazard},
    {"lf_bubble.anm",     0,                            "bubble",        Role::NoRecord},
    {"fp_bubble.anm",     0,                            "bubble",        Role::NoRecord},
};
// clang-format on
const Preloaded* FileOf(const std::string& name) {
    for (const Preloaded& f : kFiles)
        if (name == f.file)
            return &f;
    return nullptr;
}

const ZadaduLevelRecord* RecordOf(int id) {
    for (const ZadaduLevelRecord& r : Zadadu_Level_List)
        if (r.id == id)
            return &r;
    return nullptr;
}

std::vector<int> StoryLevels() {
    std::vector<int> ids;
    for (int id = 0; id < 256; ++id)
        if (IsRegularLevel(id) || IsBossLevel(id))
            ids.push_back(id);
    return ids;
}

// How many of one kind wait in each arena (for its lock: parameter 2) and
// how many are free, and of those how many stand in an arena's view.
struct Count {
    int arena[2] = {0, 0};
    int free = 0, freeInView = 0;
    int Total() const { return arena[0] + arena[1] + free; }
};

class StoryLevel : public testing::TestWithParam<int> {};

TEST_P(StoryLevel, MeetsEveryKindItPreloads) {
    const int id = GetParam();
    const ZadaduLevelRecord* level = RecordOf(id);
    ASSERT_NE(level, nullptr);
    const PlatformerGame::LevelPreloads* row = PlatformerGame::PreloadsOf(id);
    ASSERT_NE(row, nullptr) << "level " << id << " has no preload row";
    GeneratedLayer layer;
    const std::string path = std::string(BRINEHOLD_TITLE_DIR) + "data/" + level->layer0;
    ASSERT_TRUE(layer.Read(path)) << path;
    ASSERT_LT(size_t(level->startRoom), layer.Rooms().size()) << path;
    const testsupport::LayerBox room = layer.Rooms()[level->startRoom];

    // The start room's records; an arena's enemy belongs to the first arena
    // lock right of it.
    std::vector<LayerRecord> in;
    std::vector<int> locks;
    for (const LayerRecord& r : layer.Records())
        if (room.Holds(r.x, r.y)) {
            in.push_back(r);
            if (r.type == AutoStartType::kLock && r.param1 == AutoStartType::kLockArena)
                locks.push_back(r.x);
        }
    std::sort(locks.begin(), locks.end());
    std::map<unsigned, Count> counts;
    for (const LayerRecord& r : in) {
        Count& c = counts[r.type];
        if (r.param2 == 0) {
            ++c.free;
            for (int lock : locks)
                c.freeInView += r.x >= lock - 352 && r.x < lock ? 1 : 0;
            continue;
        }
        const size_t a = size_t(std::upper_bound(locks.begin(), locks.end(), r.x) - locks.begin());
        ++c.arena[std::min<size_t>(a, 1)];
    }

    std::string line = "KINDS level " + std::to_string(id) + ":";
    for (const char* name : row->anims) {
        if (!name)
            break;
        const Preloaded* f = FileOf(name);
        if (!f) {
            ADD_FAILURE() << "level " << id << " preloads " << name << ", which this test does not know";
            continue;
        }
        if (f->role == Role::NoRecord)
            continue;
        Count c = counts[f->type];
        if (f->role == Role::Hazard)
            c.free += counts[AutoStartType::kHookLast].free;
        char part[128];
        if (c.Total() == 0)
            std::snprintf(part, sizeof part, " %s none;", f->kind);
        else if (locks.empty() || f->role == Role::Hazard)
            std::snprintf(part, sizeof part, " %s %d;", f->kind, c.Total());
        else
            std::snprintf(part, sizeof part, " %s arenas %d+%d free %d%s;", f->kind, c.arena[0], c.arena[1], c.free,
                          c.freeInView ? (" (" + std::to_string(c.freeInView) + " in an arena's view)").c_str() : "");
        line += part;
        if (f->role == Role::Enemy) {
            EXPECT_GT(c.Total(), 0) << "level " << id << " preloads " << name << " but its start room holds no "
                                    << f->kind;
        }
    }
    std::printf("%s\n", line.c_str());
}

INSTANTIATE_TEST_SUITE_P(EveryStoryLevel, StoryLevel, testing::ValuesIn(StoryLevels()),
                         [](const testing::TestParamInfo<int>& i) { return "Level" + std::to_string(i.param); });

}  // namespace
