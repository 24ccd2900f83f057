// Writes console captures of the screens a new player reads (the real module,
// headless, on the generated data) into one folder, for people to look at:
//     build/bin/screen_captures OUT_DIR
// Not a test: it checks nothing. Each screen is reached with scripted input
// on the virtual clock, as the menu, level and cut-scene tests reach it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../../bench/ScreenRuns.h"
#include "MenuTestSupport.h"

using namespace menutest;

namespace {

std::string Out(const std::string& dir, const std::string& name) { return dir + "/" + name + ".png"; }

void Capture(const screenruns::Run& run, const std::vector<std::pair<long, std::string>>& shots, const std::string& dir,
             const char* what) {
    std::vector<std::string> extra = run.extra;
    for (const auto& s : shots) {
        extra.push_back("--capture");
        extra.push_back(std::to_string(s.first) + ":" + Out(dir, s.second));
    }
    const MenuRun r = RunMenus(run.frames, run.script, run.save, extra);
    std::printf("%s: exit %d\n", what, r.console.exitStatus);
    if (r.console.exitStatus != 0)
        std::printf("%s\n", r.console.output.c_str());
}

// The first tick a sound starts from tick `from` on (-1: none), in a run.
long FirstStart(const MenuRun& r, const std::string& file, long from) {
    for (const auto& s : SoundsFrom(r, from))
        if (s.second == file)
            return s.first;
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: screen_captures OUT_DIR\n");
        return 2;
    }
    setvbuf(stdout, nullptr, _IONBF, 0);  // the console runs in forked children
    const std::string dir = argv[1];
    std::filesystem::create_directories(dir);
    const long m = MainMenuTick();

    // Level 6: its first frames.
    {
        long level = 0;
        screenruns::Run r = screenruns::MenuThenLevel6(0, 20, &level);
        Capture(r, {{m + 1, "main_menu"}, {level + 12, "level6_start"}}, dir, "level 6");
    }
    // Each stage's first arena, from its first level, and the first arenas
    // of 27 and 28, where the red snapper and the carp are met: RIGHT held
    // from the level's fifth tick until the hero stands in the arena, then
    // the frame where every kind of the arena is in view at once, whole and
    // apart, and the hero on screen (picked by looking at the frames; pick
    // them again when an arena's layout or its enemies' art changes).
    {
        const long kWalk = 230;
        const struct {
            int level;
            long shot;  // ticks from the level's first
            const char* name;
        } kArenas[] = {
            // clang-format off
            {6, 256, "level6_first_arena"},    // an anchovy
            {11, 270, "level11_first_arena"},  // a skeleton tuna, a ghost walking in
            {16, 280, "level16_first_arena"},  // a yoush, an anchovy walking in
            {21, 280, "level21_first_arena"},  // a ghost, an anchovy walking in
            {26, 274, "level26_first_arena"},  // a willie
            {27, 236, "level27_first_arena"},  // a willie, a red snapper walking in
            {28, 262, "level28_first_arena"},  // a red snapper, a carp
            // clang-format on
        };
        for (const auto& a : kArenas) {
            long level = 0;
            const screenruns::Run r = screenruns::MenuThenLevel(a.level, 0, kWalk, a.shot + 1, &level);
            Capture(r, {{level + a.shot, a.name}}, dir, a.name);
        }
    }
    // The pause menu over level 6 (it opens on "Badges"), then each page
    // from a fresh pause: "Controls" one row down, "Sound Options" two.
    {
        const long level = m + 7, p = level + 12;
        const struct {
            std::vector<std::string> rows;
            const char* name;
        } kPages[] = {{{"DOWN"}, "pause_menu"},
                      {{}, "badges_page"},
                      {{"DOWN"}, "controls_page"},
                      {{"DOWN", "DOWN"}, "sound_page"}};
        for (size_t i = 0; i < sizeof kPages / sizeof kPages[0]; ++i) {
            screenruns::Run r;
            r.save = SaveBlock(6, 0, false);
            r.script = Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(m + 6, "A"), Press(p, "PAUSE")});
            long t = p + 4;
            for (const std::string& row : kPages[i].rows) {
                r.script = Steps({r.script, Press(t, row)});
                t += 4;
            }
            if (i > 0)
                r.script = Steps({r.script, Press(t, "A")});
            r.frames = t + 20;
            Capture(r, {{t + (i > 0 ? 16 : 2), kPages[i].name}}, dir, kPages[i].name);
        }
    }
    // A Gadget round with its question.
    {
        long round = 0;
        screenruns::Run r = screenruns::GadgetRound(240, 0, &round);
        Capture(r, {{round + 60, "gadget_round_start"}, {round + 238, "gadget_question"}}, dir, "gadget");
    }
    // The credits mid-scroll.
    {
        screenruns::Run r = screenruns::Credits(400);
        Capture(r, {{r.frames - 200, "credits_mid_scroll"}, {r.frames - 1, "credits_later"}}, dir, "credits");
    }
    // A new game's opening cut-scene: a page waiting for A.
    {
        screenruns::Run r;
        r.script = Steps({Press(m, "A"), Press(m + 2, "A"), Press(m + 6, "A")});
        r.frames = m + 60;
        Capture(r, {{m + 40, "cutscene_page"}}, dir, "cut-scene");
    }
    // The bonus menu: a row not owned pops the text box up.
    {
        screenruns::Run r;
        r.script = Steps({Press(m, "DOWN"), Press(m + 2, "DOWN"), Press(m + 4, "A"), Press(m + 10, "DOWN")});
        r.frames = m + 70;
        Capture(r, {{m + 8, "bonus_menu"}, {m + 60, "bonus_menu_popup"}}, dir, "bonus menu");
    }
    // Level 6 won under the cheat chord: the badge pop-ups at its end.
    {
        const long hero = m + 6;
        screenruns::Run r;
        r.save = SaveBlock(6, 0, false);
        r.script = Steps({Press(m, "DOWN"), Press(m + 2, "A"), Press(hero, "A")});
        r.script.push_back("tick " + std::to_string(hero + 6) + " press RIGHT UP DOWN");
        r.extra = {"--cheats"};
        r.frames = hero + 1300;
        const MenuRun first = RunMenus(r.frames, r.script, r.save, r.extra);
        const long popup = FirstStart(first, "A_KROX_BadgeNotificationSfx_6.ogg", 0);
        std::printf("badge pop-up sound at tick %ld\n", popup);
        if (popup > 0) {
            r.frames = popup + 40;
            Capture(r, {{popup + 25, "badge_popup"}}, dir, "badge pop-up");
        }
    }
    return 0;
}
