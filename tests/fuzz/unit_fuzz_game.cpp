// The game's own file readers fed damaged copies: the save file (as stored,
// where nearly every edit breaks the check value, and with the check value
// made right again, so that every field reaches the game's use of it), and
// the game's key=value reader of meta.inf. Bad saves are replaced by a first
// save; neither reader stops the game.
#include <string>

#include "FuzzSupport.h"
#include "MetaInf.h"
#include "PlayerTestSupport.h"

using namespace fuzztest;

namespace {

// Each save case starts the platform: fewer of them.
const unsigned kCases = 300, kSaveCases = 150;

#define EXPECT_NO_FAULTS(faults)           \
    for (const std::string& f : (faults)) \
    ADD_FAILURE() << f

// The player state the menus and the level start read from a loaded save.
void UseLoadedSave() {
    GlobalUser& u = gGlobalUser;
    u.GetScore();
    u.GetDifficulty();
    u.GetGloveColor();
    u.GetNumOfBits();
    for (u8 id = 0; id < 40; ++id)
        u.GetBadge(id);
    for (u32 i = 0; i < 10; ++i)
        u.GetBonzelState(i);
    GlobalUser::LEVEL_ID level;
    u.GetCurrentLevelInfo(&level);
    u.GetCurriculumLevelInfo(&level);
    GlobalUser::GetLevel(u.GetMaxLevel());
    char id[64];
    u.GetPYLIDNum(id);
    gCurManager.Setup();
    u.SaveSaveGame();
}

// The platform for player 1 in a profile folder of its own, emptied first.
void StartPlayer(const std::string& dir) {
    testsupport::RunShell("rm -rf " + dir + "/profiles");
    Host::Options o;
    o.headless = true;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    o.profileDir = dir + "/profiles";
    o.platformDir = dir + "/platform";
    o.player = 1;
    o.grade = 2;
    if (!Host::Init(o))
        _exit(3);
    gGlobalUser = GlobalUser();
    gCurManager = CurManager();
}

void FuzzSave(const char* name, bool fixCheckValue, uint32_t seed) {
    const std::string dir = testsupport::MakeTempDir("fuzzsave");
    Bytes golden = playertest::GoldenBlock();
    Target t{name, {fixCheckValue ? golden : playertest::WithCheckValue(golden)}, false, nullptr, ""};
    t.run = [dir, fixCheckValue](const Bytes& b) {
        StartPlayer(dir);
        const std::string path = CSystemData::GetDataProfileGamePath(1).raw() + "WMG_USERD_1";
        const Bytes stored = fixCheckValue ? playertest::WithCheckValue(b) : b;
        testsupport::WriteFile(path, std::string(stored.begin(), stored.end()));
        gGlobalUser.LoadSaveGame();
        UseLoadedSave();
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kSaveCases, seed));
}

TEST(FuzzSave, AsStored) { FuzzSave("save", false, 31); }

TEST(FuzzSave, WithTheCheckValueMadeRight) { FuzzSave("save-checked", true, 32); }

TEST(FuzzGame, MetaInfReader) {
    const std::string dir = testsupport::MakeTempDir("fuzzgame");
    Target t{"game-meta.inf", {ReadBytes(std::string(BRINEHOLD_TITLE_DIR) + "meta.inf")}, true, nullptr, ""};
    t.seeds.push_back(Bytes{'"', 'a', '=', 'b', '"', ' ', 'k', '=', '=', '\n', '=', 'x', ' ', 'y', '='});
    t.run = [dir](const Bytes& b) {
        const std::string path = dir + "/meta.inf";
        WriteBytes(path, b);
        MetaInfParse parse(path.c_str());
        for (const char* key : {"ProductId", "PartNumber", "PackageVersion", "a", "k", ""}) {
            parse.IsATag(key);
            parse.GetValue(key);
            parse.GetValueAsInt(key);
        }
    };
    EXPECT_NO_FAULTS(FuzzTarget(t, kCases, 33));
}

}  // namespace
