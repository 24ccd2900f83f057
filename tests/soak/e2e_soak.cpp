// The real game module in the headless console fed seeded random input for a
// long run: presses, holds and releases of single buttons and chords, touches
// anywhere, HINT and PAUSE, with A and the pad weighted so that runs get past
// the menus. Half the seeds run with cheats (never LEFT and DOWN held
// together: that chord is the debug exit). Every run must end with status 0
// (a fatal screen ends it with another), print no sanitizer report and
// leak nothing of ours, what the engine holds at each return to the menu
// must not grow after the first two, and in sanitizer builds our heap blocks
// at the menu must not grow from one return to the next (HeapGrowth). Each
// seed starts from a valid save whose best level it picks. The resident size
// at the soak's tick 20,000 and at its end is printed for the record.
//
// Sanitizer builds run 25,000 ticks a seed, the normal build 5000;
// BRINEHOLD_SOAK_TICKS=N and BRINEHOLD_SOAK_SEED=S run other lengths and
// sequences (see HACKING.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <filesystem>
#include <map>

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
    // Files, fonts, animations, frames, slots, texture bytes, then the
    // texture and buffer names alive in the GL context.
    std::vector<unsigned long> objects;
    unsigned long heap = 0;  // the whole process heap in use
    // Of it, in sanitizer builds, by who asked for the block: bytes and
    // blocks of "engine" (the modules), "platform" (console and platform
    // library), "gl" and "rest".
    std::map<std::string, std::pair<long, long>> shares;
    int run = 0;    // the console run it came from
    long tick = 0;  // that run's tick
    long Bytes(const char* owner) const {
        auto it = shares.find(owner);
        return it == shares.end() ? -1 : it->second.first;
    }
};

// Reads a probe line "SoakProbe: menu objects N... heap H [OWNER BYTES in BLOCKS]... gltextures N
// glbuffers N tick T".
MenuSample ParseMenuLine(const std::string& line, int run) {
    std::istringstream words(line.substr(std::string("SoakProbe: menu objects ").size()));
    MenuSample m;
    m.run = run;
    for (std::string w; words >> w && w != "heap";)
        m.objects.push_back(std::stoul(w));
    words >> m.heap;
    for (std::string key, in; words >> key;) {
        if (key == "tick")
            words >> m.tick;
        else if (key == "gltextures" || key == "glbuffers")
            words >> (m.objects.emplace_back());
        else
            words >> m.shares[key].first >> in >> m.shares[key].second;
    }
    return m;
}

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

// The soak tick at which the resident size is first taken.
const long kResidentTick = 20000;

struct SoakResult {
    std::vector<MenuSample> menus;  // at each switch to the menu, in order
    std::vector<std::string> problems;
    long residentTick = -1, residentKb = 0;  // the soak tick of the first figure at or after kResidentTick
    long endKb = 0;                          // at the start of the last tick
    int runs = 0;
};

// Runs the console from one profile, run after run (a run the player quits
// is followed by the next), until the ticks are spent. extraEnv goes to every
// run.
SoakResult Soak(unsigned seed, bool cheats, long ticks, const std::map<std::string, std::string>& extraEnv = {}) {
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
        std::vector<std::string> args = {"--headless",
                                         "--frames",
                                         std::to_string(frames),
                                         "--input",
                                         script,
                                         "--profile-dir",
                                         dir + "/profiles",
                                         "--grade",
                                         "2",
                                         "--log",
                                         dir + "/log" + std::to_string(run) + ".jsonl"};
        if (cheats)
            args.push_back("--cheats");
        args.push_back(SOAK_TITLE_DIR);
        // Every sanitizer report ends the run with kLeakStatus; the output tells
        // leaks apart from the rest. The probe gives the resident size at the
        // run's last tick and, until one is had, at the soak's kResidentTick.
        std::map<std::string, std::string> env = extraEnv;
        env["ASAN_OPTIONS"] = "detect_leaks=1:abort_on_error=0:exitcode=" + std::to_string(kLeakStatus);
        env["SOAK_PROBE_RSS_TICKS"] =
            (r.residentTick < 0 ? std::to_string(std::max(0L, kResidentTick - done)) + " " : "") +
            std::to_string(frames - 1);
        // A 25,000-tick run under the sanitizers takes minutes, more on a
        // loaded machine; the limit only catches a hung console.
        testsupport::ConsoleRun c = testsupport::RunConsole(args, env, 1700);
        ++r.runs;
        const std::vector<std::string> leaks = LeaksOfOurs(c.output);
        const bool onlyLeaks =
            c.exitStatus == kLeakStatus && c.output.find("ERROR: LeakSanitizer") != std::string::npos;
        if (c.exitStatus != 0 && !onlyLeaks)
            r.problems.push_back("run " + std::to_string(run) + " ended with status " + std::to_string(c.exitStatus));
        for (const std::string& leak : leaks)
            r.problems.push_back("run " + std::to_string(run) + " leaks: " + leak);
        // A leak check that gave up (its tracer could not stop the process's
        // threads) checked nothing: that is a failure, not a pass.
        if (c.output.find("LeakSanitizer has encountered a fatal error") != std::string::npos)
            r.problems.push_back("run " + std::to_string(run) + ": LeakSanitizer gave up, no leak check");
        if (c.output.find("ERROR: AddressSanitizer") != std::string::npos ||
            c.output.find("runtime error:") != std::string::npos)
            r.problems.push_back("run " + std::to_string(run) + " has a sanitizer report");
        if (!r.problems.empty()) {
            // The sanitizer's first report, or else the output's end.
            size_t from = std::min({c.output.find("ERROR: AddressSanitizer"), c.output.find("runtime error:"),
                                    c.output.find("ERROR: LeakSanitizer"), c.output.find("Tracer caught signal")});
            if (from == std::string::npos)
                from = c.output.size() > 3000 ? c.output.size() - 3000 : 0;
            r.problems.push_back(c.output.substr(from > 200 ? from - 200 : 0, 6000));
            return r;
        }
        std::istringstream lines(c.output);
        for (std::string line; std::getline(lines, line);) {
            long tick = 0, kb = 0;
            if (line.rfind("SoakProbe: menu objects ", 0) == 0) {
                r.menus.push_back(ParseMenuLine(line, run));
            } else if (std::sscanf(line.c_str(), "SoakProbe: tick %ld rss %ld kB", &tick, &kb) == 2) {
                if (tick == frames - 1)
                    r.endKb = kb;
                if (r.residentTick < 0 && done + tick >= kResidentTick) {
                    r.residentTick = done + tick;
                    r.residentKb = kb;
                }
            }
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

// The heap check on one soak's samples, run by run (runs are separate
// processes), in the blocks of ours only: the GL driver's pools rise and fall
// by megabytes with what was drawn last.
// - The modules' blocks (the engine and the game): from the second switch
//   to the menu of a run on, none holds more bytes than the one before. The
//   first switch, from the title, may still fill what a run keeps for good.
// - The platform's blocks hold its queues of touches and sound completions,
//   full or empty by the moment of the switch, and their capacities, which
//   only rise to what a run needed: the least they hold over the later half
//   of a run's switches may pass the least over the earlier half by
//   kPlatformSlack at most.
// Returns one line per growth; nothing when the samples carry no owners.
const long kPlatformSlack = 2048;

std::vector<std::string> HeapGrowth(const std::vector<MenuSample>& menus) {
    std::vector<std::string> growth;
    auto say = [&](const MenuSample& m, const char* what, long from, long to) {
        growth.push_back("run " + std::to_string(m.run) + " tick " + std::to_string(m.tick) + ": the " + what +
                         "'s heap bytes at the menu grew from " + std::to_string(from) + " to " + std::to_string(to));
    };
    for (size_t first = 0; first < menus.size();) {
        size_t end = first;
        while (end < menus.size() && menus[end].run == menus[first].run)
            ++end;
        for (size_t i = first + 2; i < end; ++i)
            if (menus[i].Bytes("engine") > menus[i - 1].Bytes("engine"))
                say(menus[i], "engine", menus[i - 1].Bytes("engine"), menus[i].Bytes("engine"));
        if (end - first >= 2 && menus[first].Bytes("platform") >= 0) {
            const size_t half = first + (end - first) / 2;
            long early = menus[first].Bytes("platform"), late = menus[half].Bytes("platform");
            for (size_t i = first; i < half; ++i)
                early = std::min(early, menus[i].Bytes("platform"));
            for (size_t i = half; i < end; ++i)
                late = std::min(late, menus[i].Bytes("platform"));
            if (late > early + kPlatformSlack)
                say(menus[end - 1], "platform", early, late);
        }
        first = end;
    }
    return growth;
}

// The default length: the CI length in sanitizer builds, where the soak
// counts; a shorter one in the normal build, which runs it as a smoke test.
#if defined(__SANITIZE_ADDRESS__)
const long kDefaultTicks = 25000;
#else
const long kDefaultTicks = 5000;
#endif

void CheckSoak(unsigned seed, bool cheats) {
    const long ticks = long(EnvNumber("BRINEHOLD_SOAK_TICKS", kDefaultTicks));
    seed = unsigned(EnvNumber("BRINEHOLD_SOAK_SEED", seed));
    SoakResult r = Soak(seed, cheats, ticks);
    for (const std::string& p : r.problems)
        ADD_FAILURE() << "seed " << seed << ": " << p;
    std::ostringstream heaps;
    for (const MenuSample& m : r.menus) {
        heaps << "\n  run " << m.run << " tick " << m.tick << ": objects";
        for (unsigned long n : m.objects)
            heaps << " " << n;
        heaps << "; heap " << m.heap;
        for (const auto& share : m.shares)
            heaps << " " << share.first << " " << share.second.first << " in " << share.second.second;
    }
    const std::string resident = r.residentTick < 0
                                     ? std::string("(the soak ends before tick ") + std::to_string(kResidentTick) + ")"
                                     : std::to_string(r.residentKb) + " kB at tick " + std::to_string(r.residentTick);
    std::printf(
        "seed %u: %ld ticks in %d runs, %zu switches to the menu; resident %s, %ld kB at the end; what the "
        "engine holds and the heap bytes in use at each switch:%s\n",
        seed, ticks, r.runs, r.menus.size(), resident.c_str(), r.endKb, heaps.str().c_str());
    for (const std::string& g : HeapGrowth(r.menus))
        ADD_FAILURE() << "seed " << seed << ": " << g;
    // Nothing the engine holds grows from one return to the menu to the
    // next. A cache may still fill while the first screens that need it are
    // seen (the first return keeps what a run keeps loaded; the renderers
    // compose a large layer in a texture of their own the first time one is
    // drawn, and keep it), so no count in the later half of the returns
    // passes the largest of the earlier half (at least the first two).
    const size_t earlier = std::max<size_t>(2, r.menus.size() / 2);
    std::vector<unsigned long> limit;
    for (size_t i = 0; i < r.menus.size() && i < earlier; ++i)
        for (size_t k = 0; k < r.menus[i].objects.size(); ++k) {
            limit.resize(std::max(limit.size(), k + 1));
            limit[k] = std::max(limit[k], r.menus[i].objects[k]);
        }
    const char* names[] = {"cached files",
                           "fonts",
                           "sprite animations",
                           "sprite frames",
                           "background character slots",
                           "background screen slots",
                           "texture bytes",
                           "GL textures",
                           "GL buffers"};
    for (size_t i = earlier; i < r.menus.size(); ++i)
        for (size_t k = 0; k < r.menus[i].objects.size() && k < limit.size(); ++k)
            EXPECT_LE(r.menus[i].objects[k], limit[k])
                << "seed " << seed << ": " << (k < 9 ? names[k] : "?") << " grew by return " << i << " to the menu";
}

// The leak filter on two reports as LeakSanitizer writes them: one from the
// unloaded GL driver, one through a frame of our sources.
TEST(SoakLeaks, OnlyLeaksThroughOurSourcesCount) {
    const std::string driver =
        "Indirect leak of 56 byte(s) in 1 object(s) allocated from:\n"
        "    #0 0x7f in __interceptor_calloc ../../../../src/libsanitizer/asan/x.cpp:77\n"
        "    #1 0x7f  (" BRINEHOLD_BINARY_DIR "lib/libtessel.so+0xd8edd3)\n\n";
    const std::string ours =
        "Direct leak of 24 byte(s) in 1 object(s) allocated from:\n"
        "    #0 0x7f in operator new(unsigned long) ../../../../src/libsanitizer/asan/y.cpp:95\n"
        "    #1 0x7f in Menu::Open() " BRINEHOLD_SOURCE_DIR "src/frontend/Menu.cpp:12\n\n";
    EXPECT_TRUE(LeaksOfOurs(driver).empty());
    const std::vector<std::string> found = LeaksOfOurs("header\n\n" + driver + ours + "SUMMARY");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("Menu::Open"), std::string::npos);
}

// The heap check's rule on samples: (run, engine bytes, platform bytes) per
// switch to the menu.
TEST(SoakHeap, GrowthRule) {
    struct Case {
        const char* name;
        std::vector<std::array<long, 3>> samples;
        bool grows;
    };
    const long s = kPlatformSlack;
    // clang-format off
    const Case cases[] = {
        {"steady", {{0, 900, 100}, {0, 900, 100}, {0, 900, 100}}, false},
        {"first switch fills", {{0, 800, 100}, {0, 900, 100}, {0, 900, 100}}, false},
        {"engine up by a byte", {{0, 900, 100}, {0, 900, 100}, {0, 901, 100}}, true},
        {"engine up, then back", {{0, 900, 100}, {0, 900, 100}, {0, 964, 100}, {0, 900, 100}}, true},
        {"runs apart", {{0, 900, 100}, {0, 900, 100}, {1, 950, 100}, {1, 950, 100}, {1, 950, 100}}, false},
        {"platform queue full now and then", {{0, 9, 100}, {0, 9, 100 + 2 * s}, {0, 9, 100}, {0, 9, 100 + 2 * s}}, false},
        {"platform floor within slack", {{0, 9, 100}, {0, 9, 100}, {0, 9, 100 + s}, {0, 9, 100 + s}}, false},
        {"platform floor rises", {{0, 9, 100}, {0, 9, 100}, {0, 9, 101 + s}, {0, 9, 101 + s}}, true},
    };
    // clang-format on
    for (const Case& c : cases) {
        std::vector<MenuSample> menus;
        for (const auto& v : c.samples) {
            MenuSample m;
            m.run = int(v[0]);
            m.shares["engine"] = {v[1], 1};
            m.shares["platform"] = {v[2], 1};
            menus.push_back(m);
        }
        EXPECT_EQ(!HeapGrowth(menus).empty(), c.grows) << c.name;
    }
}

// The heap check catches a growth of ours far smaller than what the GL
// driver's pools move by: the probe keeps 256 bytes more at every switch to
// the menu. The first 600 ticks of seed 2 return to the menu about ten times
// in one run. Sanitizer builds only, where blocks are told apart by owner.
TEST(Soak, HeapCheckCatchesAGrowthOfOurs) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "blocks are told apart by owner in sanitizer builds only";
#endif
    const SoakResult still = Soak(2, true, 600);
    const SoakResult growing = Soak(2, true, 600, {{"SOAK_PROBE_GROW_BYTES", "256"}});
    for (const SoakResult* r : {&still, &growing}) {
        EXPECT_TRUE(r->problems.empty()) << r->problems.front();
        ASSERT_GE(std::count_if(r->menus.begin(), r->menus.end(), [](const MenuSample& m) { return m.run == 0; }), 4);
    }
    EXPECT_TRUE(HeapGrowth(still.menus).empty());
    const std::vector<std::string> growth = HeapGrowth(growing.menus);
    ASSERT_FALSE(growth.empty());
    EXPECT_NE(growth[0].find("engine"), std::string::npos) << growth[0];
}

// Four seeds, run side by side by ctest; the odd ones without cheats.
TEST(Soak, Seed1) { CheckSoak(1, false); }
TEST(Soak, Seed2WithCheats) { CheckSoak(2, true); }
TEST(Soak, Seed3) { CheckSoak(3, false); }
TEST(Soak, Seed4WithCheats) { CheckSoak(4, true); }

}  // namespace
