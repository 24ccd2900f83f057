// The playthrough driver: plays the whole story headless, from a fresh
// profile through every stage, Gadget and cut-scene to the credits and the
// quit from the main menu. It runs the console with its input on a pipe
// (--input -) and chooses each next input from what the learning log and the
// audio log show so far, so it keeps working when the generated levels or
// the order of the questions change. Every line it feeds is also written to
// a plain script, which replays the same run with --input FILE.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace playthrough {

struct Options {
    std::string console;  // the console program
    std::string title;    // the title folder
    std::string work;     // a folder for the run's files (made when missing)
    // Where the route gives up when it has not finished (ticks of the run).
    long tickLimit = 200000;
    // Where the route gives up when the learning log has said nothing new
    // for this many ticks (the credits take about 4500).
    long quietLimit = 9000;
    bool verbose = false;  // the route's steps on standard error
    // To try a later part of the route: start from a save whose best level
    // on "Hero" is this, with "Continue Saved Game" (0: a fresh profile).
    int continueAt = 0;
    // Test tooling: the first Gadget round is played to be lost, with no
    // first try right. The route learns which slot is right from a run where
    // a first try came out right and runs again, passing over that slot.
    bool loseFirstRound = false;
    // Ends the run once this many Gadget rounds have ended (0: play on).
    int rounds = 0;
};

// A tick worth a capture, and what it shows.
struct Mark {
    long tick;
    std::string what;
};

struct Outcome {
    bool finished = false;  // quit from the main menu after the credits (or the rounds asked for played)
    int exitStatus = -1;    // the console's exit status (128 + signal when killed)
    long ticks = 0;         // the last tick the console waited for
    std::string failure;    // why the route stopped early, or empty
    // Files in the work folder.
    std::string script;       // every line fed, in order
    std::string learningLog;  // --log
    std::string audioLog;     // --audio-log
    std::string output;       // the console's standard output and error
    std::string profiles;     // --profile-dir
    std::vector<Mark> marks;
    int rounds = 0;  // Gadget rounds ended
    int runs = 1;    // runs of the console it took (see loseFirstRound)
};

// The console's options for a run of the route in `work` (without --input).
std::vector<std::string> ConsoleArgs(const std::string& title, const std::string& work, const std::string& tag);

// Plays the route; the console's files land in options.work.
Outcome Play(const Options& options);

}  // namespace playthrough
