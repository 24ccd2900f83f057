// The lines the level and boss probes' copies of the module write (see
// tests/testmodule/LevelProbe.cpp and BossProbe.cpp), read back from a console
// run's output.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace leveltest {

// Calls each(line) for every line of output from an occurrence of prefix to
// the line's end, in the order written.
template <class F>
void ForEachProbeLine(const std::string& output, const char* prefix, F each) {
    size_t at = 0;
    while ((at = output.find(prefix, at)) != std::string::npos) {
        const size_t end = output.find('\n', at);
        each(output.substr(at, end - at));
        at = end;
    }
}

// One platformer update: the hero (the arena locks holding) after it.
struct HeroLine {
    long frame = 0;
    int x = 0, y = 0, code = -1, life = -1, maxLife = -1, locks = 0;
};

// In the order written: the platformer updates, and every game state built
// (as a line with frame -1 and its number in code).
inline std::vector<HeroLine> ProbeLines(const std::string& output) {
    std::vector<HeroLine> out;
    ForEachProbeLine(output, "LevelProbe: ", [&out](const std::string& line) {
        HeroLine h;
        int flip, left, state;
        unsigned locks;
        if (std::sscanf(line.c_str(), "LevelProbe: state %d", &state) == 1) {
            h.frame = -1;
            h.code = state;
            out.push_back(h);
        } else if (std::sscanf(line.c_str(),
                               "LevelProbe: frame %ld hero %d %d code %d flip %d life %d max %d left %d locks %u",
                               &h.frame, &h.x, &h.y, &h.code, &flip, &h.life, &h.maxLife, &left, &locks) == 9) {
            h.locks = int(locks);
            out.push_back(h);
        }
    });
    return out;
}

// One line of the boss probe: the boss and the hero after an update.
struct BossLine {
    long frame = 0;
    std::string boss;
    int code = -1, seq = -1, picture = -1, phase = -1, hp = -1, x = 0, y = 0, left = 0, heroX = 0;
};

// The boss probe's updates in the order written.
inline std::vector<BossLine> BossLines(const std::string& output) {
    std::vector<BossLine> out;
    ForEachProbeLine(output, "BossProbe: frame ", [&out](const std::string& line) {
        BossLine p;
        char boss[16] = "";
        int heroY, heroCode, life;
        unsigned score;
        if (std::sscanf(
                line.c_str(),
                "BossProbe: frame %ld boss %15s code %d seq %d frame %d phase %d hp %d x %d y %d hero %d %d code "
                "%d life %d score %u left %d",
                &p.frame, boss, &p.code, &p.seq, &p.picture, &p.phase, &p.hp, &p.x, &p.y, &p.heroX, &heroY, &heroCode,
                &life, &score, &p.left) == 15) {
            p.boss = boss;
            out.push_back(p);
        }
    });
    return out;
}

}  // namespace leveltest
