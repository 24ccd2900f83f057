#include "StillLines.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <set>
#include <sstream>
#include <utility>

namespace stilllines {

namespace {

const int kViewWidth = 320;
// The hero is kept 20 px inside the screen's sides.
const int kHeroMargin = 20;
// His blow reaches 23 px in front of him: he hits from a lane's cells
// beside the body.
const int kBlowReach = 23;
const int kCell = 16, kRows = 240 / kCell;
const int kSolid = 10, kOneWay = 3;

}  // namespace

std::vector<Still> Read(const std::string& output, const std::string& who) {
    std::vector<Still> out;
    std::istringstream lines(output);
    std::string line;
    const std::string still = who + " still ", waiting = who + " waiting ";
    while (std::getline(lines, line)) {
        if (line.rfind(still, 0) == 0) {
            Still s;
            unsigned code = 0;
            int life = 0, scroll = 0;
            if (std::sscanf(line.c_str() + still.size(), "frame %ld since %ld hero %d %d code %u life %d scroll %d",
                            &s.frame, &s.since, &s.heroX, &s.heroY, &code, &life, &scroll) == 7) {
                s.viewLeft = -scroll;
                out.push_back(s);
            }
        } else if (line.rfind(waiting, 0) == 0 && !out.empty()) {
            Waiting w;
            char kind[32] = {};
            unsigned code = 0;
            if (std::sscanf(line.c_str() + waiting.size(), "%31s %d %d code %u body %d %d feet %d", kind, &w.x, &w.y,
                            &code, &w.left, &w.right, &w.feet) == 7) {
                w.kind = kind;
                out.back().waiting.push_back(w);
            }
        }
    }
    return out;
}

const char* Name(Verdict v) {
    switch (v) {
    case Verdict::Seen:
        return "seen";
    case Verdict::HalfOutOfView:
        return "half out of the view";
    case Verdict::OffTheHerosLanes:
        return "on a lane the hero cannot reach";
    }
    return "?";
}

Verdict Judge(const Still& still, const Waiting& w, const CellTypes& types) {
    if (w.left < still.viewLeft || w.right >= still.viewLeft + kViewWidth)
        return Verdict::HalfOutOfView;
    // The cells the hero may walk through: inside the view's part he is
    // kept to, and not solid; he walks up through a one-way platform but
    // not down onto it.
    const int firstCol = (still.viewLeft + kHeroMargin) / kCell;
    const int lastCol = (still.viewLeft + kViewWidth - kHeroMargin) / kCell;
    const auto open = [&](int c, int r) {
        return c >= firstCol && c <= lastCol && r >= 0 && r < kRows && types(c * kCell, r * kCell) != kSolid;
    };
    // Where he can hit it from: its lane, beside its body.
    const int lane = w.feet / kCell;
    const int fromCol = (w.left - kBlowReach) / kCell, toCol = (w.right + kBlowReach) / kCell;
    std::set<std::pair<int, int>> seen;
    std::deque<std::pair<int, int>> next;
    const std::pair<int, int> start{still.heroX / kCell, still.heroY / kCell};
    seen.insert(start);
    next.push_back(start);
    while (!next.empty()) {
        const auto [c, r] = next.front();
        next.pop_front();
        if (r == lane && c >= fromCol && c <= toCol && open(c, r))
            return Verdict::Seen;
        const std::pair<int, int> steps[4] = {{c - 1, r}, {c + 1, r}, {c, r - 1}, {c, r + 1}};
        for (const auto& s : steps) {
            const bool down = s.second > r;
            if (!open(s.first, s.second) || (down && types(s.first * kCell, s.second * kCell) == kOneWay))
                continue;
            if (seen.insert(s).second)
                next.push_back(s);
        }
    }
    return Verdict::OffTheHerosLanes;
}

bool Hidden(const Still& still, const CellTypes& types) {
    return std::any_of(still.waiting.begin(), still.waiting.end(),
                       [&](const Waiting& w) { return Judge(still, w, types) != Verdict::Seen; });
}

}  // namespace stilllines
