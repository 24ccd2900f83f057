// The real game module in the headless console fed seeded random input for a
// long run: presses, holds and releases of single buttons and chords, touches
// anywhere, HINT and PAUSE, with A and the pad weighted so that runs get past
// the menus. Half the seeds run with cheats (never LEFT and DOWN held
// together: that chord is the debug exit). Every run must end with status 0
// (a fatal screen ends it with another), print no sanitizer report and
// leak nothing of ours, and what the engine holds at each return to the menu
// must not grow after the first two. Each seed starts from a valid save
// whose best level it picks.
//
// BRINEHOLD_SOAK_TICKS=N and BRINEHOLD_SOAK_SEED=S run longer or other
// sequences (see HACKING.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>

#include "../menus/MenuTestSupport.h"
#include "GoldenSave.h"
#include "RunConsole.h"

namespace {

unsigned long EnvNumber(const char* name, unsigned long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::strtoul(v, nullptr, 0) : fallback;
}

// A script of ticks first..first+ticks.
std::string RandomScript(std::mt19937& rng, long first, long ticks, bool cheats) {
    struct Choice {
        const char* buttons;
        int weight;
    };
    // clang-format off
    const Choice choices[] = {
        {"A", 30}, {"RIGHT", 14}, {"LEFT", 8}, {"UP", 8}, {"DOWN", 8}, {"B", 8}, {"L", 2}, {"R", 2},
        {"HINT", 3}, {"PAUSE", 2}, {"UP DOWN", 3}, {"RIGHT UP DOWN", 6}, {"A RIGHT", 4}, {"B LEFT", 2},
        {"LEFT DOWN", 1},
    };
    // clang-format on
    int total = 0;
    for (const Choice& c : choices)
        total += c.weight;
    std::ostringstream out;
    std::vector<std::pair<long, std::string>> releases;  // tick, buttons
    std::vector<std::string> held;
    auto isHeld = [&](const std::string& b) { return std::find(held.begin(), held.end(), b) != held.end(); };
    bool touching = false;
    long untouchAt = -1;
    for (long tick = first; tick < first + ticks;) {
        for (auto it = releases.begin(); it != releases.end();) {
            if (it->first <= tick) {
                out << "tick " << tick << " release " << it->second << "\n";
                std::istringstream words(it->second);
                for (std::string w; words >> w;)
                    held.erase(std::find(held.begin(), held.end(), w));
                it = releases.erase(it);
            } else {
                ++it;
            }
        }
        if (touching && tick >= untouchAt) {
            out << "tick " << tick << " untouch\n";
            touching = false;
        }
        if (rng() % 6 == 0 && !touching) {
            out << "tick " << tick << " touch " << rng() % 320 << " " << rng() % 240 << "\n";
            touching = true;
            untouchAt = tick + 1 + long(rng() % 6);
        } else {
            int pick = int(rng() % unsigned(total));
            const Choice* c = choices;
            while (pick >= c->weight)
                pick -= (c++)->weight;
            std::istringstream words(c->buttons);
            std::vector<std::string> buttons;
            bool ok = true;
            for (std::string w; words >> w;) {
                ok = ok && !isHeld(w);
                buttons.push_back(w);
            }
            // With cheats LEFT and DOWN together leave the screen for the
            // debug menu; the soak keeps them apart there.
            auto has = [&](const char* b) {
                return isHeld(b) || std::find(buttons.begin(), buttons.end(), b) != buttons.end();
            };
            if (cheats && has("LEFT") && has("DOWN"))
                ok = false;
            if (ok) {
                out << "tick " << tick << " press " << c->buttons << "\n";
                held.insert(held.end(), buttons.begin(), buttons.end());
                releases.emplace_back(tick + 1 + long(rng() % 20), c->buttons);
            }
        }
        tick += 1 + long(rng() % 8);
    }
    return out.str();
}

// What the engine holds at a switch to the menu (see SoakProbe.cpp).
struct MenuSample {
    std::vector<unsigned long> objects;  // files, fonts, animations, frames, slots, texture bytes
    unsigned long heap = 0;
};

// LeakSanitizer's reports in a run's output (sanitizer builds) whose stack
// has a frame of ours, that is a frame symbolized to one of our sources
// (everything we build has debug information). The system's GL driver is
// unloaded before the report, so its frames stay unsymbolized, and the
// sanitizer may even name a library of ours mapped beside it: by module
// name alone a frame is not taken for ours.
std::vector<std::string> LeaksOfOurs(const std::string& output) {
    std::vector<std::string> ours;
    size_t at = 0;
    while ((at = output.find("leak of ", at)) != std::string::npos) {
        size_t end = output.find("\n\n", at);
        if (end == std::string::npos)
            end = output.size();
        const std::string report = output.substr(at, end - at);
        std::istringstream frames(report);
        bool mine = false;
        for (std::string frame; std::getline(frames, frame) && !mine;)
            mine = frame.find(" in ") != std::string::npos && frame.find(BRINEHOLD_SOURCE_DIR) != std::string::npos &&
                   frame.find(BRINEHOLD_BINARY_DIR) == std::string::npos;
        if (mine)
            ours.push_back(report.substr(0, 1500));
        at = end;
    }
    return ours;
}

// A run's exit status when LeakSanitizer found leaks and nothing else failed.
const int kLeakStatus = 86;

struct SoakResult {
    std::vector<MenuSample> menus;  // at each switch to the menu, in order
    std::vector<std::string> problems;
};

// Runs the console from one profile, run after run (a run the player quits
// is followed by the next), until the ticks are spent.
SoakResult Soak(unsigned seed, bool cheats, long ticks) {
    SoakResult r;
    std::mt19937 rng(seed);
    const std::string dir = testsupport::MakeTempDir("soak");
    // A valid save whose best level (6 to 31) the seed picks.
    char product[16];
    std::snprintf(product, sizeof product, "0x%08X", static_cast<unsigned>(TITLE_PRODUCT_ID));
    const std::string save = dir + "/profiles/player1/GameData/" + product + "/WMG_USERD_1";
    std::filesystem::create_directories(std::filesystem::path(save).parent_path());
    const menutest::Bytes block = playertest::WithCheckValue(menutest::SaveBlock(uint8_t(6 + rng() % 26), 0, false));
    testsupport::WriteFile(save, std::string(block.begin(), block.end()));
    long done = 0;
    for (int run = 0; done < ticks && run < 50; ++run) {
        const long frames = ticks - done;
        const std::string script = dir + "/run" + std::to_string(run) + ".script";
        testsupport::WriteFile(script, RandomScript(rng, 0, frames, cheats));
        std::vector<std::string> args = {"--headless", "--frames", std::to_string(frames), "--input", script,
                                         "--profile-dir", dir + "/profiles", "--grade", "2",
                                         "--log", dir + "/log" + std::to_string(run) + ".jsonl"};
        if (cheats)
            args.push_back("--cheats");
        args.push_back(SOAK_TITLE_DIR);
        // Every sanitizer report ends the run with kLeakStatus; the output tells
        // leaks apart from the rest.
        const testsupport::ConsoleRun c = testsupport::RunConsole(
            args, {{"ASAN_OPTIONS", "detect_leaks=1:abort_on_error=0:exitcode=" + std::to_string(kLeakStatus)}});
        const std::vector<std::string> leaks = LeaksOfOurs(c.output);
        const bool onlyLeaks = c.exitStatus == kLeakStatus && c.output.find("ERROR: LeakSanitizer") != std::string::npos;
        if (c.exitStatus != 0 && !onlyLeaks)
            r.problems.push_back("run " + std::to_string(run) + " ended with status " + std::to_string(c.exitStatus));
        for (const std::string& leak : leaks)
            r.problems.push_back("run " + std::to_string(run) + " leaks: " + leak);
        if (c.output.find("ERROR: AddressSanitizer") != std::string::npos ||
            c.output.find("runtime error:") != std::string::npos)
            r.problems.push_back("run " + std::to_string(run) + " has a sanitizer report");
        if (!r.problems.empty()) {
            r.problems.push_back(c.output.substr(c.output.size() > 3000 ? c.output.size() - 3000 : 0));
            return r;
        }
        std::istringstream lines(c.output);
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("SoakProbe: menu objects ", 0) == 0) {
                std::istringstream words(line.substr(24));
                MenuSample m;
                for (std::string w; words >> w && w != "heap";)
                    m.objects.push_back(std::stoul(w));
                words >> m.heap;
                r.menus.push_back(m);
            }
        // How far the run got: the last tick of its learning log.
        long last = 0;
        for (const std::string& l : testsupport::ReadLines(dir + "/log" + std::to_string(run) + ".jsonl")) {
            size_t at = l.find("\"tick\":");
            if (at != std::string::npos)
                last = std::max(last, std::atol(l.c_str() + at + 7));
        }
        done += std::max(last, 1L);
    }
    return r;
}

void CheckSoak(unsigned seed, bool cheats) {
    const long ticks = long(EnvNumber("BRINEHOLD_SOAK_TICKS", 5000));
    seed = unsigned(EnvNumber("BRINEHOLD_SOAK_SEED", seed));
    SoakResult r = Soak(seed, cheats, ticks);
    for (const std::string& p : r.problems)
        ADD_FAILURE() << "seed " << seed << ": " << p;
    std::ostringstream heaps;
    for (const MenuSample& m : r.menus)
        heaps << m.heap << " ";
    std::printf("seed %u: %zu returns to the menu, heap bytes in use at each: %s\n", seed, r.menus.size(),
                heaps.str().c_str());
    // Nothing the engine holds grows from one return to the menu to the
    // next: from the second return on, no count passes the largest of the
    // first two (the first return may still fill what a run keeps loaded).
    // The heap as a whole moves with the renderer's and the platform's own
    // allocations and is reported, not checked.
    std::vector<unsigned long> limit;
    for (size_t i = 0; i < r.menus.size() && i < 2; ++i)
        for (size_t k = 0; k < r.menus[i].objects.size(); ++k) {
            limit.resize(std::max(limit.size(), k + 1));
            limit[k] = std::max(limit[k], r.menus[i].objects[k]);
        }
    const char* names[] = {"cached files", "fonts", "sprite animations", "sprite frames",
                           "background character slots", "background screen slots", "texture bytes"};
    for (size_t i = 2; i < r.menus.size(); ++i)
        for (size_t k = 0; k < r.menus[i].objects.size() && k < limit.size(); ++k)
            EXPECT_LE(r.menus[i].objects[k], limit[k])
                << "seed " << seed << ": " << (k < 7 ? names[k] : "?") << " grew by return " << i << " to the menu";
}

// The leak filter on two reports as LeakSanitizer writes them: one from the
// unloaded GL driver, one through a frame of our sources.
TEST(SoakLeaks, OnlyLeaksThroughOurSourcesCount) {
    const std::string driver = "Indirect leak of 56 byte(s) in 1 object(s) allocated from:\n"
                               "    #0 0x7f in __interceptor_calloc ../../../../src/libsanitizer/asan/x.cpp:77\n"
                               "    #1 0x7f  (" BRINEHOLD_BINARY_DIR "lib/libtessel.so+0xd8edd3)\n\n";
    const std::string ours = "Direct leak of 24 byte(s) in 1 object(s) allocated from:\n"
                             "    #0 0x7f in operator new(unsigned long) ../../../../src/libsanitizer/asan/y.cpp:95\n"
                             "    #1 0x7f in Menu::Open() " BRINEHOLD_SOURCE_DIR "src/frontend/Menu.cpp:12\n\n";
    EXPECT_TRUE(LeaksOfOurs(driver).empty());
    const std::vector<std::string> found = LeaksOfOurs("header\n\n" + driver + ours + "SUMMARY");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("Menu::Open"), std::string::npos);
}

// Four seeds, run side by side by ctest; the odd ones without cheats.
TEST(Soak, Seed1) { CheckSoak(1, false); }
TEST(Soak, Seed2WithCheats) { CheckSoak(2, true); }
TEST(Soak, Seed3) { CheckSoak(3, false); }
TEST(Soak, Seed4WithCheats) { CheckSoak(4, true); }

}  // namespace
