// level_recorder: writes level 6's fixed script (tests/world/level_run_6.txt)
// again, for LevelRun.LevelSixIsWonWithoutCheatsFromAFixedScript, after the
// level, its enemies or the hero have changed.
//
//   build/bin/level_recorder [--from N] [--frames N] > tests/world/level_run_6.txt
//   build/bin/level_recorder --replay FILE [FRAMES]   the level probe's lines under a script
//
// It starts level 6 on Hero from the menus exactly as the level-run tests do
// (LevelRunStart.h: the same save, the same ticks), in the autoplayer's copy
// of the module (tests/testmodule/AutoPlayer.cpp) with the engine's random
// generator left as the game seeds it (AUTOPLAY_KEEP_SEED=1). The opening
// moves (kOpening: the tap-jump, the walk to the first prop, the blow that
// breaks it and the walk onto its health) come from the input script; the
// hero then stands until update N (--from, default kHandOver), from which
// the autoplayer plays (AUTOPLAY_FROM), and every update's pad word is
// recorded up to the level's completion (AUTOPLAY_PAD_LINES). Where a blow
// hurt the hero it records again with L held in the updates before that
// blow (AUTOPLAY_GUARDS), until a recording ends unhurt. The recording is
// written out as press and release lines and played in the level probe's
// copy (tests/testmodule/LevelProbe.cpp), which seeds nothing either; the
// probe's hero (place, code, life) is held to the recording's, update by
// update, and the script is written only when the two runs are one.
// Standard error says how each recording went (the guards, the completion's
// update, the life left, the hurts); the exit status is 0 for a won, unhurt
// run that replays the same, 1 for a replay that parts from the recording,
// 2 for a run not won and 3 for a run won hurt (its script still written).
// The autoplayer's other settings (AUTOPLAY_CHILD, AUTOPLAY_SEED for the
// child's numbers) pass through from the environment.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "LevelProbeLines.h"
#include "LevelRunStart.h"

namespace {

// The opening moves, level ticks: a tap-jump, RIGHT to the first prop, B to
// break it, RIGHT onto the health it hid.
// clang-format off
const std::pair<long, const char*> kOpening[] = {
    {5, "press A"}, {6, "release A"},
    {67, "press RIGHT"}, {89, "release RIGHT"},
    {89, "press B"}, {90, "release B"},
    {115, "press RIGHT"}, {135, "release RIGHT"},
};
// clang-format on
// The first update the autoplayer plays. The hero stands after the opening
// until then, so that the level lasts longer than one pass of its song
// (87 s), which the test holds to looping on without a restart.
const long kHandOver = 1800;
const long kFrames = 9000;  // level updates recorded at most
// After the completion the script lets go of every key in this tick.
const long kReleaseAfter = 1;
// A guard against a blow that hurt: L held from kGuardLead updates before
// it (as many more each time a guard fails against the same blow, up to
// kLongestLead) to kGuardTail after; at most kRounds recordings again.
const long kGuardLead = 8, kLongestLead = 32, kGuardTail = 6;
const int kRounds = 40;

// One update of the recording: the pad word the hero read, where it left
// him.
struct Update {
    long frame = 0;
    unsigned mask = 0;
    int x = 0, y = 0, code = -1, life = -1;
};

// The script's names of the pad bits (kresh/src/core/Input.h), in the order
// the lines name them.
// clang-format off
const std::pair<unsigned, const char*> kKeys[] = {
    {0x0001, "A"}, {0x0002, "B"}, {0x0100, "R"}, {0x0200, "L"},
    {0x0010, "RIGHT"}, {0x0020, "LEFT"}, {0x0040, "UP"}, {0x0080, "DOWN"},
};
// clang-format on

std::string Names(unsigned mask) {
    std::string out;
    for (const auto& k : kKeys)
        if (mask & k.first)
            out += std::string(out.empty() ? "" : " ") + k.second;
    return out;
}

// A guard: L held through these updates, in place of the autoplayer.
struct Guard {
    long first, last;
};

std::string GuardText(const std::vector<Guard>& guards) {
    std::string out;
    for (const Guard& g : guards)
        out += (out.empty() ? "" : " ") + std::to_string(g.first) + "-" + std::to_string(g.last);
    return out;
}

bool Record(long from, long frames, const std::vector<Guard>& guards, std::vector<Update>& updates, long& complete) {
    updates.clear();
    setenv("AUTOPLAY_GUARDS", GuardText(guards).c_str(), 1);
    setenv("AUTOPLAY_KEEP_SEED", "1", 1);
    setenv("AUTOPLAY_PAD_LINES", "1", 1);
    setenv("AUTOPLAY_FROM", std::to_string(from).c_str(), 1);
    setenv("AUTOPLAY_MASH", "0", 1);
    std::vector<std::string> script = leveltest::StartLevel(6, 0, "");
    for (const auto& o : kOpening)
        script.push_back(leveltest::Tick(leveltest::LevelSixTick() + o.first) + o.second);
    const long end = leveltest::LevelSixTick() + frames;
    const menutest::MenuRun r = menutest::RunMenus(end, script, menutest::SaveBlock(6, 0, false),
                                                   {"--power-off-at", std::to_string(end - 5)}, AUTOPLAY_TITLE_DIR);
    if (r.console.exitStatus != 0) {
        std::fprintf(stderr, "level_recorder: the autoplayer's console ended with %d:\n%s\n", r.console.exitStatus,
                     r.console.output.c_str());
        return false;
    }
    complete = -1;
    // The first try only: after a defeat the level starts again from update 1.
    bool again = false;
    leveltest::ForEachProbeLine(r.console.output, "AutoPlay: ", [&](const std::string& line) {
        Update u;
        long f;
        int life;
        if (std::sscanf(line.c_str(), "AutoPlay: pad frame %ld mask %x hero %d %d code %d life %d", &u.frame, &u.mask,
                        &u.x, &u.y, &u.code, &u.life) == 6) {
            again = again || (!updates.empty() && u.frame <= updates.back().frame);
            if (!again)
                updates.push_back(u);
        } else if (complete < 0 && std::sscanf(line.c_str(), "AutoPlay: complete frame %ld life %d", &f, &life) == 2)
            complete = f;
        else if (line.rfind("AutoPlay: defeated", 0) == 0)
            std::fprintf(stderr, "level_recorder: %s\n", line.c_str());
    });
    return true;
}

// The script of the recording, level ticks: the update of frame f reads the
// keys held in level tick f - 1.
std::string Script(const std::vector<Update>& updates, long complete, long from, const std::vector<Guard>& guards) {
    std::string out;
    char line[128];
    out +=
        "# The hero's input on Hero for the whole of level 6, without cheats: a tap-jump, walking to the\n"
        "# first prop, breaking it with B and walking onto its health, standing there so that the level lasts\n";
    std::snprintf(line, sizeof line,
                  "# longer than a pass of its song, then from update %ld the autoplayer (tests/testmodule/\n", from);
    out += line;
    out +=
        "# AutoPlayer.cpp) on the generator as the game seeds it, its pad words to the level's end, with L held\n"
        "# before each blow that hurt it in an earlier recording (updates " +
        GuardText(guards) +
        ").\n"
        "# Ticks count from the level's first. Made by build/bin/level_recorder > tests/world/level_run_6.txt\n"
        "# (tests/world/level_recorder.cpp, see HACKING.md), which checks the level probe replays the same run.\n";
    unsigned held = 0;
    long t = 0;
    for (const Update& u : updates) {
        if (u.frame > complete)
            break;
        t = u.frame - 1;
        if (const unsigned up = held & ~u.mask) {
            std::snprintf(line, sizeof line, "%ld release %s\n", t, Names(up).c_str());
            out += line;
        }
        if (const unsigned down = u.mask & ~held) {
            std::snprintf(line, sizeof line, "%ld press %s\n", t, Names(down).c_str());
            out += line;
        }
        held = u.mask;
    }
    if (held) {
        std::snprintf(line, sizeof line, "%ld release %s\n", t + kReleaseAfter, Names(held).c_str());
        out += line;
    }
    return out;
}

// The first update up to the completion where the level probe's hero is not
// the recording's (-1: none).
long Parts(const std::vector<Update>& updates, long complete, const std::string& path, std::string& why) {
    long last = 0;
    const std::vector<std::string> script = leveltest::LevelSixScript(last, path);
    const long end = leveltest::LevelSixTick() + complete + 10;
    const menutest::MenuRun r =
        menutest::RunMenus(end, script, menutest::SaveBlock(6, 0, false), {}, LEVEL_PROBE_TITLE_DIR);
    std::vector<leveltest::HeroLine> probe;
    for (const leveltest::HeroLine& h : leveltest::ProbeLines(r.console.output))
        if (h.frame > 0 && (probe.empty() || h.frame > probe.back().frame))
            probe.push_back(h);
    size_t i = 0;
    for (const Update& u : updates) {
        if (u.frame > complete)
            break;
        while (i < probe.size() && probe[i].frame < u.frame)
            ++i;
        if (i == probe.size() || probe[i].frame != u.frame) {
            why = "no probe line";
            return u.frame;
        }
        const leveltest::HeroLine& h = probe[i];
        if (h.x != u.x || h.y != u.y || h.code != u.code || h.life != u.life) {
            char text[160];
            std::snprintf(text, sizeof text, "recorded hero %d %d code %d life %d, replayed %d %d code %d life %d", u.x,
                          u.y, u.code, u.life, h.x, h.y, h.code, h.life);
            why = text;
            return u.frame;
        }
    }
    return -1;
}

// --replay: the level probe's lines under a script, for a look at a run.
int Replay(const std::string& path, long frames) {
    long last = 0;
    const std::vector<std::string> script = leveltest::LevelSixScript(last, path);
    const menutest::MenuRun r = menutest::RunMenus(leveltest::LevelSixTick() + frames, script,
                                                   menutest::SaveBlock(6, 0, false), {}, LEVEL_PROBE_TITLE_DIR);
    leveltest::ForEachProbeLine(r.console.output,
                                "LevelProbe: ", [](const std::string& line) { std::printf("%s\n", line.c_str()); });
    return r.console.exitStatus == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--replay") == 0)
        return Replay(argv[2], argc > 3 ? std::atol(argv[3]) : kFrames);
    long from = kHandOver, frames = kFrames;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--from") == 0)
            from = std::atol(argv[i + 1]);
        else if (std::strcmp(argv[i], "--frames") == 0)
            frames = std::atol(argv[i + 1]);
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: level_recorder [--from N] [--frames N] > tests/world/level_run_6.txt\n");
        return 2;
    }
    // Record, and where a blow hurt the hero, hold L in the updates before
    // it and record again: the run is the same up to the guard, so the blow
    // comes as before and meets it. A blow a guard did not stop gets a longer
    // guard next time.
    std::vector<Update> updates;
    std::vector<Guard> guards;
    long complete = -1, lastHurt = -1, lead = kGuardLead;
    int hurts = 0, life = -1;
    for (int round = 0;; ++round) {
        if (!Record(from, frames, guards, updates, complete))
            return 2;
        hurts = 0, life = -1;
        long firstHurt = -1;
        for (const Update& u : updates) {
            if (complete >= 0 && u.frame > complete)
                break;
            if (life >= 0 && u.life < life && hurts++ == 0)
                firstHurt = u.frame;
            life = u.life;
        }
        std::fprintf(stderr, "level_recorder: guards %s: ", guards.empty() ? "none" : GuardText(guards).c_str());
        if (complete >= 0)
            std::fprintf(stderr, "completed in update %ld, life %d, hurt %d times", complete, life, hurts);
        else
            std::fprintf(stderr, "not completed in %ld updates, hurt %d times", frames, hurts);
        std::fprintf(stderr, firstHurt >= 0 ? ", first in update %ld\n" : "\n", firstHurt);
        if (firstHurt < 0 || round == kRounds)
            break;
        lead = firstHurt == lastHurt ? lead + kGuardLead : kGuardLead;
        if (lead > kLongestLead)
            break;
        lastHurt = firstHurt;
        Guard g{std::max(from, firstHurt - lead), firstHurt + kGuardTail};
        // L let go for an update between two guards, or one guard made
        // longer.
        while (!guards.empty() && guards.back().last + 2 >= g.first) {
            g.first = std::min(g.first, guards.back().first);
            guards.pop_back();
        }
        guards.push_back(g);
    }
    if (complete < 0) {
        std::fprintf(stderr, "level_recorder: the autoplayer did not end the level in %ld updates\n", frames);
        return 2;
    }

    const std::string script = Script(updates, complete, from, guards);
    const std::string dir = testsupport::MakeTempDir("level-recorder");
    const std::string path = dir + "/level_run_6.txt";
    testsupport::WriteFile(path, script);
    std::string why;
    const long parted = Parts(updates, complete, path, why);
    std::filesystem::remove_all(dir);
    if (parted >= 0) {
        std::fprintf(stderr, "level_recorder: the level probe parts from the recording in update %ld: %s\n", parted,
                     why.c_str());
        return 1;
    }
    std::fprintf(stderr, "level_recorder: the level probe replays the same run\n");
    std::fputs(script.c_str(), stdout);
    return hurts == 0 ? 0 : 3;
}
