// The judge's standstill lines read back (tests/testmodule/PlayerKit.h,
// PrintStill): each standstill with where the hero and the view stood, and
// each enemy it names as waiting, told whether a child could see it and get
// to it: its body wholly inside the view, and its lane one the hero can
// walk to from where he stands without leaving the view (round blocks, not
// down through a one-way platform).
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace stilllines {

struct Waiting {
    std::string kind;
    int x = 0, y = 0, left = 0, right = 0, feet = 0;
};
struct Still {
    long frame = 0, since = 0;  // the update of the standstill, and of the last event before it
    int heroX = 0, heroY = 0;
    int viewLeft = 0;  // the view's left edge in the level
    std::vector<Waiting> waiting;
};

// Every standstill in a run's output: a "<who> still" line and the
// "<who> waiting" lines after it (who: "Blind:", "AutoPlay:").
std::vector<Still> Read(const std::string& output, const std::string& who);

enum class Verdict { Seen, HalfOutOfView, OffTheHerosLanes };
const char* Name(Verdict v);

// The collision type of the play-field's cell at a point of the level.
using CellTypes = std::function<int(int x, int y)>;

Verdict Judge(const Still& still, const Waiting& w, const CellTypes& types);
// A standstill with an enemy waiting where a child cannot see it or cannot
// get to it.
bool Hidden(const Still& still, const CellTypes& types);

}  // namespace stilllines
