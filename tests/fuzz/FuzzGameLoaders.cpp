// The game's own file readers as targets: the save file (as stored, where
// nearly every edit breaks the check value, and with the check value made
// right again, so that every field reaches the game's use of it), and the
// game's key=value reader of meta.inf. Bad saves are replaced by a first
// save; neither reader stops the game, so no fatal error is a handled one.
#include <filesystem>
#include <string>

#include "FuzzLoaders.h"
#include "MetaInf.h"
#include "PlayerTestSupport.h"

namespace fuzztest {
namespace {

std::string Dir() {
    static const std::string dir = testsupport::MakeTempDir("fuzzgame");
    return dir;
}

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
    char id[GlobalUser::kSavePYLIDNumSize];  // the whole field and its end
    u.GetPYLIDNum(id);
    gCurManager.Setup();
    u.SaveSaveGame();
}

// The platform for player 1 in a profile folder of its own, emptied first.
void StartPlayer() {
    std::filesystem::remove_all(Dir() + "/profiles");
    Host::Options o;
    o.headless = true;
    o.titleDir = BRINEHOLD_TITLE_DIR;
    o.profileDir = Dir() + "/profiles";
    o.platformDir = Dir() + "/platform";
    o.player = 1;
    o.grade = 2;
    if (!Host::Init(o))
        _exit(3);
    gGlobalUser = GlobalUser();
    gCurManager = CurManager();
}

void RunSave(const Bytes& stored) {
    StartPlayer();
    const std::string path = CSystemData::GetDataProfileGamePath(1).raw() + "WMG_USERD_1";
    testsupport::WriteFile(path, std::string(stored.begin(), stored.end()));
    gGlobalUser.LoadSaveGame();
    UseLoadedSave();
    Host::Shutdown();
}

void RunMetaInf(const Bytes& b) {
    const std::string path = Dir() + "/meta.inf";
    WriteBytes(path, b);
    MetaInfParse parse(path.c_str());
    for (const char* key : {"ProductId", "PartNumber", "PackageVersion", "a", "k", ""}) {
        parse.IsATag(key);
        parse.GetValue(key);
        parse.GetValueAsInt(key);
    }
}

}  // namespace

const std::vector<Target>& LoaderTargets() {
    static const std::vector<Target> targets = [] {
        Dir();  // made once, by the process that forks the cases
        const Bytes golden = playertest::GoldenBlock();
        std::vector<Target> t;
        t.push_back(Target{"save", {playertest::WithCheckValue(golden)}, false, RunSave, "", nullptr});
        t.push_back(Target{"save-checked",
                           {golden},
                           false,
                           [](const Bytes& b) { RunSave(playertest::WithCheckValue(b)); },
                           "",
                           nullptr});
        Target meta{"game-meta.inf", {ReadBytes(std::string(BRINEHOLD_TITLE_DIR) + "meta.inf")}, true, RunMetaInf, "",
                    nullptr};
        meta.seeds.push_back(Bytes{'"', 'a', '=', 'b', '"', ' ', 'k', '=', '=', '\n', '=', 'x', ' ', 'y', '='});
        t.push_back(meta);
        return t;
    }();
    return targets;
}

}  // namespace fuzztest
