// The lines the level probe's copy of the module writes (see
// tests/testmodule/LevelProbe.cpp), read back from a console run's output.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace leveltest {

// One platformer update: the hero (the arena locks holding) after it.
struct HeroLine {
    long frame = 0;
    int x = 0, y = 0, code = -1, life = -1, maxLife = -1, locks = 0;
};

// In the order written: the platformer updates, and every game state built
// (as a line with frame -1 and its number in code).
inline std::vector<HeroLine> ProbeLines(const std::string& output) {
    std::vector<HeroLine> out;
    size_t at = 0;
    while ((at = output.find("LevelProbe: ", at)) != std::string::npos) {
        const size_t end = output.find('\n', at);
        const std::string line = output.substr(at, end - at);
        at = end;
        HeroLine h;
        int flip, left, state;
        unsigned locks;
        if (std::sscanf(line.c_str(), "LevelProbe: state %d", &state) == 1) {
            h.frame = -1;
            h.code = state;
            out.push_back(h);
        } else if (std::sscanf(line.c_str(), "LevelProbe: frame %ld hero %d %d code %d flip %d life %d max %d left %d locks %u",
                               &h.frame, &h.x, &h.y, &h.code, &flip, &h.life, &h.maxLife, &left, &locks) == 9) {
            h.locks = int(locks);
            out.push_back(h);
        }
    }
    return out;
}

}  // namespace leveltest
