// Writes the inputs of the console runs that tests/render/compare_captures.sh
// captures beside the start-up screens, so that two builds play them alike:
// level 6 played by tests/world/level_run_6.txt, a round of the Lantern
// Gadget, and the geometry lesson its hint opens. For each run, a folder
//   OUT/<run>/input.txt   the input script
//   OUT/<run>/profiles/   the profile folder to start from (copy it per run)
//   OUT/<run>/options     the console's options, one a line
//   OUT/<run>/ticks       the ticks to capture, one a line
//   capture_runs OUT
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../world/LevelRunStart.h"
#include "GoldenSave.h"
#include "ScreenRuns.h"

namespace {

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    std::ofstream out(path);
    for (const std::string& l : lines)
        out << l << "\n";
}

bool WriteRun(const std::string& dir, const screenruns::Run& run, const std::vector<long>& ticks) {
    std::filesystem::create_directories(dir + "/profiles");
    // As menutest::RunMenus plays it: the title's A, then the run's script,
    // as player 1, from the save given.
    std::vector<std::string> script = menutest::Press(menutest::MainMenuTick() - 1, "A");
    script.insert(script.end(), run.script.begin(), run.script.end());
    WriteLines(dir + "/input.txt", script);
    if (!run.save.empty()) {
        char key[16];
        std::snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(TITLE_PRODUCT_ID));
        const std::string folder = dir + "/profiles/player1/GameData/" + key;
        std::filesystem::create_directories(folder);
        const menutest::Bytes file = playertest::WithCheckValue(run.save);
        std::ofstream(folder + "/WMG_USERD_1", std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    }
    std::vector<std::string> options = {"--frames", std::to_string(run.frames), "--player", "1"};
    options.insert(options.end(), run.extra.begin(), run.extra.end());
    WriteLines(dir + "/options", options);
    std::vector<std::string> t;
    for (long tick : ticks)
        t.push_back(std::to_string(tick));
    WriteLines(dir + "/ticks", t);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];

    // Level 6 from "Continue Saved Game" and "Hero" (a save whose furthest
    // level is 6), as the level-run tests start it; the fixture's ticks count
    // from the level's first. The hero stands from tick 136 to 1800, so the
    // later captures come from the fights after it.
    {
        long last = 0;
        const long level = leveltest::LevelSixTick();
        screenruns::Run r;
        r.script = leveltest::LevelSixScript(last);
        r.save = menutest::SaveBlock(6, 0, false);
        r.frames = level + 2600;
        WriteRun(out + "/level6", r, {level + 2, level + 120, level + 2000, level + 2200, level + 2450});
    }
    // A Lantern round on geometry questions, from the debug menu.
    {
        long round = 0;
        const screenruns::Run r = screenruns::GadgetRound(300, 0, &round);
        WriteRun(out + "/gadget", r, {round + 5, round + 60, round + 150, round + 290});
    }
    // The same round's hint twice once its question is up (150 ticks): the
    // geometry lesson in the tutorial module for 200 ticks, then B back to
    // the round.
    {
        long round = 0;
        const screenruns::Run r = screenruns::GadgetRound(150, 200, &round);
        const long hint = round + 150;
        WriteRun(out + "/lesson", r, {hint + 20, hint + 80, hint + 150, hint + 200, hint + 6 + 200 + 25});
    }
    return 0;
}
