#include "Playthrough.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "../player/GoldenSave.h"

using nlohmann::json;

namespace playthrough {

namespace {

// ---- Buttons ------------------------------------------------------------------

enum : unsigned {
    kA = 1u << 0,
    kB = 1u << 1,
    kUp = 1u << 2,
    kDown = 1u << 3,
    kLeft = 1u << 4,
    kRight = 1u << 5,
    kHint = 1u << 6,
};

const std::pair<unsigned, const char*> kButtonNames[] = {
    {kA, "A"}, {kB, "B"}, {kUp, "UP"}, {kDown, "DOWN"}, {kLeft, "LEFT"}, {kRight, "RIGHT"}, {kHint, "HINT"},
};

std::string Names(unsigned mask) {
    std::string out;
    for (const auto& b : kButtonNames)
        if (mask & b.first)
            out += (out.empty() ? "" : " ") + std::string(b.second);
    return out;
}

unsigned MaskOf(const std::string& names) {
    std::istringstream words(names);
    std::string w;
    unsigned mask = 0;
    while (words >> w)
        for (const auto& b : kButtonNames)
            if (w == b.second)
                mask |= b.first;
    return mask;
}

// ---- The Gadgets' routines ------------------------------------------------------
//
// Each Gadget is played by a routine of its own, in buttons held for a number
// of ticks ("" waits): a way to where the first answer slot is reached from,
// then a step to each answer slot in turn, each ending with its pick and a
// wait for the verdict. The verdicts come from the answer records of the
// learning log: a wrong pick takes its slot out of the question, so the
// routine goes on to the next slot; a right one ends the question, and the
// next one is gone for from the first slot again. A step that saw no verdict
// (the pick missed) goes on to the next slot too, and after the last slot the
// routine starts over, so the turn always comes to the right one. The
// routines begin a fixed number of ticks after the Gadget's screen starts its
// song: when the first question is up.

struct Move {
    const char* keys;
    long ticks;
};

using Moves = std::vector<Move>;

constexpr int kSlots = 4;
// Runs of the route that look for a way to lose a round (each finds one more
// first try to pass over).
constexpr int kMaxRuns = 12;

struct Routine {
    const char* activity;  // the learning log's activity code
    const char* name;
    long start;           // ticks after the Gadget's song starts
    unsigned pick;        // the button that picks an answer
    Moves first;          // once, before the first way
    Moves way;            // to where the first slot's step begins
    Moves steps[kSlots];  // from the slot before (or the way's end) to each slot, with its pick
};

// clang-format off
const Routine kRoutines[] = {
    // Ruzidad Avedir: the lanterns come down in turn; the hero walks to the
    // left one and kicks whatever hangs there, so its steps are all alike.
    {"LK", "Ruzidad Avedir", 95, kB, {{"LEFT", 36}, {"", 11}}, {},
     {{{"B", 1}, {"", 15}}, {{"B", 1}, {"", 15}}, {{"B", 1}, {"", 15}}, {{"B", 1}, {"", 15}}}},
    // Vurodi Daziri: from the left edge, a column of bubbles at a time
    // (80 pixels apart), two jumps at each.
    {"BB", "Vurodi Daziri", 92, kA, {}, {{"LEFT", 100}, {"", 1}},
     {{{"RIGHT", 27}, {"", 3}, {"A", 1}, {"", 39}, {"A", 1}, {"", 39}},
      {{"RIGHT", 27}, {"", 3}, {"A", 1}, {"", 39}, {"A", 1}, {"", 39}},
      {{"RIGHT", 27}, {"", 3}, {"A", 1}, {"", 39}, {"A", 1}, {"", 39}},
      {{"RIGHT", 27}, {"", 3}, {"A", 1}, {"", 39}, {"A", 1}, {"", 39}}}},
    // Rudaz Ivuvu: the upper row's boards left and right, then the lower
    // row's.
    {"PP", "Rudaz Ivuvu", 93, kB, {}, {},
     {{{"UP", 1}, {"", 11}, {"LEFT", 1}, {"", 1}, {"B", 1}, {"", 29}},
      {{"RIGHT", 1}, {"", 1}, {"B", 1}, {"", 29}},
      {{"DOWN", 1}, {"", 19}, {"LEFT", 1}, {"", 1}, {"B", 1}, {"", 29}},
      {{"RIGHT", 1}, {"", 1}, {"B", 1}, {"", 29}}}},
    // Dereruva Verezede: from the arena's upper-left corner, the star above
    // the start and the one below (struck both ways), then the right and the
    // left one from two rows each.
    {"SS", "Dereruva Verezede", 122, kB, {}, {{"UP LEFT", 100}, {"RIGHT", 53}, {"DOWN", 12}},
     {{{"RIGHT", 1}, {"B", 1}, {"", 14}, {"LEFT", 1}, {"B", 1}, {"", 14}},
      {{"DOWN", 20}, {"RIGHT", 1}, {"B", 1}, {"", 14}, {"LEFT", 1}, {"B", 1}, {"", 14}},
      {{"UP", 17}, {"RIGHT", 30}, {"B", 1}, {"", 14}, {"DOWN", 7}, {"B", 1}, {"", 14}},
      {{"LEFT", 65}, {"B", 1}, {"", 14}, {"UP", 7}, {"B", 1}, {"", 14}}}},
    // Doruvod Uzaruda: from the left edge of the hero's area to each column
    // of scallops in turn, a jump at each.
    {"SF", "Doruvod Uzaruda", 130, kA, {}, {{"LEFT", 110}, {"", 2}},
     {{{"RIGHT", 12}, {"", 2}, {"A", 1}, {"", 44}},
      {{"RIGHT", 27}, {"", 2}, {"A", 1}, {"", 44}},
      {{"RIGHT", 27}, {"", 2}, {"A", 1}, {"", 44}},
      {{"RIGHT", 27}, {"", 2}, {"A", 1}, {"", 44}}}},
};
// clang-format on

const Routine* RoutineOf(const std::string& activity) {
    for (const Routine& r : kRoutines)
        if (activity == r.activity)
            return &r;
    return nullptr;
}

long Length(const Moves& moves) {
    long n = 0;
    for (const Move& m : moves)
        n += m.ticks;
    return n;
}

// The buttons `moves` hold `at` ticks after they began (none after their end).
unsigned Held(const Moves& moves, long at) {
    if (at < 0)
        return 0;
    for (const Move& m : moves) {
        if (at < m.ticks)
            return MaskOf(m.keys);
        at -= m.ticks;
    }
    return 0;
}

// ---- The route ------------------------------------------------------------------

// Files whose names tell the route where the game is.
const char kStartMenuSound[] = "A_KROX_StartMenuSfx_6.ogg";  // the title gives way to the main menu
const char kCreditsSong[] = "A_SX_KelpForestBossBattleSong_6.ogg";
const char kNarrationPrefix[] = "A_NA_";
const char kCollapseSound[] = "A_SX_Collapse_6.ogg";  // the hero beaten

std::string FileName(const json& audio) {
    const std::string f = audio.value("file", "");
    const size_t slash = f.rfind('/');
    return slash == std::string::npos ? f : f.substr(slash + 1);
}

// The answer slots that a losing round's route must not pick first, by the
// place of the pick in the round (Route::PickPlace).
using Avoid = std::map<int, std::set<int>>;

class Route {
public:
    Route(const Options& options, const Avoid& avoid)
        : m_verbose(options.verbose),
          m_continue(options.continueAt > 0),
          m_loseFirst(options.loseFirstRound),
          m_avoid(avoid) {}

    void Learn(const json& r);
    void Hear(const json& a);
    // The lines for tick `now`; returns the tick the route wants to look
    // again (after now).
    long Decide(long now, std::vector<std::string>& lines);

    bool Finished() const { return m_phase == kDone; }
    const std::string& Failure() const { return m_failure; }
    const std::vector<playthrough::Mark>& Marks() const { return m_marks; }
    long LastNews() const { return m_lastNews; }
    int RoundsEnded() const { return m_roundsEnded; }
    // A first try that came out right in a round to be lost: its question
    // and slot, or -1.
    std::pair<int, int> RightFirstTry() const { return m_rightFirstTry; }

private:
    enum Phase { kMenus, kStory, kLevel, kTutorial, kGadget, kLesson, kCredits, kLastMenu, kDone };

    void Enter(Phase p, long tick, const std::string& why);
    void AddMark(long tick, const std::string& what) { m_marks.push_back({tick, what}); }
    void Hold(long now, unsigned mask, std::vector<std::string>& lines);
    long Tapping(long now, unsigned button, long every, std::vector<std::string>& lines);
    long PlayGadget(long now, std::vector<std::string>& lines);
    void NextPlan(long now, bool fromStart);
    void Verdict(bool right, const std::string& question);
    int PickPlace() const { return m_question * kSlots + m_wrongs; }

    bool m_verbose;
    bool m_continue;   // "Continue Saved Game" rather than "Start New Game"
    bool m_loseFirst;  // the first Gadget round without a right first try
    Avoid m_avoid;
    Phase m_phase = kMenus;
    long m_mainMenu = -1;  // the tick the main menu came
    int m_menuStep = 0;
    long m_since = 0;     // the tick the phase began
    long m_lastNews = 0;  // the tick of the learning log's last record
    unsigned m_held = 0;  // the buttons the fed lines hold
    long m_nextTap = 0;
    std::string m_failure;
    std::vector<playthrough::Mark> m_marks;

    // The story so far.
    std::string m_area;  // the area being played
    std::set<std::string> m_areasSeen;
    std::set<std::string> m_gadgetsMarked;
    bool m_tutorialMarked = false;
    bool m_lastBossDone = false;  // area 54 exited
    bool m_creditsSeen = false;
    long m_collapsed = -1;  // the hero went down in the level

    // The Gadget being played.
    const Routine* m_routine = nullptr;
    std::string m_levelCode;
    long m_built = -1;        // its song's start
    long m_routineFrom = -1;  // where its routine (re)starts
    Moves m_plan;             // the moves under way
    long m_planFrom = -1;     // where they began (-1: not yet)
    int m_slot = 0;           // the slot they go for
    int m_pickPlace = -1;     // where the route stood at the last pick (PickPlace)
    int m_pickSlot = -1;      // the slot of the last pick
    enum { kNoVerdict, kWrongVerdict, kRightVerdict } m_verdict = kNoVerdict;  // since the moves began
    int m_question = 0;                                                        // questions ended in the round
    std::string m_asked;  // the question of the round's last verdict
    int m_wrongs = 0;     // wrong picks in the question
    int m_roundsEnded = 0;
    std::pair<int, int> m_rightFirstTry{-1, -1};
    bool m_hintRound = false;  // this round asks for the lesson
    bool m_hintDone = false;   // a lesson was asked for in the run
    int m_hintsPressed = 0;
    long m_lessonStart = -1, m_lessonEnd = -1;
    long m_quitStep = 0;
};

void Route::Enter(Phase p, long tick, const std::string& why) {
    if (m_verbose)
        fprintf(stderr, "playthrough: tick %ld: %s\n", tick, why.c_str());
    m_phase = p;
    m_since = tick;
    m_nextTap = tick + 4;
}

void Route::Learn(const json& r) {
    const std::string type = r.value("type", "");
    const long tick = r.value("tick", -1L);
    m_lastNews = tick;
    if (type == "CGameStart") {
        Enter(kStory, tick, "the story starts");
    } else if (type == "CGameAreaStart") {
        m_area = r.value("area", "");
        if (!m_areasSeen.count(m_area) && m_area.size() == 2 && (m_area[1] == '1' || m_area[1] == '4'))
            AddMark(tick + (m_area[1] == '4' ? 150 : 60), m_area[1] == '4' ? "boss " + m_area : "level " + m_area);
        m_areasSeen.insert(m_area);
        m_collapsed = -1;
        Enter(kLevel, tick, "area " + m_area);
    } else if (type == "CGameAreaExit") {
        if (m_area == "54")
            m_lastBossDone = true;
        if (m_phase == kLevel)
            Enter(kStory, tick, "area " + m_area + " ends");
    } else if (type == "CActivityStart") {
        m_routine = RoutineOf(r.value("activity", ""));
        m_levelCode = r.value("level", "");
        m_built = -1;
        m_routineFrom = -1;
        m_planFrom = -1;
        m_pickSlot = m_pickPlace = -1;
        m_question = m_wrongs = 0;
        m_asked.clear();
        m_hintsPressed = 0;
        m_lessonStart = m_lessonEnd = -1;
        m_hintRound = !m_hintDone && !m_levelCode.empty() && m_levelCode[0] == 'G';
        if (!m_routine)
            m_failure = "no routine for the Gadget " + r.value("activity", "");
        Enter(kGadget, tick, "Gadget " + r.value("activity", "") + " " + m_levelCode);
    } else if (type == "CActivityExit") {
        Enter(kStory, tick, "Gadget ends with outcome " + std::to_string(r.value("outcome", -1)));
        m_routine = nullptr;
        ++m_roundsEnded;
    } else if (type == "CCorrectAnswer" || type == "CWrongAnswer") {
        if (m_phase == kGadget)
            Verdict(type == "CCorrectAnswer", r.value("question", ""));
    } else if (type == "CTutorialStart") {
        m_lessonStart = tick;
        m_hintDone = true;
        AddMark(tick + 45, "lesson");
        Enter(kLesson, tick, "lesson " + r.value("name", ""));
    } else if (type == "CTutorialExit") {
        m_lessonEnd = tick;
        // Back at the same question: the routine starts over once it is
        // asked again.
        m_routineFrom = tick + 6;
        m_planFrom = -1;
        Enter(kGadget, tick, "back from the lesson");
    } else if (type == "CGameExit") {
        if (m_creditsSeen) {
            m_quitStep = 0;
            Enter(kLastMenu, tick, "back in the main menu");
        } else {
            m_failure = "the story ended before the credits";
        }
    } else if (type == "CTitleExit") {
        Enter(kDone, tick, "the title exits");
    }
}

void Route::Hear(const json& a) {
    if (a.value("call", "") != "StartAudio")
        return;
    const long tick = a.value("tick", -1L);
    const std::string file = FileName(a);
    if (file == kStartMenuSound && m_phase == kMenus && m_mainMenu < 0) {
        m_mainMenu = tick;
        AddMark(tick + 25, "main menu");
    }
    if (m_phase == kGadget && m_built < 0 && a.value("flags", 0) == 2) {
        m_built = tick;
        if (m_routine && !m_gadgetsMarked.count(m_routine->activity)) {
            m_gadgetsMarked.insert(m_routine->activity);
            AddMark(tick + m_routine->start + 20, std::string("Gadget ") + m_routine->name);
        }
    }
    if ((m_phase == kStory || m_phase == kLevel) && file.compare(0, 5, kNarrationPrefix) == 0) {
        if (!m_tutorialMarked) {
            m_tutorialMarked = true;
            AddMark(tick + 30, "Gadget tutorial");
        }
        Enter(kTutorial, tick, "Gadget tutorial " + file);
    }
    if (m_phase == kLevel && file == kCollapseSound)
        m_collapsed = tick;
    if (m_lastBossDone && !m_creditsSeen && file == kCreditsSong) {
        m_creditsSeen = true;
        AddMark(tick + 600, "credits");
        Enter(kCredits, tick, "credits");
    }
}

// Feeds the changes from the held buttons to `mask` for tick now.
void Route::Hold(long now, unsigned mask, std::vector<std::string>& lines) {
    const std::string t = "tick " + std::to_string(now) + " ";
    if (m_held & ~mask)
        lines.push_back(t + "release " + Names(m_held & ~mask));
    if (mask & ~m_held)
        lines.push_back(t + "press " + Names(mask & ~m_held));
    m_held = mask;
}

// One tap of `button` every `every` ticks: down for one tick, then up.
long Route::Tapping(long now, unsigned button, long every, std::vector<std::string>& lines) {
    if (m_held & button) {
        Hold(now, m_held & ~button, lines);
        return std::min(m_nextTap, now + every);
    }
    Hold(now, 0, lines);
    if (now >= m_nextTap) {
        Hold(now, button, lines);
        m_nextTap = now + every;
        return now + 1;
    }
    return m_nextTap;
}

long Route::PlayGadget(long now, std::vector<std::string>& lines) {
    if (!m_routine || m_built < 0) {
        Hold(now, 0, lines);
        return now + 1;
    }
    const long play = m_built + m_routine->start;
    if (m_hintRound && m_lessonEnd < 0) {
        // Hint twice while the first question is up: the first repeats it,
        // the second opens the lesson.
        if (now < play + 14) {
            Hold(now, 0, lines);
            return play + 14;
        }
        if (m_held) {
            Hold(now, 0, lines);
            return now + 29;
        }
        if (m_hintsPressed >= 8) {
            m_failure = "the hint button opened no lesson in " + m_levelCode;
            return now + 1;
        }
        ++m_hintsPressed;
        Hold(now, kHint, lines);
        return now + 1;
    }
    const long from = m_routineFrom >= 0 ? m_routineFrom : play;
    if (now < from) {
        Hold(now, 0, lines);
        return from;
    }
    if (m_planFrom < 0)
        NextPlan(from, true);
    while (now - m_planFrom >= Length(m_plan))
        NextPlan(m_planFrom + Length(m_plan), false);
    unsigned mask = Held(m_plan, now - m_planFrom);
    if (mask & m_routine->pick) {
        // A round to be lost passes over the slots known to be right at the
        // place of this pick: the route's own count of questions and wrong
        // verdicts when it is made. The game may have gone on to the next
        // question before the route knows it, but every run with the same
        // input is the same, so the same place comes again.
        const int place = PickPlace();
        const auto avoid = m_avoid.find(place);
        if (m_loseFirst && m_roundsEnded == 0 && avoid != m_avoid.end() && avoid->second.count(m_slot)) {
            mask &= ~m_routine->pick;
        } else {
            m_pickSlot = m_slot;
            m_pickPlace = place;
        }
    }
    Hold(now, mask, lines);
    return now + 1;
}

// The moves after those that end at `at`: the next slot after a wrong
// verdict or none, the first one again after a right verdict or the last slot.
void Route::NextPlan(long at, bool fromStart) {
    const Routine& r = *m_routine;
    m_plan.clear();
    if (fromStart)
        m_plan = r.first;
    if (fromStart || m_verdict == kRightVerdict || m_slot + 1 >= kSlots) {
        m_plan.insert(m_plan.end(), r.way.begin(), r.way.end());
        m_slot = 0;
    } else {
        ++m_slot;
    }
    m_plan.insert(m_plan.end(), r.steps[m_slot].begin(), r.steps[m_slot].end());
    m_planFrom = at;
    m_verdict = kNoVerdict;
}

void Route::Verdict(bool right, const std::string& question) {
    // A question can end without its third wrong verdict (its time runs out
    // while a round to lose passes over a slot): a verdict on another
    // question than the last one, before this one's end was counted, starts
    // the next, so the count stays the game's.
    if (m_wrongs > 0 && question != m_asked) {
        ++m_question;
        m_wrongs = 0;
    }
    m_asked = question;
    if (right && m_wrongs == 0 && m_loseFirst && m_roundsEnded == 0) {
        m_rightFirstTry = {m_pickPlace, m_pickSlot};
        m_failure = "question " + std::to_string(m_question) + " of the round to lose was right at the first try";
    }
    m_verdict = right ? kRightVerdict : kWrongVerdict;
    // A question ends with its right answer or its third wrong one.
    if (right || ++m_wrongs >= kSlots - 1) {
        ++m_question;
        m_wrongs = 0;
    }
}

long Route::Decide(long now, std::vector<std::string>& lines) {
    switch (m_phase) {
    case kMenus: {
        // A through the start-up pages; in the main menu "Start New Game"
        // (a fresh player goes on to the difficulty menu, where "Hero" is
        // chosen), or one row down "Continue Saved Game", A on "Hero" and A
        // on the furthest level, where the level select opens.
        if (m_mainMenu < 0)
            return Tapping(now, kA, 8, lines);
        static const unsigned kNew[] = {kA, kA}, kContinue[] = {kDown, kA, kA, kA};
        const unsigned* steps = m_continue ? kContinue : kNew;
        const int count = m_continue ? 4 : 2;
        if (m_held) {
            Hold(now, 0, lines);
            return now + 9;
        }
        if (now < m_mainMenu + 30)
            return m_mainMenu + 30;
        if (m_menuStep < count) {
            Hold(now, steps[m_menuStep++], lines);
            return now + 1;
        }
        return now + 10;
    }
    case kStory:
        return Tapping(now, kA, 8, lines);
    case kLevel:
        // A beaten hero plays the level again on a press.
        if (m_collapsed >= 0 && now >= m_collapsed + 120) {
            m_collapsed = -1;
            Hold(now, kA, lines);
            return now + 1;
        }
        // The damage chord: UP and DOWN held beat whatever the hero meets.
        Hold(now, kRight | kUp | kDown, lines);
        return m_collapsed >= 0 ? m_collapsed + 120 : now + 10;
    case kTutorial:
    case kCredits:
        Hold(now, 0, lines);
        return now + 10;
    case kGadget:
        return PlayGadget(now, lines);
    case kLesson:
        if (now < m_lessonStart + 60) {
            Hold(now, 0, lines);
            return m_lessonStart + 60;
        }
        if (m_held) {
            Hold(now, 0, lines);
            return now + 30;
        }
        Hold(now, kB, lines);
        return now + 1;
    case kLastMenu: {
        // "Exit Game" is the row above the first; its question opens on
        // "No": LEFT moves to "Yes".
        static const unsigned kSteps[] = {kUp, kA, kLeft, kA};
        if (m_held) {
            Hold(now, 0, lines);
            return now + 9;
        }
        if (now < m_since + 40)
            return m_since + 40;
        if (m_quitStep < 4) {
            Hold(now, kSteps[m_quitStep++], lines);
            return now + 1;
        }
        return now + 10;
    }
    case kDone:
        Hold(now, 0, lines);
        return now + 10;
    }
    return now + 1;
}

// ---- Files ----------------------------------------------------------------------

// The whole lines a log has gained since the last look.
class LogTail {
public:
    explicit LogTail(std::string path) : m_path(std::move(path)) {}
    ~LogTail() {
        if (m_fd >= 0)
            close(m_fd);
    }
    LogTail(const LogTail&) = delete;
    LogTail& operator=(const LogTail&) = delete;

    // Kept open once it exists: the driver looks at each tick it is asked
    // about, and opening the file anew each time costs more than reading it.
    std::vector<json> Poll() {
        std::vector<json> out;
        if (m_fd < 0 && (m_fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC)) < 0)
            return out;
        char buffer[65536];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                break;
            m_pending.append(buffer, static_cast<size_t>(n));
        }
        size_t start = 0;
        for (size_t nl; (nl = m_pending.find('\n', start)) != std::string::npos; start = nl + 1) {
            json j = json::parse(m_pending.begin() + static_cast<long>(start),
                                 m_pending.begin() + static_cast<long>(nl), nullptr, false);
            if (!j.is_discarded())
                out.push_back(std::move(j));
        }
        m_pending.erase(0, start);
        return out;
    }

private:
    std::string m_path;
    int m_fd = -1;
    std::string m_pending;  // a line not yet whole
};

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Mesa's software renderer without texturing, blending, depth and alpha
// tests or shading: the same draw calls, far fewer pixels worked out.
const char kCheapFrames[] = "no_tex,no_blend,no_depth,no_alphatest,no_shade,no_mipmap,no_linear";

// A save whose best level on "Hero" is `level`, in the player's folder.
bool WriteSave(const std::string& title, const std::string& profiles, int level) {
    std::string product;
    std::ifstream meta(title + "/meta.inf");
    for (std::string line; std::getline(meta, line);)
        if (line.compare(0, 10, "ProductId=") == 0)
            product = line.substr(10);
    if (product.empty())
        return false;
    playertest::Bytes block(172, 0);
    block[6] = uint8_t(level);
    block[7] = 6;
    for (int i = 164; i < 170; ++i)
        block[i] = 1;  // the subjects' levels and sublevels
    block[170] = 2;    // the grade
    const playertest::Bytes file = playertest::WithCheckValue(block);
    mkdir(profiles.c_str(), 0777);
    std::string dir = profiles;
    for (const std::string& part : {std::string("/player1"), std::string("/GameData"), "/" + product}) {
        dir += part;
        mkdir(dir.c_str(), 0777);
    }
    std::ofstream save(dir + "/WMG_USERD_1", std::ios::binary | std::ios::trunc);
    save.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(save);
}

}  // namespace

std::vector<std::string> ConsoleArgs(const std::string& title, const std::string& work, const std::string& tag) {
    return {"--headless",
            "--player",
            "1",
            "--grade",
            "2",
            "--cheats",
            "--profile-dir",
            work + "/profiles-" + tag,
            "--log",
            work + "/learning-" + tag + ".jsonl",
            "--audio-log",
            work + "/audio-" + tag + ".jsonl",
            title};
}

namespace {

Outcome PlayOnce(const Options& options, const Avoid& avoid, std::pair<int, int>& rightFirstTry) {
    Outcome out;
    mkdir(options.work.c_str(), 0777);
    out.script = options.work + "/playthrough.script";
    out.learningLog = options.work + "/learning-play.jsonl";
    out.audioLog = options.work + "/audio-play.jsonl";
    out.output = options.work + "/console-play.txt";
    out.profiles = options.work + "/profiles-play";
    for (const std::string& f : {out.learningLog, out.audioLog})
        unlink(f.c_str());
    // Every run from the same profile: a run before this one (of a round to
    // lose, or an earlier try in the same folder) left its saves and
    // settings there, which would make this one another game.
    std::error_code ec;
    std::filesystem::remove_all(out.profiles, ec);
    if (options.continueAt > 0 && !WriteSave(options.title, out.profiles, options.continueAt)) {
        out.failure = "cannot write the save to continue from";
        return out;
    }

    int input[2], ack[2];
    if (pipe(input) != 0 || pipe(ack) != 0) {
        out.failure = "no pipes";
        return out;
    }
    std::vector<std::string> args = ConsoleArgs(options.title, options.work, "play");
    args.insert(args.begin(), {"--input", "-", "--input-ack", "/dev/fd/" + std::to_string(ack[1])});
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[0]);
        close(input[1]);
        close(ack[0]);
        const int log = open(out.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
            close(log);
        }
        // No one looks at the driver's frames (the replay of its script
        // draws them for the captures, and the logs show the game played the
        // same), so the software renderer leaves out the per-pixel work that
        // costs most of each tick. The game never reads its frames back.
        setenv("LP_PERF", kCheapFrames, 1);
        // Mesa's on-disk shader cache keys a compiled shader without these
        // switches: what this console compiles, stripped, would be loaded by
        // every later process on the same cache (the game, the tests) and
        // draw their frames white. This console neither reads nor writes it.
        setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(options.console.c_str()));
        for (std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(options.console.c_str(), argv.data());
        _exit(127);
    }
    close(input[0]);
    close(ack[1]);
    // A console that has gone leaves the pipe without a reader: that is an
    // error to see, not a signal to die of.
    signal(SIGPIPE, SIG_IGN);

    FILE* acks = fdopen(ack[0], "r");
    std::ofstream script(out.script, std::ios::trunc);
    script << "# The playthrough's input, as it was fed; replay with --input.\n";
    LogTail learning(out.learningLog), audio(out.audioLog);
    Route route(options, avoid);
    bool inputOpen = true;
    bool stopped = false;
    bool enough = false;  // the rounds asked for are played
    char line[64];
    while (acks && fgets(line, sizeof line, acks)) {
        const long now = atol(line);
        out.ticks = now;
        // In the order they came: the sounds of earlier ticks before each
        // record, those of its own tick after it (a screen that a state
        // change brings starts its sounds then or later).
        std::vector<json> heard = audio.Poll();
        std::vector<json> learned = learning.Poll();
        size_t first = 0;
        for (const json& r : learned) {
            for (; first < heard.size() && heard[first].value("tick", -1L) < r.value("tick", -1L); ++first)
                route.Hear(heard[first]);
            route.Learn(r);
        }
        heard.erase(heard.begin(), heard.begin() + static_cast<long>(first));
        for (const json& a : heard)
            route.Hear(a);
        if (!inputOpen)
            continue;
        std::string why;
        if (options.rounds > 0 && route.RoundsEnded() >= options.rounds) {
            // Played as far as asked: powered off, with the input at its end.
            enough = true;
            kill(pid, SIGTERM);
            close(input[1]);
            inputOpen = false;
            continue;
        }
        if (!route.Failure().empty())
            why = route.Failure();
        else if (now > options.tickLimit)
            why = "the tick limit passed";
        else if (!route.Finished() && now - route.LastNews() > options.quietLimit)
            why = "the learning log said nothing new since tick " + std::to_string(route.LastNews());
        if (!why.empty()) {
            out.failure = "at tick " + std::to_string(now) + ": " + why;
            // A power-off ends the run the way a person would end it.
            kill(pid, SIGTERM);
            close(input[1]);
            inputOpen = false;
            stopped = true;
            continue;
        }
        std::vector<std::string> lines;
        long next = route.Decide(now, lines);
        if (next <= now)
            next = now + 1;
        // The run goes on to the tick before the route looks again.
        if (lines.empty() || next - 1 > now)
            lines.push_back("tick " + std::to_string(next - 1));
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        script << text;
        if (!WriteAll(input[1], text)) {
            close(input[1]);
            inputOpen = false;
        }
    }
    if (acks)
        fclose(acks);
    if (inputOpen)
        close(input[1]);
    script.close();
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    out.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
    // The last records: the title's exit comes after the last wait.
    for (const json& r : learning.Poll())
        route.Learn(r);
    out.finished = !stopped && (route.Finished() || enough);
    if (!out.finished && out.failure.empty())
        out.failure = "the console ended at tick " + std::to_string(out.ticks) + " before the route was done";
    out.marks = route.Marks();
    out.rounds = route.RoundsEnded();
    rightFirstTry = route.RightFirstTry();
    return out;
}

}  // namespace

Outcome Play(const Options& options) {
    Avoid avoid;
    for (int run = 1;; ++run) {
        std::pair<int, int> right{-1, -1};
        Outcome out = PlayOnce(options, avoid, right);
        out.runs = run;
        // A first try that came out right, in a round to be lost: the next run
        // goes the same way to that question (every run with the same input
        // is the same) and passes over that slot first. Each question has
        // four slots, so a few runs find a way through the round.
        if (right.first < 0 || right.second < 0 || run >= kMaxRuns || avoid[right.first].count(right.second))
            return out;
        if (options.verbose)
            fprintf(stderr, "playthrough: run %d: the pick at place %d is right in slot %d; again\n", run, right.first,
                    right.second);
        avoid[right.first].insert(right.second);
    }
}

}  // namespace playthrough
