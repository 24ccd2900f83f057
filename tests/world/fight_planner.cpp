// fight_planner: writes a boss fight's input script (tests/world/boss_fight_N.txt)
// again, for the scripted fights of e2e_boss_levels.cpp, after the level, the
// boss or the hero has changed.
//
//   build/bin/fight_planner LEVEL [TICKS] > tests/world/boss_fight_LEVEL.txt
//   build/bin/fight_planner --replay FILE LEVEL [TICKS]   the probe's state, tick by tick, under a script
//
// It starts the boss probe's copy of the module in the headless console the
// way the tests do (the same save, the same menu steps to the level select's
// last row), feeds it its input through a pipe (--input -, --input-ack), and
// chooses each step from the boss probe's line for the update before it:
// walk to the boss's line and to striking distance, face it, then the ground
// combo in threes; while the boss does what it did when a combo landed
// nothing (it guards), wait; against a boss that hurts more than a block
// costs, block with L while it does what hurt the hero. Once the boss's first
// change of phase starts, the hero steps out of its way. It stops once the
// change is over, or after TICKS level ticks (default 600), and says on
// standard error how many hits landed and when the change ended: that tick
// must lie within the test's run for the boss (kFights in e2e_boss_levels.cpp).
// FIGHT_PLANNER_TRACE=1 prints the state of every tick on standard error;
// FIGHT_PLANNER_REACH=N tries another striking distance.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../menus/MenuTestSupport.h"
#include "../player/GoldenSave.h"

namespace {

using menutest::Press;
using menutest::Steps;

// The menu steps of the boss tests: "Continue Saved Game", the difficulty
// the save chose, the level select's last row; the level's state is built in
// tick kLevel, and a fixture's tick t is kLevel + t.
struct Start {
    long mainMenu = menutest::MainMenuTick();
    long difficulty = mainMenu + 2;
    long level = difficulty + 4;
    std::vector<std::string> Script() const {
        return Steps({Press(mainMenu - 1, "A"), Press(mainMenu, "DOWN"), Press(mainMenu + 2, "A"),
                      Press(difficulty + 2, "A"), Press(level, "A")});
    }
};

std::string SaveFile(const std::string& profiles) {
    char key[16];
    std::snprintf(key, sizeof key, "0x%08X", static_cast<unsigned>(TITLE_PRODUCT_ID));
    return profiles + "/player1/GameData/" + key + "/WMG_USERD_1";
}

// The boss probe's line for one update: the boss, and the hero after it.
struct State {
    long frame = -1;
    char boss[16] = "";
    int code = -1, seq = -1, picture = -1, phase = -1, hp = -1, x = 0, y = 0;
    int heroX = 0, heroY = 0, heroCode = -1, life = -1, left = 0;
    unsigned score = 0;
    bool Parse(const char* line) {
        return std::sscanf(line,
                           "BossProbe: frame %ld boss %15s code %d seq %d frame %d phase %d hp %d x %d y %d hero %d %d "
                           "code %d life %d score %u left %d",
                           &frame, boss, &code, &seq, &picture, &phase, &hp, &x, &y, &heroX, &heroY, &heroCode, &life,
                           &score, &left) == 15;
    }
};

// The console on the other end of two pipes, announcing through a third (a
// FIFO, --input-ack) each tick it waits for. Its output up to then has been
// written by the time it waits.
class Console {
public:
    explicit Console(int level, long frames) {
        profiles_ = testsupport::MakeTempDir("planner-profiles");
        const std::string save = SaveFile(profiles_);
        std::filesystem::create_directories(std::filesystem::path(save).parent_path());
        const menutest::Bytes block = playertest::WithCheckValue(menutest::SaveBlock(uint8_t(level), 6, false));
        testsupport::WriteFile(save, std::string(block.begin(), block.end()));
        const std::string ack = testsupport::MakeTempDir("planner-ack") + "/ack";
        int in[2], out[2];
        if (mkfifo(ack.c_str(), 0600) != 0 || pipe(in) != 0 || pipe(out) != 0) {
            std::perror("fight_planner");
            std::exit(1);
        }
        // Read and write: the open does not wait for the console's.
        ackFd_ = open(ack.c_str(), O_RDWR | O_NONBLOCK);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(out[1], 2);
            close(in[1]);
            close(out[0]);
            std::vector<std::string> args = {CONSOLE_PATH,        "--headless", "--frames",      std::to_string(frames),
                                             "--input",           "-",          "--input-ack",   ack,
                                             "--player",          "1",          "--profile-dir", profiles_,
                                             BOSS_PROBE_TITLE_DIR};
            std::vector<char*> argv;
            for (std::string& a : args)
                argv.push_back(&a[0]);
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        to_ = fdopen(in[1], "w");
        out_ = out[0];
        fcntl(out_, F_SETFL, fcntl(out_, F_GETFL) | O_NONBLOCK);
    }
    ~Console() {
        if (to_)
            fclose(to_);
        close(ackFd_);
        close(out_);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    // The lines for one tick, written together so that they arrive together.
    void Send(const std::vector<std::string>& lines) {
        for (const std::string& l : lines)
            std::fprintf(to_, "%s\n", l.c_str());
        std::fflush(to_);
    }
    // The next tick the console waits for, and the last boss probe line
    // written before it (unchanged if none); -1 once the console has ended.
    long NextTick(State& state) {
        for (;;) {
            pollfd fds[2] = {{ackFd_, POLLIN, 0}, {out_, POLLIN, 0}};
            if (poll(fds, 2, -1) < 0)
                continue;
            if (fds[1].revents) {
                char buf[4096];
                const ssize_t n = read(out_, buf, sizeof buf);
                if (n == 0) {
                    Lines(state);
                    return -1;
                }
                if (n > 0)
                    pending_.append(buf, size_t(n));
            }
            if (fds[0].revents & POLLIN) {
                char buf[64];
                const ssize_t n = read(ackFd_, buf, sizeof buf);
                if (n > 0)
                    acks_.append(buf, size_t(n));
            }
            const size_t end = acks_.find('\n');
            if (end != std::string::npos) {
                const long tick = std::atol(acks_.substr(0, end).c_str());
                acks_.erase(0, end + 1);
                // What the console wrote before it waited is in the pipe.
                char buf[4096];
                ssize_t n;
                while ((n = read(out_, buf, sizeof buf)) > 0)
                    pending_.append(buf, size_t(n));
                Lines(state);
                return tick;
            }
        }
    }
    // The end of the console's output other than probe lines.
    const std::string& Rest() const { return rest_; }

private:
    void Lines(State& state) {
        size_t at;
        while ((at = pending_.find('\n')) != std::string::npos) {
            State s;
            const std::string line = pending_.substr(0, at);
            if (s.Parse(line.c_str()))
                state = s;
            else
                rest_ += line + "\n";
            if (rest_.size() > 4000)
                rest_.erase(0, rest_.size() - 4000);
            pending_.erase(0, at + 1);
        }
    }

    std::string profiles_, pending_, acks_, rest_;
    pid_t pid_ = -1;
    FILE* to_ = nullptr;
    int ackFd_ = -1, out_ = -1;
};

// Where the hero stands to strike: on the boss's line, so far in front.
// The boss's y less the hero's where the hero's blows reach it: most bosses
// stand on their feet a little below the hero's; the Duzoda Zive's body
// reaches down below its own, and the hero strikes it from 75 pixels.
int LineBelow(const char* boss) {
    return std::strcmp(boss, "duzoda") == 0 ? -2 : std::strcmp(boss, "ziro") == 0 ? -1 : 5;
}
const int kFar = 50;
int FarthestStrike(const char* boss) { return std::strcmp(boss, "duzoda") == 0 ? 79 : kFar; }
// The Duzoda Zive's blows cost the hero more time than a block: the hero
// blocks with L while it does what hurt the hero before. Against the others
// the hero waits.
bool BlocksWhenBusy(const char* boss) { return std::strcmp(boss, "duzoda") == 0; }
const int kLineSlack = 2;            // pixels of y either way
const int kNear = 38, kStrike = 44;  // the hero's distance in x
const int kStep = 3;                 // pixels a tick the hero walks
const long kLongestStep = 8;         // ticks a key is held before the next look
const long kShortestStep = 3;
const long kLongestWait = 60;  // ticks waited for a guard to end
const long kFirstStep = 5;     // the hero is free to move from here
const int kHeroHurt = 12;

struct Plan {
    std::vector<std::pair<long, std::string>> steps;  // level tick, command
    void Hold(long from, long ticks, const std::string& keys) {
        steps.push_back({from, "press " + keys});
        steps.push_back({from + ticks, "release " + keys});
    }
};

int Run(int level, long ticks, const std::string& replay, int reach) {
    const Start start;
    Console console(level, start.level + ticks + 2);
    // The menus, up to and with the level's first tick.
    console.Send(start.Script());
    long sentUpTo = start.level + 1;
    const long firstFree = 2;  // the menu steps end in the level's tick 1

    std::vector<std::pair<long, std::string>> fixed;
    if (!replay.empty()) {
        for (const std::string& line : menutest::ScriptFrom(replay, 0)) {
            long t = 0;
            char rest[64];
            if (std::sscanf(line.c_str(), "tick %ld %63[^\n]", &t, rest) == 2)
                fixed.push_back({t, rest});
        }
    }

    Plan plan;
    long busyUntil = firstFree;  // the next tick a step may start
    int phase = -1, hpAtCombo = -1, hits = 0, lastHp = -1;
    long comboEnds = -1, waitingSince = -1;
    std::set<int> guards;   // what the boss did when a combo landed nothing
    std::set<int> dangers;  // what the boss did when the hero was hurt
    int lastHeroCode = -1, lastBossCode = -1;
    bool hurtInCombo = false;
    bool changing = false;
    int changeCode = -1;
    State s;
    for (;;) {
        const long tick = console.NextTick(s);
        if (tick < 0) {
            std::fprintf(stderr, "fight_planner: the console ended:\n%s", console.Rest().c_str());
            return 1;
        }
        // An announcement made before the lines already sent had arrived.
        if (tick <= sentUpTo)
            continue;
        sentUpTo = tick;
        const long t = tick - start.level;  // the level tick to decide for
        if (t >= ticks)
            break;
        if (t < firstFree || s.frame < 0) {
            console.Send({"tick " + std::to_string(tick)});
            continue;
        }
        if (!replay.empty() || std::getenv("FIGHT_PLANNER_TRACE"))
            std::fprintf(replay.empty() ? stderr : stdout,
                         "frame %ld boss code %d phase %d hp %d at %d %d, hero code %d at %d %d: dx %d dy %d\n",
                         s.frame, s.code, s.phase, s.hp, s.x, s.y, s.heroCode, s.heroX, s.heroY, s.x - s.heroX,
                         s.y - s.heroY);
        if (phase < 0)
            phase = s.phase;
        if (lastHp >= 0 && s.hp < lastHp && !changing)
            ++hits;
        lastHp = s.hp;
        if (s.heroCode == kHeroHurt && lastHeroCode != kHeroHurt) {
            dangers.insert(lastBossCode);
            if (t <= comboEnds)
                hurtInCombo = true;
        }
        lastHeroCode = s.heroCode;
        lastBossCode = s.code;
        if (!changing && (s.phase != phase || s.hp <= 0)) {
            changing = true;
            changeCode = s.code;
            // Out of the way of the change, so that the boss shows whole.
            if (replay.empty())
                plan.Hold(t, kLongestStep, s.x >= s.heroX ? "LEFT" : "RIGHT");
        } else if (changing && s.code != changeCode && s.phase != phase) {
            std::fprintf(stderr, "fight_planner: level %d: %d hits, the change over at level tick %ld\n", level, hits,
                         t);
            break;
        }
        std::vector<std::string> now;
        if (!replay.empty()) {
            for (const auto& f : fixed)
                if (f.first == t)
                    now.push_back("tick " + std::to_string(start.level + t) + " " + f.second);
        } else if (t >= busyUntil && !changing && t >= kFirstStep) {
            const int far = reach > 0 ? reach : FarthestStrike(s.boss);
            if (t == comboEnds && hpAtCombo == s.hp && !hurtInCombo) {
                guards.insert(s.code);
            }
            // Hero and boss stand on their feet: the boss's line lies a few
            // pixels below the hero's.
            const int dx = s.x - s.heroX, dy = s.y - LineBelow(s.boss) - s.heroY;
            const int side = dx >= 0 ? 1 : -1;
            // Pixels to go on each axis, at kStep a tick.
            const int strike = far > kFar ? far - 4 : kStrike;  // where a walk ends
            const int needX = std::abs(dx) > far     ? std::abs(dx) - strike
                              : std::abs(dx) < kNear ? kStrike - std::abs(dx)
                                                     : 0;
            const int needY = std::abs(dy) > kLineSlack ? std::abs(dy) : 0;
            if (needX || needY) {
                // Walking starts a tick after the press; a key held for less
                // than kShortestStep ticks only turns the hero.
                const auto ticksFor = [](int pixels) {
                    return std::max(kShortestStep, std::min(kLongestStep, long(pixels + kStep - 1) / kStep + 1));
                };
                const std::string h = (std::abs(dx) > far) == (side > 0) ? "RIGHT" : "LEFT";
                const std::string v = dy > 0 ? "DOWN" : "UP";
                const long lenX = needX ? ticksFor(needX) : 0, lenY = needY ? ticksFor(needY) : 0;
                if (needX && needY) {
                    plan.steps.push_back({t, "press " + h + " " + v});
                    if (lenX == lenY) {
                        plan.steps.push_back({t + lenX, "release " + h + " " + v});
                    } else {
                        plan.steps.push_back({t + std::min(lenX, lenY), "release " + (lenX < lenY ? h : v)});
                        plan.steps.push_back({t + std::max(lenX, lenY), "release " + (lenX < lenY ? v : h)});
                    }
                } else {
                    plan.Hold(t, std::max(lenX, lenY), needX ? h : v);
                }
                busyUntil = t + std::max(lenX, lenY) + 1;
            } else if (dangers.count(s.code) && BlocksWhenBusy(s.boss)) {
                // The boss does what hurt the hero before: block.
                plan.Hold(t, kShortestStep, "L");
                busyUntil = t + kShortestStep + 1;
            } else if (guards.count(s.code) && (waitingSince < 0 || t < waitingSince + kLongestWait)) {
                // A combo landed nothing while the boss did this: it guards,
                // or it is busy. Wait for it to do something else.
                if (waitingSince < 0)
                    waitingSince = t;
            } else {
                waitingSince = -1;
                // Face the boss, then the combo.
                plan.Hold(t, 1, side > 0 ? "RIGHT" : "LEFT");
                for (int k = 0; k < 3; ++k)
                    plan.Hold(t + 2 + 5 * k, 1, "B");
                busyUntil = t + 18;
                hpAtCombo = s.hp;
                comboEnds = busyUntil;
                hurtInCombo = false;
            }
        }
        if (replay.empty())
            for (const auto& p : plan.steps)
                if (p.first == t)
                    now.push_back("tick " + std::to_string(start.level + t) + " " + p.second);
        if (now.empty())
            now.push_back("tick " + std::to_string(start.level + t));
        console.Send(now);
    }
    if (replay.empty()) {
        std::printf(
            "# The hero's input on Hero for the fight in level %d: walking to the boss's line, the ground "
            "combo in threes, waiting while it guards.\n",
            level);
        std::printf("# Ticks count from the level's first; made by build/bin/fight_planner %d (see HACKING.md).\n",
                    level);
        for (const auto& p : plan.steps)
            if (p.first < ticks)
                std::printf("%ld %s\n", p.first, p.second.c_str());
    }
    if (!changing)
        std::fprintf(stderr, "fight_planner: level %d: %d hits, no change in %ld ticks\n", level, hits, ticks);
    return changing ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string replay;
    int i = 1;
    if (argc > 2 && std::strcmp(argv[1], "--replay") == 0) {
        replay = argv[2];
        i = 3;
    }
    if (i >= argc) {
        std::fprintf(stderr, "usage: fight_planner [--replay FILE] LEVEL [TICKS]\n");
        return 2;
    }
    const int level = std::atoi(argv[i]);
    const long ticks = i + 1 < argc ? std::atol(argv[i + 1]) : 600;
    signal(SIGPIPE, SIG_IGN);
    // FIGHT_PLANNER_REACH: the farthest distance in x the hero strikes from.
    const char* reach = std::getenv("FIGHT_PLANNER_REACH");
    return Run(level, ticks, replay, reach ? std::atoi(reach) : 0);
}
