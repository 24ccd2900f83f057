// Plays the story from a fresh profile to the quit after the credits:
//   playthrough [--verbose] [--tick-limit N] [--continue-at LEVEL]
//               [--lose-first-round] [--rounds N] CONSOLE TITLE_DIR WORK_DIR
// WORK_DIR receives the fed script (playthrough.script), the learning and
// audio logs, the console's output and the profile folder. --lose-first-round
// plays the first Gadget round with no right first try (running the route
// again until it finds such a way); --rounds N stops after N Gadget rounds.
// Exit status 0 when the route was played to its end (or as far as asked)
// and the console ended with status 0.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Playthrough.h"

int main(int argc, char** argv) {
    playthrough::Options options;
    std::string positional[3];
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        if (!strcmp(argv[i], "--verbose")) {
            options.verbose = true;
        } else if (!strcmp(argv[i], "--continue-at") && i + 1 < argc) {
            options.continueAt = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--lose-first-round")) {
            options.loseFirstRound = true;
        } else if (!strcmp(argv[i], "--rounds") && i + 1 < argc) {
            options.rounds = atoi(argv[++i]);
        } else if (!strcmp(argv[i], "--tick-limit") && i + 1 < argc) {
            options.tickLimit = atol(argv[++i]);
        } else if (argv[i][0] != '-' && count < 3) {
            positional[count++] = argv[i];
        } else {
            count = -1;
            break;
        }
    }
    if (count != 3) {
        fprintf(stderr,
                "usage: playthrough [--verbose] [--tick-limit N] [--continue-at LEVEL] [--lose-first-round] [--rounds "
                "N] CONSOLE TITLE_DIR WORK_DIR\n");
        return 2;
    }
    options.console = positional[0];
    options.title = positional[1];
    options.work = positional[2];
    const playthrough::Outcome out = playthrough::Play(options);
    printf("ticks %ld, %d Gadget rounds, %d runs, console status %d, %s\n", out.ticks, out.rounds, out.runs,
           out.exitStatus, out.finished ? "finished" : ("stopped: " + out.failure).c_str());
    for (const playthrough::Mark& m : out.marks)
        printf("mark %ld %s\n", m.tick, m.what.c_str());
    printf("script %s\n", out.script.c_str());
    return out.finished && out.exitStatus == 0 ? 0 : 1;
}
